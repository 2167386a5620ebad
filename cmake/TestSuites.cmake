# zenta_add_test_suites(target [ENVIRONMENT var=value...] [LABELS label...] [CASE_BY_CASE regex...])
# Registers one CTest test per GoogleTest suite of a test binary, named "Suite.*" and run as
# `binary --gtest_filter=Suite.*`: a suite's cases share one process, as they do when a developer
# runs a suite by hand, instead of a process each. A checked window-test binary spends more time
# starting than most of its cases take. The suites are listed from the built binary when ctest
# starts (the binary is not known at configure time), and listed again after each rebuild.
# A suite whose name matches a CASE_BY_CASE pattern keeps a process for each case instead.
set(ZENTA_TEST_SUITES_LISTER "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

function(zenta_add_test_suites target)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT;LABELS;CASE_BY_CASE" ${ARGN})
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(binary "$<TARGET_FILE:${target}>")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS [==[${binary}]==])
  if(NOT EXISTS [==[${tests_file}]==] OR
     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[${binary}]==] OR
     NOT [==[${tests_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    include([==[${ZENTA_TEST_SUITES_LISTER}]==])
    zenta_list_test_suites(
      BINARY [==[${binary}]==]
      OUTPUT [==[${tests_file}]==]
      ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]
      LABELS [==[${ARG_LABELS}]==]
      CASE_BY_CASE [==[${ARG_CASE_BY_CASE}]==])
  endif()
  include([==[${tests_file}]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
