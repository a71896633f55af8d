# The service menu over the whole system (simulated main control, broker, GUI).
if(TARGET kx30 AND TARGET kx30-mainctl-sim AND TARGET kx30-telegrambroker AND TARGET kx30-fakedbus
   AND TARGET kx30probe)
  kx30_add_qtest(NAME tst_psmendtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_psmendtoend.cpp ${CMAKE_SOURCE_DIR}/tests/gui/app/systemharness.h
    LIBS Qt5::Network
    TIMEOUT 240
    RESOURCE_LOCK loopback_ports
    LABELS endtoend)
  target_include_directories(tst_psmendtoend PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui/app)
  target_compile_definitions(tst_psmendtoend PRIVATE
    KX30_PROGRAM="$<TARGET_FILE:kx30>" KX30_SIM="$<TARGET_FILE:kx30-mainctl-sim>"
    KX30_BROKER="$<TARGET_FILE:kx30-telegrambroker>" KX30_FAKES="$<TARGET_FILE:kx30-fakedbus>"
    KX30_PROBE_PLUGINS="${KX30_PROBE_PLUGIN_PATH}")
  add_dependencies(tst_psmendtoend kx30 kx30-mainctl-sim kx30-telegrambroker kx30-fakedbus kx30probe)
endif()
