# The program kx30 and everything compiled into it as Qt resources: the QML documents
# (precompiled by the Qt Quick compiler), the translation catalogues (built by lrelease
# from the .ts sources), pictures and fonts.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)
find_package(Qt5QuickCompiler REQUIRED)

set(KX30_LANGUAGE_CODES
  de_de en_gb dk_dk se_se no_no ee_ee lv_lv lt_lt nl_nl fr_fr it_it
  es_es pt_pt ru_ru pl_pl cz_cz hu_hu hr_hr ro_ro gr_gr us_us)

# Each language's catalogue is compiled from every source of that language below a
# translations folder: the shared texts in customer/translations and one subfolder per
# group of screens (customer/translations/<group>/, psm/translations/), so screens of
# different groups add their texts without touching each other's files.
get_target_property(kx30_lrelease Qt5::lrelease IMPORTED_LOCATION)
set(kx30_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${kx30_qm_dir})
set(KX30_TS_FILES)
set(KX30_QM_FILES)
foreach(code ${KX30_LANGUAGE_CODES})
  file(GLOB_RECURSE ts_all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${code}.ts)
  set(ts_sources)
  foreach(ts ${ts_all})
    if(ts MATCHES "/translations/")
      list(APPEND ts_sources ${ts})
    endif()
  endforeach()
  list(SORT ts_sources)
  list(APPEND KX30_TS_FILES ${ts_sources})
  add_custom_command(OUTPUT ${kx30_qm_dir}/${code}.qm
    COMMAND ${kx30_lrelease} -silent ${ts_sources} -qm ${kx30_qm_dir}/${code}.qm
    DEPENDS ${ts_sources}
    COMMENT "Compiling the ${code} catalogue"
    VERBATIM)
  list(APPEND KX30_QM_FILES ${kx30_qm_dir}/${code}.qm)
endforeach()

# Resource lists are written at configure time from the folders, so a new screen or
# picture is picked up without editing a list (CONFIGURE_DEPENDS re-runs the glob).
function(kx30_write_qrc qrc_file)
  set(body "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  list(LENGTH ARGN n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARGN ${i} alias)
    list(GET ARGN ${j} file)
    string(APPEND body "  <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  string(APPEND body "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${body}" @ONLY)
endfunction()

# Adds "alias;file" pairs for every file below base/folder, named folder/... in the resources.
function(kx30_collect out base folder)
  set(pairs ${${out}})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${base}/${folder}/*)
  list(SORT files)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${base} ${f})
    list(APPEND pairs ${rel} ${f})
  endforeach()
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# The shared texts live with the customer helpers but are served from /translations,
# beside the catalogues, where the screens import them.
# The helper folder's own qmldir lists its components; the one of /translations is
# written here.
set(kx30_helper_dir ${CMAKE_CURRENT_SOURCE_DIR}/customer/qml-custom-helper)
# Written only when its text changes: a new time stamp would compile the resources again.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translations.qmldir
  CONTENT "singleton TranslationStrings 1.0 TranslationStrings.qml\n" @ONLY)
set(kx30_translation_pairs
  translations/qmldir ${CMAKE_CURRENT_BINARY_DIR}/translations.qmldir
  translations/TranslationStrings.qml ${kx30_helper_dir}/TranslationStrings.qml)
kx30_write_qrc(${CMAKE_CURRENT_BINARY_DIR}/kx30_translations.qrc ${kx30_translation_pairs})

set(kx30_qml_pairs)
foreach(folder qml-intern qml-extern)
  kx30_collect(kx30_qml_pairs ${CMAKE_CURRENT_SOURCE_DIR}/customer ${folder})
endforeach()
kx30_collect(kx30_qml_pairs ${CMAKE_CURRENT_SOURCE_DIR}/psm qml-psm)
file(GLOB_RECURSE kx30_helper_files CONFIGURE_DEPENDS ${kx30_helper_dir}/*)
list(SORT kx30_helper_files)
foreach(f ${kx30_helper_files})
  get_filename_component(name ${f} NAME)
  if(NOT name STREQUAL "TranslationStrings.qml")
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/customer ${f})
    list(APPEND kx30_qml_pairs ${rel} ${f})
  endif()
endforeach()
if(kx30_qml_pairs)
  kx30_write_qrc(${CMAKE_CURRENT_BINARY_DIR}/kx30_qml.qrc ${kx30_qml_pairs})
endif()

# Pictures and fonts. The Roboto family comes from the system's font package when the
# folder does not carry its own copy.
set(kx30_media_pairs)
file(GLOB kx30_resource_folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/resources/*)
foreach(d ${kx30_resource_folders})
  if(IS_DIRECTORY ${d})
    get_filename_component(folder ${d} NAME)
    kx30_collect(kx30_media_pairs ${CMAKE_CURRENT_SOURCE_DIR}/resources ${folder})
  endif()
endforeach()
foreach(style Regular Bold Light Thin)
  set(font_alias fonts/Roboto-${style}.ttf)
  if(NOT font_alias IN_LIST kx30_media_pairs)
    find_file(KX30_ROBOTO_${style} Roboto-${style}.ttf
      PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF /usr/share/fonts/truetype/roboto/hinted
      NO_DEFAULT_PATH)
    if(KX30_ROBOTO_${style})
      list(APPEND kx30_media_pairs ${font_alias} ${KX30_ROBOTO_${style}})
    else()
      message(WARNING "Roboto-${style}.ttf not found (Debian package fonts-roboto-unhinted); the screens fall back to the default font")
    endif()
  endif()
endforeach()

include(${CMAKE_CURRENT_SOURCE_DIR}/images/images.cmake)

set(kx30_rcc_sources)
if(kx30_media_pairs)
  kx30_write_qrc(${CMAKE_CURRENT_BINARY_DIR}/kx30_media.qrc ${kx30_media_pairs})
  qt5_add_resources(kx30_rcc_sources ${CMAKE_CURRENT_BINARY_DIR}/kx30_media.qrc OPTIONS -no-compress)
endif()

# The catalogues are build outputs, so their resource file is compiled by hand with the
# .qm files as dependencies.
set(kx30_catalogue_pairs)
foreach(code ${KX30_LANGUAGE_CODES})
  list(APPEND kx30_catalogue_pairs translations/${code}.qm ${kx30_qm_dir}/${code}.qm)
endforeach()
kx30_write_qrc(${CMAKE_CURRENT_BINARY_DIR}/kx30_catalogues.qrc ${kx30_catalogue_pairs})
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qrc_kx30_catalogues.cpp
  COMMAND Qt5::rcc --name kx30_catalogues -o ${CMAKE_CURRENT_BINARY_DIR}/qrc_kx30_catalogues.cpp
          ${CMAKE_CURRENT_BINARY_DIR}/kx30_catalogues.qrc
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kx30_catalogues.qrc ${KX30_QM_FILES}
  COMMENT "Compiling the translation catalogues into the resources")
list(APPEND kx30_rcc_sources ${CMAKE_CURRENT_BINARY_DIR}/qrc_kx30_catalogues.cpp)
list(APPEND kx30_rcc_sources ${KX30_IMAGES_RCC_SOURCE})

set(kx30_qml_qrc_files ${CMAKE_CURRENT_BINARY_DIR}/kx30_translations.qrc)
if(kx30_qml_pairs)
  list(APPEND kx30_qml_qrc_files ${CMAKE_CURRENT_BINARY_DIR}/kx30_qml.qrc)
endif()
# The Qt Quick compiler's macro writes its filtered resource lists (<name>_qmlcache.qrc)
# anew at every configure; a list whose text did not change gets its old time stamp back,
# so a configure that changed nothing compiles and links nothing.
set(kx30_qmlcache_kept ${CMAKE_CURRENT_BINARY_DIR}/qmlcache-kept)
file(REMOVE_RECURSE ${kx30_qmlcache_kept})
foreach(qrc ${kx30_qml_qrc_files})
  get_filename_component(base ${qrc} NAME_WE)
  if(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc)
    file(COPY ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc DESTINATION ${kx30_qmlcache_kept})
  endif()
endforeach()
qtquick_compiler_add_resources(kx30_qml_sources ${kx30_qml_qrc_files})
foreach(qrc ${kx30_qml_qrc_files})
  get_filename_component(base ${qrc} NAME_WE)
  set(kept ${kx30_qmlcache_kept}/${base}_qmlcache.qrc)
  if(EXISTS ${kept})
    file(READ ${kept} kept_text)
    file(READ ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc new_text)
    if(kept_text STREQUAL new_text)
      # file(COPY) keeps the copy's time stamp.
      file(COPY ${kept} DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${kx30_qmlcache_kept})

# An object library, so the resources' static registration is always linked in; the
# program and the GUI tests share it.
add_library(kx30-resources OBJECT ${kx30_qml_sources} ${kx30_rcc_sources})
target_link_libraries(kx30-resources PRIVATE Qt5::Core Qt5::Qml)
set_target_properties(kx30-resources PROPERTIES AUTOMOC OFF AUTORCC OFF)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_executable(kx30 main.cpp)
  target_link_libraries(kx30 PRIVATE kx30gui kx30-resources)
  target_compile_definitions(kx30 PRIVATE KX30_VERSION="${PROJECT_VERSION}")
  install(TARGETS kx30 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
include(${CMAKE_CURRENT_SOURCE_DIR}/licences.cmake)

# lupdate runs only on request: it rewrites the shared .ts sources from the texts in the
# C++ code and the shared QML texts. A group of screens updates its own sources, for
# example: lupdate -locations none -no-obsolete customer/qml-intern -ts customer/translations/intern/*.ts
set(kx30_shared_ts)
foreach(code ${KX30_LANGUAGE_CODES})
  list(APPEND kx30_shared_ts ${CMAKE_CURRENT_SOURCE_DIR}/customer/translations/${code}.ts)
endforeach()
file(GLOB kx30_customer_cpp ${CMAKE_CURRENT_SOURCE_DIR}/customer/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/customer/*.h)
# The media library keeps its texts in translations/media.
list(FILTER kx30_customer_cpp EXCLUDE REGEX "/customer/media[^/]*$")
get_target_property(kx30_lupdate Qt5::lupdate IMPORTED_LOCATION)
add_custom_target(kx30_lupdate
  COMMAND ${kx30_lupdate} -locations none -no-obsolete
          ${CMAKE_CURRENT_SOURCE_DIR}/core ${kx30_customer_cpp}
          ${CMAKE_CURRENT_SOURCE_DIR}/customer/qml-custom-helper/TranslationStrings.qml
          ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
          -ts ${kx30_shared_ts}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  COMMENT "Updating the shared translation sources"
  VERBATIM)
