/*
 * Lays out an effect window's content from one row table: the compact box and the editor sit at
 * fixed places from the left, and the full box is placed against the right edge. The constructor
 * adds the children it is given, and the destructor removes them again without deleting them.
 * followShowing keeps one tick demand alive only while the component is showing.
 */
#include "effects/CEffectComponent.h"

#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "effects/CEffectContent.h"
#include "effects/Cfxinfobox.h"

namespace
{
using K = ControlKind;
using Box = Cfxinfobox;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id            text     bounds
    { K::component, "compactBox", nullptr, { 2, 0, Box::compactWidth, Box::boxHeight } },
    { K::component, "editor",     nullptr, { 50, 4, CEffectContent::editorWidth, CEffectContent::editorHeight } },
    // Inside the right frame; it keeps to the right edge (resized).
    { K::component, "fullBox",    nullptr, { CEffectComponent::contentWidth - 2 - Box::fullWidth, 0, Box::fullWidth, Box::boxHeight } },
};
// clang-format on
} // namespace

std::span<const ControlRow> CEffectComponent::rows() { return rowTable; }

CEffectComponent::CEffectComponent (int fxSlot, juce::Component* shownEditor, juce::Component& leftBox, juce::Component& rightBox)
    : slot (fxSlot), editor (shownEditor), left (leftBox), right (rightBox)
{
    if (editor != nullptr)
        addAndMakeVisible (*editor);
    addAndMakeVisible (left);
    addAndMakeVisible (right);
    setSize (contentWidth, contentHeight);
}

CEffectComponent::~CEffectComponent()
{
    if (editor != nullptr)
        removeChildComponent (editor);
    removeChildComponent (&left);
    removeChildComponent (&right);
}

void CEffectComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::tab));
    g.setColour (juce::Colour (Palette::windowFrame));
    g.drawRect (getLocalBounds(), 2);
}

void CEffectComponent::resized()
{
    placeParts (rowTable, { { "compactBox", &left }, { "editor", editor } });
    // The full box's row is shifted by the width beyond contentWidth. At the default size the
    // shift is zero; a window 100 pixels wider moves the box 100 pixels to the right.
    placeParts (rowTable, { { "fullBox", &right } }, { getWidth() - contentWidth, 0 });
}

void CEffectComponent::followShowing (bool showing)
{
    if (showing)
    {
        // Emplacing only when empty keeps a single demand across repeated showing calls, and reset
        // drops it when the component is hidden.
        if (! ticks)
            ticks.emplace();
    }
    else
    {
        ticks.reset();
    }
}
