# Built-in pictures: every resources/images/<name>.png (made by tools/artwork) is compiled into
# the program and found by its name (controls/images/BuiltinImages.h).

file(GLOB ZENTA_IMAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/images/*.png")
set(generated)
set(entries "")
set(declarations "")
foreach(file IN LISTS ZENTA_IMAGE_FILES)
    get_filename_component(name "${file}" NAME_WE)
    if(NOT name MATCHES "^[a-z0-9_]+$")
        message(FATAL_ERROR "built-in picture ${name}.png must be named with a-z, 0-9 and _ only")
    endif()
    set(symbol "image_${name}")
    set(out "${CMAKE_BINARY_DIR}/resources/${symbol}.cpp")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol}
                -P "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        VERBATIM)
    list(APPEND generated "${out}")
    string(APPEND declarations "extern const unsigned char ${symbol}[]; extern const unsigned long ${symbol}_size;\n")
    string(APPEND entries "    { \"${name}\", ${symbol}, ${symbol}_size },\n")
endforeach()

set(index "${CMAKE_BINARY_DIR}/resources/image_index.cpp")
file(CONFIGURE OUTPUT "${index}" CONTENT "// Generated: the table of built-in pictures by name.
#include \"controls/images/BuiltinImages.h\"
namespace zenta_builtin {
${declarations}
const BuiltinImageData images[] = {
${entries}    { nullptr, nullptr, 0 }
};
}
const BuiltinImageData* builtinImageTable() { return zenta_builtin::images; }
")

add_library(zenta_images STATIC "${index}" ${generated})
target_include_directories(zenta_images PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(zenta_images PRIVATE juce_gui)
