# Run by ctest through the file zenta_add_test_suites generates: lists a test binary's suites
# and writes one add_test per suite to OUTPUT.

function(zenta_list_test_suites)
    cmake_parse_arguments(ARG "" "BINARY;OUTPUT;ENVIRONMENT;LABELS" "CASE_BY_CASE" ${ARGN})
    # Listing starts the binary: a large checked build on a loaded machine can take far longer
    # than a few seconds, and a listing that times out runs no test at all.
    execute_process(COMMAND "${ARG_BINARY}" --gtest_list_tests
        TIMEOUT 600
        OUTPUT_VARIABLE listing
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "listing the tests of ${ARG_BINARY} failed (${result}):\n${listing}")
    endif()

    # A suite is a line of its own ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."), its cases
    # the indented lines below it.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites)
    set(suite "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            set(count_${suite} 0)
            set(cases_${suite})
        elseif(suite AND line MATCHES "^  ([^ ]+)")
            math(EXPR count_${suite} "${count_${suite}} + 1")
            list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT suites)
        message(FATAL_ERROR "${ARG_BINARY} lists no test:\n${listing}")
    endif()

    set(script "")
    foreach(suite IN LISTS suites)
        string(REGEX REPLACE "^.*/" "" bare "${suite}")
        set(alone FALSE)
        foreach(pattern IN LISTS ARG_CASE_BY_CASE)
            if(bare MATCHES "${pattern}")
                set(alone TRUE)
            endif()
        endforeach()
        if(alone)
            # As gtest_discover_tests registers every case: a process each, the same bound.
            foreach(case IN LISTS cases_${suite})
                set(name "${suite}.${case}")
                string(APPEND script
                    "add_test([==[${name}]==] [==[${ARG_BINARY}]==] [==[--gtest_filter=${name}]==])\n"
                    "set_tests_properties([==[${name}]==] PROPERTIES"
                    " ENVIRONMENT [==[${ARG_ENVIRONMENT}]==] LABELS [==[${ARG_LABELS}]==] TIMEOUT 900 COST 1)\n")
            endforeach()
            continue()
        endif()
        set(name "${suite}.*")
        # A suite's process runs its cases one after another. The test program ends a case that
        # hangs and names it (ZENTA_TEST_CASE_TIMEOUT, tests/support/CaseTimeLimit.cpp); CTest's
        # bound for the whole process, the test command's 900 s for one case, grows with the
        # suite so that a long suite on a loaded machine is never cut short.
        math(EXPR timeout "900 + 120 * ${count_${suite}}")
        string(APPEND script
            "add_test([==[${name}]==] [==[${ARG_BINARY}]==] [==[--gtest_filter=${name}]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES"
            " ENVIRONMENT [==[${ARG_ENVIRONMENT}]==] LABELS [==[${ARG_LABELS}]==]"
            " TIMEOUT ${timeout} COST ${count_${suite}})\n")
    endforeach()
    file(WRITE "${ARG_OUTPUT}" "${script}")
endfunction()
