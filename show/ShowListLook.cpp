/*
 * Sets up and paints the lists on the show pages. setUpShowList fixes each column at one width and
 * sets the header and row heights, the outline and the colours. For each row, paintShowRow fills
 * the background from the row's marks and selection. paintShowCell then draws the cell's text in a
 * colour that contrasts with that fill, and adds the cell's grid lines.
 */
#include "show/ShowListLook.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/text/EditorStyle.h"

namespace
{
constexpr int headerHeight = 24;
constexpr int rowHeight = 20;
constexpr juce::uint32 listBackground = 0xff2a2a2a;
constexpr juce::uint32 selectedFill = Palette::tab;
constexpr juce::uint32 markedFill = 0xff808080;
constexpr juce::uint32 cellLine = Palette::buttonOff;
constexpr juce::uint32 darkText = Palette::panel;
} // namespace

void setUpShowList (juce::TableListBox& list, std::span<const ListColumn> columns)
{
    auto& header = list.getHeader();
    header.removeAllColumns();
    // The width is passed as the initial, minimum and maximum size, so no column can be resized.
    for (const auto& column : columns)
        header.addColumn (column.header, column.id, column.width, column.width, column.width, juce::TableHeaderComponent::visible);
    header.setColour (juce::TableHeaderComponent::textColourId, juce::Colour (showLook::text));
    header.setColour (juce::TableHeaderComponent::backgroundColourId, juce::Colours::transparentBlack);
    list.setHeaderHeight (headerHeight);
    list.setRowHeight (rowHeight);
    list.setOutlineThickness (1);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colour (listBackground));
    list.setColour (juce::ListBox::outlineColourId, juce::Colour (showLook::editorOutline));
    list.setColour (juce::ListBox::textColourId, juce::Colour (showLook::text));
}

void paintShowRow (juce::Graphics& g, int width, int height, bool selected, RowMarks marks)
{
    // The marks outrank selection in this order: current first, then marked. A selected row that
    // is also current gets only the blue fill, with no selection lines.
    if (marks.current)
    {
        g.fillAll (juce::Colour (showLook::accent));
        return;
    }
    if (marks.marked)
    {
        g.fillAll (juce::Colour (markedFill));
        return;
    }
    if (! selected)
        return;
    g.fillAll (juce::Colour (selectedFill));
    g.setColour (juce::Colour (showLook::accent));
    // Both accent lines sit one pixel inside the row's top and bottom edges. For example, at
    // height 20 they are drawn at y = 1 and y = 19.
    g.drawLine (0.0f, 1.0f, (float) width, 1.0f);
    g.drawLine (0.0f, (float) height - 1.0f, (float) width, (float) height - 1.0f);
}

void paintShowCellLines (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colour (cellLine));
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
}

void paintShowCell (juce::Graphics& g, const juce::String& text, int width, int height, bool selected, RowMarks marks,
                    juce::Justification justification)
{
    // On a blue or grey fill the selected row's text turns dark; elsewhere it is blue.
    const auto colour = ! selected ? showLook::text : (marks.current || marks.marked) ? darkText : showLook::accent;
    g.setColour (juce::Colour (colour));
    g.setFont (uiFont (14.0f));
    g.drawText (text, 2, 0, width - 4, height, justification, true);
    paintShowCellLines (g, width, height);
}

void styleNameEditor (xTextbox& editor, int maxLength)
{
    styleEditor (editor);
    editor.setIndents (4, 4);
    editor.setInputRestrictions (maxLength, showLook::nameCharacters);
    editor.showUnit = false;
}
