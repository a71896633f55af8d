# Media library, signature check and media copy. Each program has its own media library
# instance; the signature test runs the real openssl and a stand-in first on PATH.
if(TARGET kx30gui)
  set(kx30_media_test_dir ${CMAKE_CURRENT_LIST_DIR})
  foreach(t tst_medialibrary tst_mediasignature tst_mediastartup)
    kx30_add_qtest(NAME ${t}
      SOURCES ${kx30_media_test_dir}/${t}.cpp ${kx30_media_test_dir}/mediatestsupport.h
      LIBS kx30gui
      TIMEOUT 120
      LABELS gui customer media)
  endforeach()
  # The copy reads names and files from a USB stick: also run under the sanitizers.
  kx30_add_qtest(NAME tst_mediacopy
    SOURCES ${kx30_media_test_dir}/tst_mediacopy.cpp ${kx30_media_test_dir}/mediatestsupport.h
    LIBS kx30gui
    TIMEOUT 180
    SANITIZE
    LABELS gui customer media)
endif()
