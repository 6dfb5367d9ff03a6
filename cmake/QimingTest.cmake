# qiming_add_test(NAME name SOURCES files... LIBS libraries... [ENV VAR=value...])
# One Qt Test executable registered with CTest, labelled with its folder (ui, core, ...).
# Tests run headless.
function(qiming_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test qiming_test_support ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(TARGET qiming_webview)
    add_dependencies(${T_NAME} qiming_webview)  # browser boxes load it on first use
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS ${folder}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QIMING_PLUGIN_DIR=${CMAKE_BINARY_DIR}/bin;${T_ENV}"
    TIMEOUT 600)
endfunction()

# qiming_add_benchmark(NAME name SOURCES files... LIBS libraries...)
# A Google Benchmark program; benchmarks report figures and are not tests.
function(qiming_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    find_package(benchmark REQUIRED)
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
