# Tests of the customer-screen controllers. Each program starts with fresh singletons
# (application controller, telegram manager), so each behaviour group is its own program.
if(TARGET kx30gui)
  set(kx30_customer_test_dir ${CMAKE_CURRENT_LIST_DIR})
  foreach(t
      tst_customerswitchcontrollers
      tst_fansetupcontroller
      tst_lampssetupcontroller
      tst_startviewcontrollers
      tst_comfortsetupcontroller
      tst_audiocontrollers
      tst_customerqml)
    kx30_add_qtest(NAME ${t}
      SOURCES ${kx30_customer_test_dir}/${t}.cpp ${kx30_customer_test_dir}/customertestsupport.h
      LIBS kx30gui
      TIMEOUT 60
      LABELS gui customer)
  endforeach()
endif()
