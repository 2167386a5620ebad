# Every folder's sources are found by glob, so adding a file to a folder is all a
# new class needs; each library is named after the layer it holds.

set(ZENTA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zenta_add_folder_library(name "deps" folder...)
function(zenta_add_folder_library target deps)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()
    # The program's entry point is linked only into the executable.
    list(FILTER sources EXCLUDE REGEX "/app/Main\\.cpp$")
    if(NOT sources)
        set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${deps})
    target_compile_options(${target} PRIVATE ${ZENTA_WARNINGS})
endfunction()
