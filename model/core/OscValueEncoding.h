// Parameter values as OSC messages, both ways: Cparam::buildOscMessage writes one,
// Cnode::applyOscArguments reads one, and the functions here find the node a received
// message names and check a datagram before anything parses it.
#pragma once

class Cnode;

/** True when the whole message lies within `length` bytes: a size that is a positive multiple
    of 4, a terminated address, a terminated type-tag string (or none) and every argument,
    blob sizes included, inside the buffer. Unknown type tags fail. oscpack trusts blob sizes
    and reads past the buffer on such input, so nothing reaches it unchecked. */
bool isWellFormedOscMessage (const char* message, int length);

/** Finds the node a received message addresses below `root` and applies its arguments.
    Leading white space is skipped; an empty text or one beginning "#" is ignored. */
bool applyOscToTree (Cnode* root, const char* message, int length);
