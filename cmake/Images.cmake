# Built-in pictures: every resources/images/<name>.png (made by tools/artwork) is compiled into
# the program and found by its name (controls/images/BuiltinImages.h).

file(GLOB ZENTA_IMAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/images/*.png")
set(embedded)
set(entries "")
set(declarations "")
foreach(file IN LISTS ZENTA_IMAGE_FILES)
    get_filename_component(name "${file}" NAME_WE)
    if(NOT name MATCHES "^[a-z0-9_]+$")
        message(FATAL_ERROR "built-in picture ${name}.png must be named with a-z, 0-9 and _ only")
    endif()
    set(symbol "zenta_image_${name}")
    list(APPEND embedded "${symbol}=${file}")
    string(APPEND declarations "extern \"C\" const unsigned char ${symbol}[]; extern \"C\" const unsigned long ${symbol}_size;\n")
    string(APPEND entries "    { \"${name}\", ${symbol}, ${symbol}_size },\n")
endforeach()
zenta_embed_files(image_bytes image_bytes ${embedded})

set(index "${CMAKE_BINARY_DIR}/resources/image_index.cpp")
file(CONFIGURE OUTPUT "${index}" CONTENT "// Generated: the table of built-in pictures by name.
#include \"controls/images/BuiltinImages.h\"
${declarations}
namespace zenta_builtin {
const BuiltinImageData images[] = {
${entries}    { nullptr, nullptr, 0 }
};
}
const BuiltinImageData* builtinImageTable() { return zenta_builtin::images; }
")

add_library(zenta_images STATIC "${index}" "${image_bytes}")
target_include_directories(zenta_images PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(zenta_images PRIVATE juce_gui)
target_compile_options(zenta_images PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${ZENTA_WARNINGS}>")
