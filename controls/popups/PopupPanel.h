// What every selection pop-up shares: a panel on the near-black background that listens to
// all its buttons, floats in a call-out box pointing at the clicked component, and closes
// that box when a click completes the choice. A click outside the box closes it unchanged.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class PopupPanel : public juce::Component,
                   public juce::Button::Listener
{
public:
    PopupPanel();

    void paint (juce::Graphics&) override;

protected:
    /** Closes the call-out box around the panel (which deletes the panel): call it last. */
    void dismiss();

    /** Adds a button as a visible child that reports its clicks here. */
    template <typename ButtonType>
    ButtonType& addButton (std::vector<std::unique_ptr<ButtonType>>& owner, std::unique_ptr<ButtonType> button)
    {
        auto& b = *button;
        addAndMakeVisible (b);
        b.addListener (this);
        owner.push_back (std::move (button));
        return b;
    }
};

/** Opens `panel` in a call-out box on the desktop pointing at `clicked`; the box owns it. */
void launchPopup (std::unique_ptr<juce::Component> panel, juce::Component& clicked);
