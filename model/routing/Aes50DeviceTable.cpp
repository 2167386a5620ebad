// One row per AES50 device code letter 'A' .. 'e' (the letters a console reports for the
// devices on an AES50 port): the picture the pages draw for it (0: none; a small one for a
// stage box, a large one for the largest box and for the desks and racks that take over
// head-amplifier control), how many blocks of eight inputs it occupies, the kind of head
// amplifier on those inputs (1-4, 0 none) and whether the device takes over head-amplifier
// control from the editor.
#include "model/routing/Aes50DeviceTable.h"

const Aes50Device Aes50DeviceTable[aes50DeviceCount] = {
    // picture, blocks, head-amplifier kind, flags
    { -1, 2, 2, 0 }, // 'A'
    { 1, 0, 0, Aes50TakesHeadampControl }, // 'B'
    { 2, 0, 0, Aes50TakesHeadampControl }, // 'C'
    { -2, 0, 0, 0 }, // 'D'
    { 3, 6, 3, 0 }, // 'E'
    { 4, 0, 0, Aes50TakesHeadampControl }, // 'F'
    { -3, 4, 4, 0 }, // 'G'
    { 5, 0, 0, Aes50TakesHeadampControl }, // 'H'
    { 6, 0, 0, Aes50TakesHeadampControl }, // 'I'
    { 7, 0, 0, Aes50TakesHeadampControl }, // 'J'
    { 8, 0, 0, Aes50TakesHeadampControl }, // 'K'
    { 9, 0, 0, Aes50TakesHeadampControl }, // 'L'
    { 10, 0, 0, Aes50TakesHeadampControl }, // 'M'
    { -4, 2, 3, 0 }, // 'N'
    { 1, 0, 0, Aes50TakesHeadampControl }, // 'O'
    { -5, 2, 2, 0 }, // 'P'
    { 2, 0, 0, Aes50TakesHeadampControl }, // 'Q'
    { -6, 1, 2, 0 }, // 'R'
    { 3, 0, 0, Aes50TakesHeadampControl }, // 'S'
    { -7, 0, 0, 0 }, // 'T'
    { -8, 3, 3, 0 }, // 'U'
    { -9, 3, 3, 0 }, // 'V'
    { -10, 4, 2, 0 }, // 'W'
    { -11, 4, 0, 0 }, // 'X'
    { -12, 4, 3, 0 }, // 'Y'
    { -11, 4, 0, 0 }, // 'Z'
    { 4, 0, 0, Aes50TakesHeadampControl }, // '['
    { 0, 0, 0, 0 }, // '\\'
    { 0, 0, 0, 0 }, // ']'
    { 0, 0, 0, 0 }, // '^'
    { 0, 0, 0, 0 }, // '_'
    { 0, 0, 0, 0 }, // '`'
    { 5, 0, 0, Aes50TakesHeadampControl }, // 'a'
    { -7, 0, 0, 0 }, // 'b'
    { 6, 0, 0, Aes50TakesHeadampControl }, // 'c'
    { -8, 1, 3, 0 }, // 'd'
    { 7, 0, 0, Aes50TakesHeadampControl }, // 'e'
};
