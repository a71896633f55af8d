# kx30_add_qtest(NAME <name> SOURCES <src...> [LIBS <lib...>] [TIMEOUT <s>]
#                [DBUS] [SANITIZE] [RESOURCE_LOCK <lock...>] [LABELS <label...>] [ENVIRONMENT <VAR=val...>])
#
# One QtTest program per behaviour group. Every test runs through
# tests/run-isolated.sh: a private TMPDIR, HOME, XDG dirs and KX30_SYSROOT, a
# fake-first PATH and, with DBUS, a private system bus. SANITIZE adds the test
# to the AddressSanitizer/UndefinedBehaviorSanitizer pass of scripts/test.sh. Every test has a TIMEOUT
# and requires the fixture that checks nothing was written to the real system.
find_package(Qt5 COMPONENTS Test REQUIRED)

set(KX30_TEST_WRAPPER ${CMAKE_SOURCE_DIR}/tests/run-isolated.sh CACHE INTERNAL "")

function(kx30_add_qtest)
  cmake_parse_arguments(T "DBUS;SANITIZE" "NAME;TIMEOUT" "SOURCES;LIBS;RESOURCE_LOCK;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT T_NAME)
    message(FATAL_ERROR "kx30_add_qtest: NAME missing")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE
    KX30_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KX30_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(wrapper_args)
  if(T_DBUS)
    list(APPEND wrapper_args --dbus)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${KX30_TEST_WRAPPER} ${wrapper_args} -- $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    FIXTURES_REQUIRED kx30_sysguard)
  if(T_RESOURCE_LOCK)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
  if(T_SANITIZE)
    list(APPEND T_LABELS sanitize)
    set_property(GLOBAL APPEND PROPERTY KX30_SANITIZE_TARGETS ${T_NAME})
  endif()
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_ENVIRONMENT)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
endfunction()
