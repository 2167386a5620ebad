// Where each row of surface buttons and lamps sits among the Mackie Control notes.
#pragma once

#include "link/midi/SurfaceButtons.h"

struct MackieButtonRow
{
    SurfaceButton row;
    int firstNote;
    int count;
};

extern const MackieButtonRow mackieButtonRows[];
extern const int mackieButtonRowCount;

/** The row and number a note stands for; row none for a note without a function. */
struct MackieButton
{
    SurfaceButton row = SurfaceButton::none;
    int number = 0;
};
MackieButton mackieButtonOfNote (int note) noexcept;

/** The note of a row's button or lamp, -1 when the row has no such number. */
int mackieNoteOf (SurfaceButton row, int number) noexcept;
