# zenta_embed_files(target OUT_SOURCE symbolPrefix files...): one assembler source holding every
# file's bytes (see EmbedBytes.cmake), made at build time and remade when a file changes.
function(zenta_embed_files name out_var)
    set(list_file "${CMAKE_BINARY_DIR}/resources/${name}.list")
    set(out "${CMAKE_BINARY_DIR}/resources/${name}.S")
    set(lines "")
    set(files "")
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 symbol)
        list(GET pair 1 path)
        string(APPEND lines "${symbol};${path}\n")
        list(APPEND files "${path}")
    endforeach()
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${lines}")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DOUT=${out} -P "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        DEPENDS ${files} "${list_file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake"
        VERBATIM)
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
