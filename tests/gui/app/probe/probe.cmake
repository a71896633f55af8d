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
