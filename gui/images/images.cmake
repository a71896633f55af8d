# Icons and logos of the screens, generated at build time from images.table by
# generate_images.py (glyphs of Debian's fonts-materialdesignicons-webfont, wordmarks
# from fonts-roboto-unhinted, PNGs rendered with rsvg-convert) and compiled into the
# resources under the names the table gives. Sets KX30_IMAGES_RCC_SOURCE.
set(kx30_images_dir ${CMAKE_CURRENT_LIST_DIR})
set(kx30_images_table ${kx30_images_dir}/images.table)
set(kx30_images_script ${kx30_images_dir}/generate_images.py)
set(kx30_images_out ${CMAKE_CURRENT_BINARY_DIR}/images)
set(KX30_ICON_FONT /usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg)
set(KX30_WORDMARK_FONTS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)

# Debian's interpreter first: python3-fonttools is installed for it.
find_program(KX30_IMAGES_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT KX30_IMAGES_PYTHON)
  find_program(KX30_IMAGES_PYTHON NAMES python3)
endif()
find_program(KX30_RSVG_CONVERT NAMES rsvg-convert)
set(kx30_images_missing)
if(NOT KX30_IMAGES_PYTHON)
  list(APPEND kx30_images_missing python3)
else()
  execute_process(COMMAND ${KX30_IMAGES_PYTHON} -c "import fontTools"
    RESULT_VARIABLE kx30_fonttools_rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT kx30_fonttools_rc EQUAL 0)
    list(APPEND kx30_images_missing python3-fonttools)
  endif()
endif()
if(NOT KX30_RSVG_CONVERT)
  list(APPEND kx30_images_missing librsvg2-bin)
endif()
if(NOT EXISTS ${KX30_ICON_FONT})
  list(APPEND kx30_images_missing fonts-materialdesignicons-webfont)
endif()
if(NOT EXISTS ${KX30_WORDMARK_FONTS}/Roboto-Bold.ttf)
  list(APPEND kx30_images_missing fonts-roboto-unhinted)
endif()
if(kx30_images_missing)
  message(FATAL_ERROR "The screen images cannot be generated; missing Debian packages: "
    "${kx30_images_missing} (run scripts/install-deps.sh as root)")
endif()

# The list of files is read from the table at configure time; editing the table or
# the script configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kx30_images_table} ${kx30_images_script})
execute_process(COMMAND ${KX30_IMAGES_PYTHON} ${kx30_images_script} --table ${kx30_images_table} --list
  OUTPUT_VARIABLE kx30_images_list ERROR_VARIABLE kx30_images_error RESULT_VARIABLE kx30_images_rc)
if(NOT kx30_images_rc EQUAL 0)
  message(FATAL_ERROR "images.table: ${kx30_images_error}")
endif()
string(STRIP "${kx30_images_list}" kx30_images_list)
string(REPLACE "\n" ";" kx30_images_list "${kx30_images_list}")

set(kx30_images_files)
set(kx30_images_pairs)
foreach(rel ${kx30_images_list})
  list(APPEND kx30_images_files ${kx30_images_out}/${rel})
  list(APPEND kx30_images_pairs ${rel} ${kx30_images_out}/${rel})
endforeach()

set(kx30_images_stamp ${CMAKE_CURRENT_BINARY_DIR}/images.stamp)
add_custom_command(OUTPUT ${kx30_images_stamp}
  BYPRODUCTS ${kx30_images_files}
  COMMAND ${KX30_IMAGES_PYTHON} ${kx30_images_script} --table ${kx30_images_table}
          --out ${kx30_images_out} --stamp ${kx30_images_stamp} --rsvg ${KX30_RSVG_CONVERT}
          --glyphs ${KX30_ICON_FONT} --fonts ${KX30_WORDMARK_FONTS}
  DEPENDS ${kx30_images_table} ${kx30_images_script}
  COMMENT "Generating the screen images"
  VERBATIM)

kx30_write_qrc(${CMAKE_CURRENT_BINARY_DIR}/kx30_images.qrc ${kx30_images_pairs})
set(KX30_IMAGES_RCC_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/qrc_kx30_images.cpp)
add_custom_command(OUTPUT ${KX30_IMAGES_RCC_SOURCE}
  COMMAND Qt5::rcc --name kx30_images -o ${KX30_IMAGES_RCC_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/kx30_images.qrc
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kx30_images.qrc ${kx30_images_stamp}
  COMMENT "Compiling the screen images into the resources")

# For people: one contact sheet per icon set, to look at every icon at once.
add_custom_target(kx30_image_sheets
  COMMAND ${KX30_IMAGES_PYTHON} ${kx30_images_script} --table ${kx30_images_table}
          --out ${kx30_images_out} --rsvg ${KX30_RSVG_CONVERT}
          --glyphs ${KX30_ICON_FONT} --fonts ${KX30_WORDMARK_FONTS}
          --sheets ${CMAKE_BINARY_DIR}/image-sheets
  COMMENT "Contact sheets of the icons in ${CMAKE_BINARY_DIR}/image-sheets"
  VERBATIM)

# Licence texts of the fonts the images and screens are made from, where the
# licence viewer of the service menu lists them (one folder per component).
set(kx30_licence_dir ${CMAKE_INSTALL_DATADIR}/licenses)
foreach(package fonts-roboto-unhinted fonts-materialdesignicons-webfont)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${kx30_licence_dir}/${package} COMPONENT licences)
  else()
    message(WARNING "/usr/share/doc/${package}/copyright not found; its licence text is not installed")
  endif()
endforeach()
# Roboto's copyright file refers to the Apache licence text instead of quoting it.
if(EXISTS /usr/share/common-licenses/Apache-2.0)
  install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${kx30_licence_dir}/fonts-roboto-unhinted COMPONENT licences)
endif()
