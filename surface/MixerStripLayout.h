// Where the mixer strip's parts sit (47 x 306), as a table of rows placed by the strip
// (placeParts): rows of one id are its sends, pan bars and matrix labels, in order. A part the
// strip kind lacks is never made, and its row places nothing.
#pragma once

#include "controls/pages/ControlRow.h"

namespace MixerStripLayout
{
constexpr int width = 47;
constexpr int height = 306;

// clang-format off
inline const ControlRow rows[] = {
    // kind                    id            text     bounds
    // The input gain as a value and a bar; the insert, phantom-power and phase-invert switches.
    { ControlKind::component,   "gainBox",     nullptr, { 2, 1, 43, 19 } },
    { ControlKind::component,   "gainBar",     nullptr, { 2, 19, 43, 9 } },
    { ControlKind::component,   "insert",      nullptr, { 2, 31, 14, 14 } },
    { ControlKind::component,   "phantom",     nullptr, { 16, 31, 15, 14 } },
    { ControlKind::component,   "invert",      nullptr, { 31, 31, 14, 14 } },
    // Bus sends 1-16: a send's level bar, or a subgroup send's On switch in the same place.
    { ControlKind::component,   "busSend",     nullptr, { 2, 48, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 56, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 64, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 72, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 80, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 88, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 96, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 104, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 112, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 120, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 128, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 136, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 144, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 152, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 160, 43, 9 } },
    { ControlKind::component,   "busSend",     nullptr, { 2, 168, 43, 9 } },
    // The pan bars of bus pairs 1-2 .. 15-16, over the pair's second send.
    { ControlKind::component,   "busPan",      nullptr, { 2, 56, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 72, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 88, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 104, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 120, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 136, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 152, 43, 8 } },
    { ControlKind::component,   "busPan",      nullptr, { 2, 168, 43, 8 } },
    // Matrix sends 1-6 (a bus's or a main bus's), each under its label, which the strip paints.
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 46, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 56, 43, 12 } },
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 68, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 78, 43, 12 } },
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 90, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 100, 43, 12 } },
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 112, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 122, 43, 12 } },
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 134, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 144, 43, 12 } },
    { ControlKind::caption,     "matrixLabel", nullptr, { 2, 156, 43, 10 } },
    { ControlKind::component,   "matrixSend",  nullptr, { 2, 166, 43, 12 } },
    // The pan bars of matrix pairs 1-2 .. 5-6, over the pair's second send.
    { ControlKind::component,   "matrixPan",   nullptr, { 2, 78, 43, 12 } },
    { ControlKind::component,   "matrixPan",   nullptr, { 2, 122, 43, 12 } },
    { ControlKind::component,   "matrixPan",   nullptr, { 2, 166, 43, 12 } },
    // The gate, equaliser and dynamics thumbnails (the gate's and the dynamics' with their
    // gain-reduction meters), each under the switch that takes its clicks.
    { ControlKind::component,   "gateGraph",   nullptr, { 2, 180, 39, 32 } },
    { ControlKind::component,   "gateMeter",   nullptr, { 40, 180, 4, 32 } },
    { ControlKind::component,   "gateButton",  nullptr, { 2, 180, 43, 32 } },
    { ControlKind::component,   "eq",          nullptr, { 2, 215, 43, 32 } },
    { ControlKind::component,   "eqButton",    nullptr, { 2, 215, 43, 32 } },
    { ControlKind::component,   "dynGraph",    nullptr, { 2, 250, 39, 32 } },
    { ControlKind::component,   "dynMeter",    nullptr, { 40, 250, 4, 32 } },
    { ControlKind::component,   "dynButton",   nullptr, { 2, 250, 43, 32 } },
    { ControlKind::component,   "pan",         nullptr, { 2, 285, 43, 19 } },
};
// clang-format on

/** The points of the gate and dynamics thumbnails. */
constexpr int graphPoints = 43;
} // namespace MixerStripLayout
