# Decoders, screen state machine, controller graph and device-model tests.
# Each program runs with fresh singletons, so groups that need a particular
# start state have a program of their own.
set(kx30_decoder_tests_dir ${CMAKE_CURRENT_LIST_DIR})

kx30_add_qtest(NAME tst_decoder_status
  SOURCES ${kx30_decoder_tests_dir}/tst_decoder_status.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60 SANITIZE)

kx30_add_qtest(NAME tst_decoder_answers
  SOURCES ${kx30_decoder_tests_dir}/tst_decoder_answers.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60 SANITIZE)

kx30_add_qtest(NAME tst_screenstatemachine
  SOURCES ${kx30_decoder_tests_dir}/tst_screenstatemachine.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 120)

# The same program for each display: the graph depends on the display type.
kx30_add_qtest(NAME tst_controllergraph_internal
  SOURCES ${kx30_decoder_tests_dir}/tst_controllergraph.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60 ENVIRONMENT KX30_TEST_DISPLAY=1)
kx30_add_qtest(NAME tst_controllergraph_external
  SOURCES ${kx30_decoder_tests_dir}/tst_controllergraph.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60 ENVIRONMENT KX30_TEST_DISPLAY=2)

kx30_add_qtest(NAME tst_errorhistory
  SOURCES ${kx30_decoder_tests_dir}/tst_errorhistory.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60 ENVIRONMENT TZ=Europe/Berlin)

kx30_add_qtest(NAME tst_deviceinfo
  SOURCES ${kx30_decoder_tests_dir}/tst_deviceinfo.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60)

kx30_add_qtest(NAME tst_cachesweep
  SOURCES ${kx30_decoder_tests_dir}/tst_cachesweep.cpp ${kx30_decoder_tests_dir}/tst_decodersupport.h
  LIBS kx30gui TIMEOUT 60)
