// The nine tap points of an output, one row per tap, in each of the texts the pages use,
// and the marker colour shared by a tap and its with-mute variant.
#include "model/routing/RoutingTables.h"

const char* const TapShortNames[tapCount] = {
    "IN/LC", "IN/LC +M", "PreEQ", "PreEQ +M", "PostEQ", "PostEQ +M", "PreFdr", "PreFdr +M", "Post Fader",
};

const char* const TapLongNames[tapCount] = {
    "Input/LC", "Input/LC + Mute", "Pre EQ", "Pre EQ + Mute", "Post EQ", "Post EQ + Mute",
    "Pre Fader", "Pre Fader + Mute", "Post Fader",
};

const char* const SpeakerTapNames[tapCount] = {
    "IN/LC", "IN/LC + Mute", "Pre EQ", "Pre EQ + Mute", "Post EQ", "Post EQ + Mute",
    "Pre Fader", "Pre Fdr + Mute", "Post Fader",
};

const uint32_t TapColours[5] = { 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4 };
