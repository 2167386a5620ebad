// The strip mover (see MousePad.h).
#include "surface/MousePad.h"

#include "controls/look/Palette.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"

#include <algorithm>

namespace
{
constexpr int emptyColumn = 80;
constexpr juce::uint32 wash = 0x6f747678;
constexpr juce::uint32 dropMark = 0xffff0000;
} // namespace

MousePad::MousePad (Cuserbank& editedBank, Cparam& sortingFlag) : bank (editedBank), sorting (sortingFlag)
{
    setName ("MousePad");
    setOpaque (false);
    setViewportIgnoreDragFlag (true); // a drag here moves a column, never the desk's view
}

MousePad::~MousePad()
{
    sorting.setValue (0);
}

int MousePad::columnAt (int x) noexcept
{
    // Integer division truncates toward zero: the 46 pixels left of the first column still
    // name it; further left there is no column, not a negative one.
    return x > -columnWidth ? x / columnWidth : -1;
}

bool MousePad::moveEntry (Cuserbank& b, int from, int to)
{
    const int count = std::clamp (b.count->getValue(), 0, userBankEntryCount);
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return false;

    const int moved = b.channel[from]->getValue();
    if (from < to)
        for (int i = from; i < to; ++i)
            b.channel[i]->setValue (b.channel[i + 1]->getValue());
    else
        for (int i = from; i > to; --i)
            b.channel[i]->setValue (b.channel[i - 1]->getValue());
    b.channel[to]->setValue (moved);

    // An empty column moved to the end is dropped from the list.
    if (b.channel[count - 1]->getValue() == emptyColumn)
    {
        b.channel[count - 1]->setValue (0);
        b.count->stepBy (-1);
    }
    return true;
}

void MousePad::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.getPosition().x;
    source = columnAt (pressX);
    target = -1;
    repaint();
}

void MousePad::mouseDrag (const juce::MouseEvent& e)
{
    if (source < 0)
        return;
    target = columnAt (pressX + e.getDistanceFromDragStartX());
    repaint();
}

void MousePad::mouseUp (const juce::MouseEvent&)
{
    sorting.setValue (1);
    if (source >= 0 && target >= 0 && moveEntry (bank, source, target))
    {
        setSize (juce::jmax (0, bank.count->getValue()) * columnWidth, getHeight());
        // Whoever shows the bank lays it out again on its count's record.
        bank.count->repostValue();
    }
    source = target = -1;
    repaint();
}

void MousePad::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (wash));
    if (source >= 0)
    {
        g.setColour (juce::Colour (Palette::accent).withAlpha (0.5f));
        g.fillRect (columnWidth * source, 0, columnWidth, getHeight());
    }
    if (target >= 0)
    {
        const int x = columnWidth * target + (source >= 0 && source < target ? columnWidth - 2 : 0);
        g.setColour (juce::Colour (dropMark));
        g.fillRect (x, 0, 2, getHeight());
    }
}
