# Licence texts of the Debian libraries the programs link, where the licence viewer of the
# service menu lists them (one folder per package). "cmake --install <build> --component
# licences --prefix <root>/usr" puts them in place. The test licence_packages checks
# that every library the programs and the project's own libraries link (readelf NEEDED)
# comes from a package of this list.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/licence-packages.cmake)
foreach(package ${kx30_licence_packages})
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright
      DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${package} COMPONENT licences)
  else()
    message(WARNING "No licence text of ${package} on this machine (/usr/share/doc/${package}/copyright); "
                    "the installed licence list will lack it")
  endif()
endforeach()
# The Debian copyright files refer to these texts instead of quoting them.
foreach(text LGPL-2.1 LGPL-3 GPL-2 GPL-3)
  if(EXISTS /usr/share/common-licenses/${text})
    install(FILES /usr/share/common-licenses/${text}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/common-licenses COMPONENT licences)
  endif()
endforeach()
# The program's own licence, beside those of the components it ships.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/kx30 COMPONENT licences)
