# The selected medium's life on the external display, with the media library and the
# window stood in for by the test; the unit-status writes go through the real manager.
if(TARGET kx30gui)
  kx30_add_qtest(NAME tst_mediaplayback
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mediaplayback.cpp
    LIBS kx30gui
    TIMEOUT 60
    LABELS gui customer media extern)
endif()
