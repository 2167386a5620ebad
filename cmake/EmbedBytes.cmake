# Writes one assembler source that carries many files' bytes, each under its own symbol with
# SYMBOL_size its length (a NUL is appended but not counted):
#   cmake -DLIST=list.txt -DOUT=bytes.S -P EmbedBytes.cmake
# LIST holds one "symbol;path" line per file. The assembler reads the files itself (.incbin), so
# the bytes never pass through the compiler; each file's hash is written beside it so that a
# changed file changes this source too (the compiler cache keys on the source's text).
file(STRINGS "${LIST}" lines)
set(text "// Generated: built-in files as bytes.\n.section .rodata\n")
foreach(line IN LISTS lines)
    list(GET line 0 symbol)
    list(GET line 1 path)
    file(SHA1 "${path}" hash)
    file(SIZE "${path}" size)
    string(APPEND text "\n// ${hash}\n.balign 16\n.globl ${symbol}\n${symbol}:\n.incbin \"${path}\"\n.byte 0\n"
                       ".balign 8\n.globl ${symbol}_size\n${symbol}_size:\n.quad ${size}\n")
endforeach()
string(APPEND text "\n.section .note.GNU-stack,\"\",@progbits\n")
# Rewritten only when it changes, so an unchanged set of files compiles nothing again.
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
