# Media library, signature check and media copy. Each program has its own media library
# instance; the signature test runs the real openssl and a stand-in first on PATH.
if(TARGET kx30gui)
  set(kx30_media_test_dir ${CMAKE_CURRENT_LIST_DIR})
  foreach(t tst_medialibrary tst_mediasignature tst_mediacopy)
    kx30_add_qtest(NAME ${t}
      SOURCES ${kx30_media_test_dir}/${t}.cpp ${kx30_media_test_dir}/mediatestsupport.h
      LIBS kx30gui
      TIMEOUT 120
      LABELS gui customer media)
  endforeach()
endif()
