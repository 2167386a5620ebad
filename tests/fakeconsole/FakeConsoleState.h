// A whole console state in the fake console: one line of node text for every node a full
// synchronisation asks for, dumped from a console tree, and the lines it holds read back
// in the same order.
#pragma once

#include "tests/fakeconsole/FakeConsole.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class Cnode;
class Croot;

/** Reads every synchronised node's own line back into the tree until the lines are fixed
    points: a few values (kilo notation with two figures) print as a text that reads back as a
    neighbouring value, an effect unit takes the shape of its type, and a copy by text can only
    ever carry the text. */
void settleThroughText (Cnode& root);

/** Stores the line of every synchronised node of `root` (a console tree). */
void loadSynchronisedState (FakeConsole& console, const Cnode& root);

/** Stores a console state built afresh, with these texts in its string parameters (each a
    path and its text), settled through the node text as a copy carries it: every node a copy
    asks for is answered, and a copy that brings the named texts shows. */
void loadConsoleStateWith (FakeConsole& console, std::initializer_list<std::pair<const char*, const char*>> texts);

/** One node's own line as the synchronisation dumps it, without its line feed; empty when
    the tree lacks the node or its line does not fit. */
std::string synchronisedLine (const Cnode& root, const char* path);

/** The console's lines of every synchronised node, in order, each ended by a line feed. */
std::string synchronisedStateOf (const FakeConsole& console);
/** The same lines dumped from a console tree. */
std::string synchronisedStateOf (const Cnode& root);
/** The synchronised nodes (paths with their leading "/") whose line the console holds
    otherwise than the tree has it. */
std::vector<std::string> nodesDiffering (const FakeConsole& console, const Cnode& root);

/** Moves a parameter on the console, as its own desk does (FakeConsole::changeOnConsole): the
    line the console holds for the parameter's node, read into `scratch` (any console tree),
    takes the value (`paramPath` without its leading "/"), and the clients that asked for its
    changes get the parameter's message. Call it on the console's thread (a request hook), so
    that no request changes the line meanwhile. True when a client was told. */
bool changeOnConsole (FakeConsole& console, Croot& scratch, const char* paramPath, int value);
