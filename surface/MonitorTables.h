// The layouts of the monitor module's pages as control rows: the solo bus ("Monitor"), a
// talkback path (rows relative to /config/talk/A or B) and the oscillator.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

namespace MonitorTables
{
/** The module's size (the window's content) and the area of one page inside its tabs. */
constexpr int moduleWidth = 700;
constexpr int moduleHeight = 406;
constexpr int pageWidth = moduleWidth - 4;
constexpr int pageHeight = moduleHeight - 4 - 36;

/** The talkback destinations, bit i of a path's destmap. */
constexpr int talkbackDestinationCount = 18;

std::span<const ControlRow> monitorRows();
std::span<const ControlRow> talkbackRows();
std::span<const ControlRow> oscillatorRows();
} // namespace MonitorTables
