// Shape errors between trees (a value operation on a container, a path of 64 characters
// or more) are programming errors that no input can cause: they stop the program at once
// instead of letting it run on with a corrupt tree.
#pragma once

[[noreturn]] void fatalProgrammingError (const char* what);
