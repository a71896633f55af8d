# Licence texts of the Qt libraries the program runs on, where the licence viewer of the
# service menu lists them (one folder per component, like the fonts in images.cmake).
# "cmake --install <build> --component licences --prefix <root>/usr" puts them in place.
include(GNUInstallDirs)
set(kx30_qt_licence_packages
  libqt5core5a libqt5gui5 libqt5network5 libqt5dbus5 libqt5qml5 libqt5quick5
  libqt5quickcontrols2-5 libqt5multimedia5 qml-module-qtquick-controls2)
foreach(package ${kx30_qt_licence_packages})
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright
      DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${package} COMPONENT licences)
  endif()
endforeach()
# The Qt copyright files refer to these texts instead of quoting them.
foreach(text LGPL-3 GPL-2 GPL-3)
  if(EXISTS /usr/share/common-licenses/${text})
    install(FILES /usr/share/common-licenses/${text}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/qt5-common-licenses COMPONENT licences)
  endif()
endforeach()
