# Measurement programs of the GUI core (not tests: ctest does not run them). They print
# figures; see the head of each source for how to run it.
if(TARGET kx30gui AND TARGET kx30-telegrambroker AND TARGET kx30-telegrambroker-core
   AND TARGET kx30-fakedbus AND TARGET kx30-simlink)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Core Network)
  add_executable(measure_guiflood ${CMAKE_CURRENT_LIST_DIR}/measure_guiflood.cpp)
  # The broker tests' helpers: the fake D-Bus services and the simulated main control.
  target_include_directories(measure_guiflood PRIVATE ${CMAKE_SOURCE_DIR}/tests/telegrambroker)
  target_link_libraries(measure_guiflood PRIVATE kx30gui kx30-brokertestsupport)
  target_compile_definitions(measure_guiflood PRIVATE
    KX30_BROKER_PROGRAM="$<TARGET_FILE:kx30-telegrambroker>")
  add_dependencies(measure_guiflood kx30-telegrambroker kx30-fakedbus)
endif()
