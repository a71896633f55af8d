# Tests of the broker client, the telegram manager, the enumerations and the checksum
# worker. Programs that need fresh singletons run their scenarios in child processes.
if(TARGET kx30gui)
  set(kx30_manager_tests_dir ${CMAKE_CURRENT_LIST_DIR})
  kx30_add_qtest(NAME tst_telegrammanager_commands
    SOURCES ${kx30_manager_tests_dir}/tst_telegrammanager_commands.cpp ${kx30_manager_tests_dir}/tst_managersupport.h
    LIBS kx30gui
    TIMEOUT 90
    LABELS gui core)
  kx30_add_qtest(NAME tst_managerstartup
    SOURCES ${kx30_manager_tests_dir}/tst_managerstartup.cpp ${kx30_manager_tests_dir}/tst_managersupport.h
    LIBS kx30gui
    TIMEOUT 90
    LABELS gui core)
  kx30_add_qtest(NAME tst_telegramclient
    SOURCES ${kx30_manager_tests_dir}/tst_telegramclient.cpp ${kx30_manager_tests_dir}/tst_fakebroker.h
            ${kx30_manager_tests_dir}/tst_managersupport.h
    LIBS kx30gui
    TIMEOUT 120
    SANITIZE
    RESOURCE_LOCK loopback_ports
    LABELS gui core)
  kx30_add_qtest(NAME tst_calculatecrc32
    SOURCES ${kx30_manager_tests_dir}/tst_calculatecrc32.cpp
    LIBS kx30gui
    TIMEOUT 120
    SANITIZE
    LABELS gui core)
  kx30_add_qtest(NAME tst_telegramrouting
    SOURCES ${kx30_manager_tests_dir}/tst_telegramrouting.cpp ${kx30_manager_tests_dir}/tst_fakebroker.h
            ${kx30_manager_tests_dir}/tst_managersupport.h
    LIBS kx30gui
    TIMEOUT 120
    LABELS gui core)
  kx30_add_qtest(NAME tst_enumproviderclass
    SOURCES ${kx30_manager_tests_dir}/tst_enumproviderclass.cpp
    LIBS kx30gui
    TIMEOUT 60
    LABELS gui core)
endif()
