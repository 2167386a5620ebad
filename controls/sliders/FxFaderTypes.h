// The twelve scale types of the effect-editor fader as data: the inner drag area, the span the
// thumb travels and the pictures drawn under it.
#pragma once

struct FxFaderPicture
{
    const char* name;  // artwork name; null: none
    int x, y;          // where it is drawn; y is added to the thumb offset for a thumb
};

struct FxFaderType
{
    int width, height, y; // the inner fader; y < 0 keeps the earlier y
    int span;             // pixels the thumb travels over the whole range
    FxFaderPicture track; // drawn at its place
    FxFaderPicture thumb; // drawn at (x, offset + y)
};

inline constexpr int fxFaderTypeCount = 12;
extern const FxFaderType gFxFaderTypes[fxFaderTypeCount];
