// One row per AES50 device code letter 'A' .. 'e' (the letters a console reports for the
// devices on an AES50 port): the picture the pages draw for it (0: none), how many blocks
// of eight inputs it occupies, the kind of head amplifier on those inputs (1-4, 0 none) and
// whether the device takes over head-amplifier control from the editor.
#include "model/routing/Aes50DeviceTable.h"

const Aes50Device Aes50DeviceTable[aes50DeviceCount] = {
    // picture, blocks, head-amplifier kind, flags
    { 0, 2, 2, 0 }, // 'A'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'B'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'C'
    { 0, 0, 0, 0 }, // 'D'
    { 0, 6, 3, 0 }, // 'E'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'F'
    { 0, 4, 4, 0 }, // 'G'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'H'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'I'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'J'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'K'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'L'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'M'
    { 0, 2, 3, 0 }, // 'N'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'O'
    { 0, 2, 2, 0 }, // 'P'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'Q'
    { 0, 1, 2, 0 }, // 'R'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'S'
    { 0, 0, 0, 0 }, // 'T'
    { 0, 3, 3, 0 }, // 'U'
    { 0, 3, 3, 0 }, // 'V'
    { 0, 4, 2, 0 }, // 'W'
    { 0, 4, 0, 0 }, // 'X'
    { 0, 4, 3, 0 }, // 'Y'
    { 0, 4, 0, 0 }, // 'Z'
    { 0, 0, 0, Aes50TakesHeadampControl }, // '['
    { 0, 0, 0, 0 }, // '\\'
    { 0, 0, 0, 0 }, // ']'
    { 0, 0, 0, 0 }, // '^'
    { 0, 0, 0, 0 }, // '_'
    { 0, 0, 0, 0 }, // '`'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'a'
    { 0, 0, 0, 0 }, // 'b'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'c'
    { 0, 1, 3, 0 }, // 'd'
    { 0, 0, 0, Aes50TakesHeadampControl }, // 'e'
};
