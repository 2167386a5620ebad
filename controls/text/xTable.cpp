// A table list driven by two parameters (see xTable.h).
#include "controls/text/xTable.h"

#include "controls/look/Palette.h"

xTable::xTable() : juce::Component ("xTable")
{
    addAndMakeVisible (list);
    list.setMultipleSelectionEnabled (false);
    list.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::outline));
    list.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xff2a2a2a));
    list.setColour (juce::ListBox::textColourId, juce::Colour (Palette::caption));
    list.setOutlineThickness (1);
    list.setHeaderHeight (0);
}

xTable::~xTable()
{
    // The list no longer calls back into this table, as its model, while the table's members are
    // being destroyed.
    list.setModel (nullptr);
}

int xTable::getNumRows()
{
    const auto* p = rowCountBinding.getParam();
    // A missing parameter or a negative count gives no rows: a value of -3 shows an empty table.
    return p != nullptr ? std::max (0, p->getValue()) : 0;
}

bool xTable::isHighlighted (int row) const
{
    // An owner's highlight function takes over even when a selection parameter is bound.
    if (highlight)
        return highlight() == row;
    const auto* p = selectionBinding.getParam();
    return p != nullptr && p->getValue() == row;
}

void xTable::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    g.fillAll (juce::Colour (isHighlighted (row) ? Palette::accent : Palette::tab));
    // A selected row also gets accent lines one pixel inside its top and bottom: at height 20, at
    // y 1 and y 19.
    if (! selected)
        return;
    g.setColour (juce::Colour (Palette::accent));
    g.drawLine (0.0f, 1.0f, (float) width, 1.0f);
    g.drawLine (0.0f, (float) height - 1.0f, (float) width, (float) height - 1.0f);
}

void xTable::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    const bool highlighted = isHighlighted (row);
    // Highlighted rows sit on the accent fill, so their text takes other colours than
    // unhighlighted rows.
    const juce::uint32 colour = highlighted ? (selected ? 0xfffffaf8u : Palette::panel) : (selected ? Palette::accent : Palette::caption);
    g.setColour (juce::Colour (colour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    const auto text = cellText ? cellText (row, column) : juce::String();
    // Column 2 is left-aligned, the others centred, with 2 pixels free each side: width 100 leaves
    // 96.
    g.drawText (text, 2, 0, width - 4, height, column == 2 ? juce::Justification::centredLeft : juce::Justification::centred, true);
    g.setColour (juce::Colour (Palette::buttonOff));
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
}

void xTable::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A drag that ends on a row is not a choice.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    list.selectRow (row, false, true);
    currentRow = row;
    // With a handler the selection parameter is not written; the highlight moves only when the
    // owner's state or the parameter changes.
    if (rowClicked)
        rowClicked (row);
    else
        selectionBinding.write (row);
}

void xTable::cellDoubleClicked (int row, int column, const juce::MouseEvent& e)
{
    cellClicked (row, column, e);
}

void xTable::selectRow (int row)
{
    // Passing true keeps selectRow from scrolling; the explicit scroll below does it.
    list.selectRow (row, true, true);
    currentRow = row;
    list.scrollToEnsureRowIsOnscreen (row);
}

void xTable::refresh()
{
    // Re-reads getNumRows, so a changed row count appears here.
    list.updateContent();
    list.repaint();
}

void xTable::resized()
{
    list.setBounds (getLocalBounds());
    refresh();
}
