// The scribble-strip colour table (see StripColours.h).
#include "controls/strips/StripColours.h"

const uint32_t StripColours[stripColourCount] = {
    0xff000000, // OFF
    0xfffb3333, // RD
    0xff63ff67, // GN
    0xffe6fb33, // YE
    0xff0060ff, // BL
    0xfffb33f4, // MG
    0xff80e0ff, // CY
    0xffffffff, // WH
};

uint32_t stripColour (int colourValue) noexcept
{
    return StripColours[(unsigned) colourValue & 7u];
}
