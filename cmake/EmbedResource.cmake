# Writes one built-in text as a byte array (a NUL is appended but not counted).
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}" "// Generated from ${IN}\nnamespace zenta_builtin {\nextern const unsigned char builtin_${NUMBER}[];\nextern const unsigned long builtin_${NUMBER}_size;\nconst unsigned char builtin_${NUMBER}[] = {\n${bytes}0x00 };\nconst unsigned long builtin_${NUMBER}_size = ${size};\n}\n")
