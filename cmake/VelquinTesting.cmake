# velquin_add_test(<name> [CORE] SOURCES <files...> LIBRARIES <targets...> [MODULES <targets...>]
#                  [LAUNCHER <command...>])
#
# One QTest class per executable. Every test runs with its own temporary home, config and data
# folders, so nothing touches the user's files. A test of the display's code runs on the offscreen
# platform; a CORE test (of velquin_core or velquin_platform_core) runs with no display at all, and
# tst_corelinksnodisplay checks that it links no display library. A LAUNCHER command runs the test
# executable, which it gets as its last argument. MODULES names the modules the test loads at run
# time: nothing links them, so they are built before it.
function(velquin_add_test name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBRARIES;MODULES;LAUNCHER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  if(ARG_MODULES)
    add_dependencies(${name} ${ARG_MODULES})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VELQUIN_SAMPLE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  set(environment "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;VELQUIN_DIR=")
  if(ARG_CORE)
    velquin_precompile_headers(${name} core_test)
    set_property(GLOBAL APPEND PROPERTY VELQUIN_CORE_TESTS ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}"
      ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:")
  else()
    velquin_precompile_headers(${name} gui_test)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
  endif()
endfunction()
