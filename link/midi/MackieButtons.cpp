// The Mackie Control note map of the surface's buttons and lamps, as rows of notes.
#include "link/midi/MackieButtons.h"

#include <iterator>

// Each row covers the notes firstNote to firstNote + count - 1, and no two rows overlap. The notes
// 70-73, 80-83, 102-103 and 113-114 belong to no row.
const MackieButtonRow mackieButtonRows[] = {
    { SurfaceButton::switchRow, 0, 8 },
    { SurfaceButton::solo, 8, 8 },
    { SurfaceButton::mute, 16, 8 },
    { SurfaceButton::select, 24, 8 },
    { SurfaceButton::vpotPush, 32, 8 },
    { SurfaceButton::encoderMode, 40, 6 },
    { SurfaceButton::bankLeft, 46, 1 },
    { SurfaceButton::bankRight, 47, 1 },
    { SurfaceButton::channelLeft, 48, 1 },
    { SurfaceButton::channelRight, 49, 1 },
    { SurfaceButton::flip, 50, 1 },
    { SurfaceButton::homeScreen, 51, 1 },
    { SurfaceButton::paramWindowLeft, 52, 1 },
    { SurfaceButton::paramWindowRight, 53, 1 },
    { SurfaceButton::effectUnit, 54, 8 },
    { SurfaceButton::consoleScreen, 62, 8 },
    { SurfaceButton::muteGroup, 74, 6 },
    { SurfaceButton::userButton, 84, 7 },
    { SurfaceButton::transport, 91, 5 },
    { SurfaceButton::cursor, 96, 5 },
    { SurfaceButton::sendsOnFaders, 101, 1 },
    { SurfaceButton::faderTouch, 104, 9 },
    { SurfaceButton::anySolo, 115, 1 },
};

const int mackieButtonRowCount = (int) std::size (mackieButtonRows);

// This is a linear search over the rows. For example, note 19 falls in mute (16, 8) and gives mute
// number 3. A note in a gap gives row none, number 0.
MackieButton mackieButtonOfNote (int note) noexcept
{
    for (const auto& r : mackieButtonRows)
        if (note >= r.firstNote && note < r.firstNote + r.count)
            return { r.row, note - r.firstNote };
    return {};
}

// Only the first entry for the row counts. A number outside 0 to count - 1 gives -1; for example,
// encoderMode with number 6 gives -1.
int mackieNoteOf (SurfaceButton row, int number) noexcept
{
    for (const auto& r : mackieButtonRows)
        if (r.row == row)
            return number >= 0 && number < r.count ? r.firstNote + number : -1;
    return -1;
}
