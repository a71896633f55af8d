# The media player's missing audio output: reported once, not at every video start.
if(TARGET kx30gui)
  kx30_add_qtest(NAME tst_audiooutputnotice
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_audiooutputnotice.cpp
    LIBS kx30gui
    TIMEOUT 30
    LABELS gui core)
endif()
