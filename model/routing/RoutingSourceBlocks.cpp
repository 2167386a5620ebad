// Where each block of eight routing sources sits inside its group: local inputs, AES50
// port A, port B, card, outputs 1-16, personal-monitor outputs, aux outputs with monitor,
// aux inputs with talkback. A source's number in its group is this times 8 plus its channel.
#include "model/routing/RoutingTables.h"

const int RoutingSourceBlocks[26] = {
    0, 1, 2, 3,       // local inputs
    0, 1, 2, 3, 4, 5, // AES50 port A
    0, 1, 2, 3, 4, 5, // AES50 port B
    0, 1, 2, 3,       // card
    0, 1,             // outputs 1-16
    0, 1,             // personal-monitor outputs 1-16
    0,                // aux outputs 1-6, monitor L/R
    0,                // aux inputs 1-6, talkback
};
