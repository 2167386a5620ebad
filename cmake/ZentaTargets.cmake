# Every folder's sources are found by glob, so adding a file to a folder is all a
# new class needs; each library is named after the layer it holds.

# The warnings of the project's own sources: every target made of them takes these, and a
# warning stops the build so that none piles up unseen. Only the project's files are checked:
# JUCE's module sources are compiled without warnings (cmake/JuceLibraries.cmake), and JUCE's,
# GoogleTest's and Debian's headers come in as system headers.
set(ZENTA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(ZENTA_WARNINGS_AS_ERRORS)
    list(APPEND ZENTA_WARNINGS -Werror)
endif()

# Source files compiled a few to a unit (CMake's unity build): every file of a folder parses the
# same JUCE and program headers and instantiates the same templates, which under the checkers
# costs more than its own code. On in the checked trees, which are built for the tests; a
# release tree (the benchmarks) compiles each file alone. Which files share a unit shifts whenever
# a file is added, so the file-local names of a target's files (anonymous namespaces, statics,
# macros) must all differ; 0 puts a whole target in one unit, which checks that.
if(ZENTA_SANITIZE)
    set(ZENTA_UNITY_DEFAULT 8)
else()
    set(ZENTA_UNITY_DEFAULT OFF)
endif()
set(ZENTA_UNITY_BATCH_SIZE "${ZENTA_UNITY_DEFAULT}" CACHE STRING
    "Source files per compile unit of the program's libraries and the tests (OFF: one each, 0: all in one)")

# The product's own files in the address checker's tree (the one tree that builds every one of
# them) are compiled each on its own, as the release build compiles them, with no precompiled
# header and no unit shared: a file or header that uses what it does not include, a framework
# class or a standard header, then fails the test command's build naming the file, not only the
# run command's. Sharing a unit or a precompiled header would hand the file what others include.
# The thread checker's tree and the tests keep their units.
if(ZENTA_SANITIZE MATCHES "address")
    set(ZENTA_PRODUCT_ALONE_DEFAULT ON)
else()
    set(ZENTA_PRODUCT_ALONE_DEFAULT OFF)
endif()
option(ZENTA_PRODUCT_FILES_ALONE "Compile each of the product's own files on its own, as the release build does"
    ${ZENTA_PRODUCT_ALONE_DEFAULT})

# zenta_set_on_sources_with(target regex property): sets `property` ON for each of the target's
# source files that has a line matching `regex`.
function(zenta_set_on_sources_with target regex property)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
        file(STRINGS "${source}" found REGEX "${regex}" LIMIT_COUNT 1)
        if(found)
            set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES ${property} ON)
        endif()
    endforeach()
endfunction()

# zenta_unity_build(target): compiles the target's sources ZENTA_UNITY_BATCH_SIZE to a unit.
# A file that includes the X headers is compiled alone: their macros (None, Status, Window...)
# would reach the files compiled with it.
function(zenta_unity_build target)
    if(ZENTA_UNITY_BATCH_SIZE STREQUAL "OFF")
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZENTA_UNITY_BATCH_SIZE})
    zenta_set_on_sources_with(${target} "^#include <X11/" SKIP_UNITY_BUILD_INCLUSION)
endfunction()

# zenta_precompile_window_headers(target): the framework's window headers, parsed once for the
# whole target; under the checkers parsing them costs a window file about half its time. Only
# for files that are not the product's (the window tests, the artwork generator): a precompiled
# header hands every file all of them, whatever the file includes. A file that sets a framework
# option of its own before including them (the X declarations) parses them itself. Only in the
# checked trees, as the unity build: an optimised build warns of the framework's own code where
# it comes from a precompiled header (GCC no longer takes it for a system header's).
function(zenta_precompile_window_headers target)
    if(NOT ZENTA_SANITIZE)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <juce_gui_basics/juce_gui_basics.h> <juce_gui_extra/juce_gui_extra.h>)
    zenta_set_on_sources_with(${target} "^#define JUCE_" SKIP_PRECOMPILE_HEADERS)
endfunction()

# zenta_window_code(target): how the product's window libraries are compiled. A file to a unit in
# every tree: the page tables give their rows, looks and kinds the same file-local names in every
# file (rows, K, heading, fill...), which would clash in a shared unit until each file names its
# own. The window headers precompiled only where the product's files are not compiled alone.
function(zenta_window_code target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    if(NOT ZENTA_PRODUCT_FILES_ALONE)
        zenta_precompile_window_headers(${target})
    endif()
endfunction()

# The folders whose sources make the product; every source file below them must belong to
# exactly one library (checked by zenta_check_every_source_built).
set(ZENTA_PRODUCT_FOLDERS platform model store link app controls surface channel effects show setup meters)

# zenta_add_folder_library(name "deps" folder... [EXCLUDE folder...])
# A folder named after EXCLUDE is left to another library (link/midi is the MIDI library's).
function(zenta_add_folder_library target deps)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
    endforeach()
    # The program's entry point is linked only into the executable.
    list(FILTER sources EXCLUDE REGEX "/app/Main\\.cpp$")
    set_property(GLOBAL APPEND PROPERTY ZENTA_BUILT_SOURCES ${sources})
    if(NOT sources)
        set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${deps})
    target_compile_options(${target} PRIVATE ${ZENTA_WARNINGS})
    if(NOT ZENTA_PRODUCT_FILES_ALONE)
        zenta_unity_build(${target})
    endif()
endfunction()

# Fails the configure step when a source file under the given product folders belongs to no
# library, so a file put in the wrong folder is never silently left out of the build.
function(zenta_check_every_source_built)
    set(all)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
        list(APPEND all ${found})
    endforeach()
    list(FILTER all EXCLUDE REGEX "/app/Main\\.cpp$")
    get_property(built GLOBAL PROPERTY ZENTA_BUILT_SOURCES)
    list(REMOVE_ITEM all ${built})
    if(all)
        list(JOIN all "\n  " missing)
        message(FATAL_ERROR "these sources belong to no library (put them in a folder a library globs):\n  ${missing}")
    endif()
endfunction()
