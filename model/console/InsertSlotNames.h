// The names of the 22 insert slots of the editor's insert-slot book, by slot.
#pragma once

extern const char* const gInsertSlotNames[22];
