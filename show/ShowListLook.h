// The look every list of the show pages shares: fixed columns under a 24-pixel header, 20-pixel
// rows on a dark list, the show's current entry filled blue, a marked one grey, the selected one
// dark between two blue lines, and each cell's text inset by 2 with a line along its right and
// bottom edge.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/look/Palette.h"

class xTextbox;

#include <span>

/** A show page's name editor: the page editors' look, the names' characters up to
    `maxLength`, inset by 4, no unit. */
void styleNameEditor (xTextbox& editor, int maxLength);

struct ListColumn
{
    int id;
    const char* header;
    int width;
};

/** Columns, colours, header and row heights of a show list. */
void setUpShowList (juce::TableListBox& list, std::span<const ListColumn> columns);

/** What a row is besides selected. */
struct RowMarks
{
    bool current = false; // the show's current entry
    bool marked = false;  // marked for deleting or exporting several at once
};

void paintShowRow (juce::Graphics& g, int width, int height, bool selected, RowMarks marks);
void paintShowCell (juce::Graphics& g, const juce::String& text, int width, int height, bool selected, RowMarks marks,
                    juce::Justification justification = juce::Justification::centredLeft);
/** The cell's right and bottom lines alone (a cell that draws a picture). */
void paintShowCellLines (juce::Graphics& g, int width, int height);

namespace showLook
{
inline constexpr juce::uint32 panel = Palette::panel;
inline constexpr juce::uint32 text = Palette::caption;
inline constexpr juce::uint32 accent = Palette::accent;
inline constexpr juce::uint32 editorOutline = Palette::outline;
/** What the in-place name editors take (the console's names). */
inline constexpr const char* nameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-,!#$%&'()*+[]?";
} // namespace showLook
