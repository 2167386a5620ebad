// Where the connection page's controls sit and how its device table's columns are sized:
// one table of bounds and one of columns, read top to bottom.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include "controls/look/Palette.h"

namespace connectPageLayout
{
enum class Place
{
    manualAddress,
    manualButton,
    rescanButton,
    deviceTable,
    renameButton,
    nameEditor,
    connectButton,
    autoConnect,
    autoSync,
    statusLabel,
    syncDirection,
    mixerToPc,
    pcToMixer,
    syncButton,
    thisComputer,
    addressesCaption,
    firstAddress,
};

struct Bounds
{
    Place place;
    int x, y, w, h;
};

inline constexpr Bounds bounds[] = {
    { Place::manualAddress, 15, 15, 160, 25 },
    { Place::manualButton, 204, 15, 100, 25 },
    { Place::rescanButton, 204, 50, 100, 25 },
    { Place::deviceTable, 15, 86, 290, 178 },
    { Place::renameButton, 15, 272, 100, 25 },
    { Place::nameEditor, 144, 272, 160, 25 },
    { Place::connectButton, 486, 10, 100, 25 },
    { Place::autoConnect, 485, 38, 106, 25 },
    { Place::autoSync, 485, 60, 100, 25 },
    { Place::statusLabel, 386, 112, 200, 30 },
    { Place::syncDirection, 320, 140, 120, 30 },
    { Place::mixerToPc, 336, 168, 120, 18 },
    { Place::pcToMixer, 336, 186, 120, 18 },
    { Place::syncButton, 486, 173, 100, 25 },
    { Place::thisComputer, 320, 210, 200, 30 },
    { Place::addressesCaption, 330, 230, 100, 30 },
    { Place::firstAddress, 480, 230, 100, 30 }, // each further address 15 lower
};

inline constexpr int addressStep = 15;
inline constexpr int addressLabelCount = 5;

inline juce::Rectangle<int> boundsOf (Place place)
{
    for (const auto& b : bounds)
        if (b.place == place)
            return { b.x, b.y, b.w, b.h };
    return {};
}

struct Column
{
    int id;
    const char* header;
    int width, minimum, maximum;
};

inline constexpr Column columns[] = {
    { 1, "No", 25, 15, 30 },
    { 2, "Model", 50, 30, 70 },
    { 3, "IP", 100, 50, 120 },
    { 4, "Name", 110, 70, 160 },
    { 5, "FW", 50, 80, 180 },
};

inline constexpr int headerHeight = 24;

// What the page paints around its controls.
inline constexpr juce::uint32 pageColour = 0xff2f2f2f;
inline constexpr juce::uint32 panelColour = Palette::panel;
inline constexpr juce::uint32 pictureBoxColour = 0xff808080;
inline constexpr juce::uint32 textColour = Palette::caption;
inline constexpr juce::uint32 accentColour = Palette::accent;
inline constexpr juce::uint32 selectedRowColour = Palette::tab;
inline constexpr juce::uint32 cellLineColour = Palette::buttonOff;
inline constexpr juce::uint32 tableBackground = 0xff2a2a2a;
inline constexpr juce::uint32 outlineColour = Palette::outline;
inline constexpr juce::uint32 refusedTextColour = 0xffff5a5a;
inline constexpr int pictureX = 325, pictureY = 15;

// The size the page is laid out for.
inline constexpr int pageWidth = 600;
inline constexpr int pageHeight = 335;
} // namespace connectPageLayout
