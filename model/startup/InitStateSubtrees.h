// The parts of the console tree that make up an initial console state, in the order they
// are written to and read from "ZentaEdit.init". The console's state ("-stat"), actions,
// show entries and the editor's own subtrees are not part of it.
#pragma once

constexpr int initStateSubtreeCount = 76;

/** Addresses relative to the console root, without the leading "/". */
extern const char* const InitStateSubtrees[initStateSubtreeCount];
