#include "effects/CEffectComponent.h"

#include "controls/look/Palette.h"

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
    left.setBounds (2, 0, 50, 240);
    right.setBounds (getWidth() - 46, 0, 44, 240);
    if (editor != nullptr)
        editor->setBounds (50, 4, 758, 238);
}

void CEffectComponent::parentHierarchyChanged() { followShowing(); }
void CEffectComponent::visibilityChanged() { followShowing(); }

void CEffectComponent::followShowing()
{
    if (isShowing())
    {
        if (! ticks)
            ticks.emplace();
    }
    else
    {
        ticks.reset();
    }
}
