# Built-in texts: every file resources/builtin/<number>_<name> is compiled into the
# program as bytes and found again by its number (platform/BuiltinResources.h).

file(GLOB ZENTA_RESOURCE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/builtin/*")
set(embedded)
set(entries "")
set(declarations "")
foreach(file IN LISTS ZENTA_RESOURCE_FILES)
    get_filename_component(name "${file}" NAME)
    if(NOT name MATCHES "^([0-9]+)_")
        message(FATAL_ERROR "built-in resource ${name} must be named <number>_<name>")
    endif()
    set(number "${CMAKE_MATCH_1}")
    set(symbol "zenta_builtin_${number}")
    list(APPEND embedded "${symbol}=${file}")
    string(APPEND declarations "extern \"C\" const unsigned char ${symbol}[]; extern \"C\" const unsigned long ${symbol}_size;\n")
    string(APPEND entries "    { ${number}, ${symbol}, ${symbol}_size },\n")
endforeach()
zenta_embed_files(builtin_bytes builtin_bytes ${embedded})

set(index "${CMAKE_BINARY_DIR}/resources/builtin_index.cpp")
file(CONFIGURE OUTPUT "${index}" CONTENT "// Generated: the table of built-in texts by number.
#include \"platform/BuiltinResources.h\"
${declarations}
namespace zenta_builtin {
const platform::BuiltinEntry entries[] = {
${entries}    { -1, nullptr, 0 }
};
}
namespace platform { const BuiltinEntry* builtinTable() { return zenta_builtin::entries; } }
")

add_library(zenta_resources STATIC "${index}" "${builtin_bytes}")
target_include_directories(zenta_resources PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_options(zenta_resources PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${ZENTA_WARNINGS}>")
