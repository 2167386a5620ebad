# Built-in texts: every file resources/builtin/<number>_<name> is compiled into the
# program as bytes and found again by its number (platform/BuiltinResources.h).

file(GLOB ZENTA_RESOURCE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/builtin/*")
set(generated)
set(entries "")
set(declarations "")
foreach(file IN LISTS ZENTA_RESOURCE_FILES)
    get_filename_component(name "${file}" NAME)
    if(NOT name MATCHES "^([0-9]+)_")
        message(FATAL_ERROR "built-in resource ${name} must be named <number>_<name>")
    endif()
    set(number "${CMAKE_MATCH_1}")
    set(out "${CMAKE_BINARY_DIR}/resources/builtin_${number}.cpp")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=builtin_${number}
                -P "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        VERBATIM)
    list(APPEND generated "${out}")
    string(APPEND declarations "extern const unsigned char builtin_${number}[]; extern const unsigned long builtin_${number}_size;\n")
    string(APPEND entries "    { ${number}, builtin_${number}, builtin_${number}_size },\n")
endforeach()

set(index "${CMAKE_BINARY_DIR}/resources/builtin_index.cpp")
file(CONFIGURE OUTPUT "${index}" CONTENT "// Generated: the table of built-in texts by number.
#include \"platform/BuiltinResources.h\"
namespace zenta_builtin {
${declarations}
const platform::BuiltinEntry entries[] = {
${entries}    { -1, nullptr, 0 }
};
}
namespace platform { const BuiltinEntry* builtinTable() { return zenta_builtin::entries; } }
")

add_library(zenta_resources STATIC "${index}" ${generated})
target_include_directories(zenta_resources PRIVATE "${PROJECT_SOURCE_DIR}")
