# Error, update and NFC controllers.
set(kx30_error_tests_dir ${CMAKE_CURRENT_LIST_DIR})
set(kx30_decoder_support_dir ${CMAKE_CURRENT_LIST_DIR}/../core)

kx30_add_qtest(NAME tst_errorcontroller
  SOURCES ${kx30_error_tests_dir}/tst_errorcontroller.cpp ${kx30_decoder_support_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60)
target_include_directories(tst_errorcontroller PRIVATE ${kx30_decoder_support_dir})

kx30_add_qtest(NAME tst_updatecontroller
  SOURCES ${kx30_error_tests_dir}/tst_updatecontroller.cpp ${kx30_decoder_support_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60)
target_include_directories(tst_updatecontroller PRIVATE ${kx30_decoder_support_dir})
