/*
 * Lists one slot's effect types as a two-column table, with the rack picture on the left and the
 * long name on the right. The row count is the type parameter's step count. Each cell is drawn
 * from fxUnitTypeAt for that slot and row. The constructor selects the current type when it is in
 * range. A click writes the row number into the unit's type, and a double click also dismisses any
 * enclosing call-out box.
 */
#include "effects/Cfxrackselect.h"

#include "controls/images/BuiltinImages.h"
#include "controls/look/Palette.h"
#include "model/fx/Cfxunit.h"

namespace
{
constexpr int pictureColumn = 1, nameColumn = 2;
constexpr juce::uint32 background = Palette::panel, outline = Palette::tab, textColour = 0xfffffaf8, selection = Palette::accent;
} // namespace

Cfxrackselect::Cfxrackselect (Cfxunit& fxUnit) : unit (fxUnit)
{
    addAndMakeVisible (list);
    auto& header = list.getHeader();
    // Minimum, maximum and initial widths are equal, so the columns stay fixed at 240 + 184
    // pixels.
    header.addColumn ("Effect", pictureColumn, 240, 240, 240, juce::TableHeaderComponent::visible);
    header.addColumn ("Name", nameColumn, 184, 184, 184, juce::TableHeaderComponent::visible);
    // A header height of 0 hides the column titles.
    list.setHeaderHeight (0);
    list.setColour (juce::ListBox::outlineColourId, juce::Colour (outline));
    list.setOutlineThickness (2);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colour (background));
    list.setColour (juce::ListBox::textColourId, juce::Colour (textColour));
    list.setMultipleSelectionEnabled (false);
    list.setRowHeight (rowHeight);
    // One vertical scroll step moves exactly one row.
    list.getViewport()->setSingleStepSizes (20, rowHeight);
    list.updateContent();
    setSize (selectorWidth, selectorHeight);

    // A value the unit's list does not hold selects nothing.
    const int current = unit.type->getValue();
    if (current >= 0 && current < getNumRows())
        list.selectRow (current);
    setAlwaysOnTop (true);
}

// The model is cleared in the destructor body, before the list member is destroyed, so the list
// stops calling back into this object.
Cfxrackselect::~Cfxrackselect() { list.setModel (nullptr); }

void Cfxrackselect::paint (juce::Graphics& g) { g.fillAll (juce::Colour (background)); }

void Cfxrackselect::resized() { list.setBounds (getLocalBounds().reduced (2)); }

int Cfxrackselect::getNumRows() { return unit.type->stepCount(); }

// Only the selected row gets a 2-pixel outline; the other rows show the list background.
void Cfxrackselect::paintRowBackground (juce::Graphics& g, int, int width, int height, bool selected)
{
    if (! selected)
        return;
    g.setColour (juce::Colour (selection));
    g.drawRect (0, 0, width, height, 2);
}

void Cfxrackselect::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    // A row with no type (negative) is left blank.
    const int type = fxUnitTypeAt (unit.getSlot(), row);
    if (type < 0)
        return;
    if (columnId == pictureColumn)
    {
        drawEffectRackTile (g, type, { 1, 1 });
        if (selected)
        {
            g.setColour (juce::Colour (selection));
            // The selection outline is drawn over the tile, which starts at (1, 1).
            g.drawRect (0, 0, 244, 68, 2);
        }
        return;
    }
    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
    // The name is inset by 6 pixels, clipped to at most 178 x 30, and ellipsised when it is too
    // long.
    g.drawText (FxLongNames[type], 6, 6, juce::jmin (178, width - 6), juce::jmin (30, height - 6),
                juce::Justification::centredLeft, true);
}

void Cfxrackselect::cellClicked (int row, int, const juce::MouseEvent&)
{
    // Rows outside the list are ignored, so only values the type parameter can hold are written.
    if (row >= 0 && row < getNumRows())
        unit.type->setValue (row);
}

void Cfxrackselect::cellDoubleClicked (int row, int columnId, const juce::MouseEvent& event)
{
    cellClicked (row, columnId, event);
    // Closes the call-out box the selector sits in (in an effect window there is none).
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
