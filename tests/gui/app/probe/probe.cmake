# The probe plugin that tests and benchmarks load into kx30 (see kx30probe.cpp). Included
# by both; defined once.
if(NOT TARGET kx30probe)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui Network Qml)
  add_library(kx30probe MODULE ${CMAKE_CURRENT_LIST_DIR}/kx30probe.cpp)
  target_link_libraries(kx30probe PRIVATE Qt5::Gui Qt5::Network Qt5::Qml)
  # Qt looks for generic plugins in <plugin path>/generic.
  set_target_properties(kx30probe PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/kx30probe-plugins/generic
    AUTOMOC ON)
  set(KX30_PROBE_PLUGIN_PATH ${CMAKE_BINARY_DIR}/kx30probe-plugins CACHE INTERNAL "")
endif()

# A test or benchmark that runs the whole system through tests/gui/app/systemharness.h:
# the programs it starts and the probe plugin, built before it.
function(kx30_use_system_harness target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui/app)
  target_compile_definitions(${target} PRIVATE
    KX30_PROGRAM="$<TARGET_FILE:kx30>" KX30_SIM="$<TARGET_FILE:kx30-mainctl-sim>"
    KX30_BROKER="$<TARGET_FILE:kx30-telegrambroker>" KX30_FAKES="$<TARGET_FILE:kx30-fakedbus>"
    KX30_PROBE_PLUGINS="${KX30_PROBE_PLUGIN_PATH}")
  add_dependencies(${target} kx30 kx30-mainctl-sim kx30-telegrambroker kx30-fakedbus kx30probe)
endfunction()
