# The service menu over the whole system (simulated main control, broker, GUI).
if(TARGET kx30 AND TARGET kx30-mainctl-sim AND TARGET kx30-telegrambroker AND TARGET kx30-fakedbus
   AND TARGET kx30probe)
  kx30_add_qtest(NAME tst_psmendtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_psmendtoend.cpp ${CMAKE_SOURCE_DIR}/tests/gui/app/systemharness.h
    LIBS Qt5::Network
    TIMEOUT 240
    RESOURCE_LOCK loopback_ports
    LABELS endtoend)
  kx30_use_system_harness(tst_psmendtoend)
endif()
