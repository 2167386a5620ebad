// Window-state slot names, by slot number.
#include "model/local/WindowSlotNames.h"

// A name's position is its slot number and node index; moving a name changes which saved node that
// slot reads and writes.
constexpr const char* gWindowSlotNames[windowSlotCount] = {
    "main",     //  0
    "setup",    //  1
    "rout",     //  2
    "scene",    //  3
    "libs",     //  4
    "mon",      //  5
    "rec",      //  6
    "asign",    //  7
    "setA",     //  8
    "setB",     //  9
    "setC",     // 10
    "meter",    // 11
    "rta",      // 12
    "buses1",   // 13
    "buses2",   // 14
    "matrix",   // 15
    "dcas",     // 16
    "usr1",     // 17
    "usr2",     // 18
    "fx1",      // 19
    "fx2",      // 20
    "fx3",      // 21
    "fx4",      // 22
    "fx5",      // 23
    "fx6",      // 24
    "fx7",      // 25
    "fx8",      // 26
    "mainmtr",  // 27
    "dcaspill", // 28
};
// Evaluated at compile time: a null, empty or repeated name in the table stops the build.
static_assert (eachSlotNamedOnce (gWindowSlotNames), "every window-state slot has a name of its own");
