# Writes a file's bytes as a C++ array named SYMBOL, with SYMBOL_size its length (a NUL is
# appended but not counted): cmake -DIN=file -DOUT=source.cpp -DSYMBOL=name -P EmbedBytes.cmake
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}" "// Generated from ${IN}\nnamespace zenta_builtin {\nextern const unsigned char ${SYMBOL}[];\nextern const unsigned long ${SYMBOL}_size;\nconst unsigned char ${SYMBOL}[] = {\n${bytes}0x00 };\nconst unsigned long ${SYMBOL}_size = ${size};\n}\n")
