# Data controller, parameter table and decoder of the service menu.
set(kx30_psm_core_tests_dir ${CMAKE_CURRENT_LIST_DIR})
set(kx30_psm_core_support
  ${kx30_psm_core_tests_dir}/psmtestsupport.h
  ${CMAKE_SOURCE_DIR}/tests/gui/core/tst_decodersupport.h)

kx30_add_qtest(NAME tst_psmdatacontroller
  SOURCES ${kx30_psm_core_tests_dir}/tst_psmdatacontroller.cpp ${kx30_psm_core_support}
  LIBS kx30gui TIMEOUT 60 SANITIZE)
target_include_directories(tst_psmdatacontroller PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui/core)

kx30_add_qtest(NAME tst_psmtelegrams
  SOURCES ${kx30_psm_core_tests_dir}/tst_psmtelegrams.cpp ${kx30_psm_core_support}
  LIBS kx30gui TIMEOUT 120 SANITIZE)
target_include_directories(tst_psmtelegrams PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui/core)

# Singleton state (logged in or not) of its own.
kx30_add_qtest(NAME tst_psmdecodergating
  SOURCES ${kx30_psm_core_tests_dir}/tst_psmdecodergating.cpp ${kx30_psm_core_support}
  LIBS kx30gui TIMEOUT 60)
target_include_directories(tst_psmdecodergating PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui/core)
