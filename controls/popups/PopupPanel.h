// What every selection pop-up shares: a panel on the near-black background whose buttons each
// run their own choice, floats in a call-out box pointing at the clicked component, and closes
// that box when a click completes the choice. A click outside the box closes it unchanged, as
// Escape does and a window of the program's moved beneath it.
// The program owns every box it opens and closes them all before the model goes.
//
// The program, not the framework's modal manager, owns the boxes so it can end them in order: a
// dismissed box goes when the message loop next runs, and closeAllPopups deletes every open one
// at once (the main content component calls it before anything a panel shows goes, the main
// window before the command manager). A click that completes a choice calls dismiss() last; one
// that goes on to a file chooser or a question hands that to dismissThen, which opens it once
// the box is gone: a box that went while the chooser was up took the keyboard from it, and the
// chooser's name box ignored the user's first click. A panel reads the model when laid out and writes on
// clicks, nothing on opening; what it does as its box closes goes in popupClosing (the model still
// exists), never in its destructor. Windows it opens are asked of PageActions by id.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class PopupPanel : public juce::Component
{
public:
    PopupPanel();

    void paint (juce::Graphics&) override;

    /** The box is closing, by a choice, a click outside or the program's end; the model
        still exists. The destructor that follows must not touch the model. */
    virtual void popupClosing() {}

protected:
    /** Closes the call-out box around the panel (which deletes the panel later, once the
        message loop runs): call it last. */
    void dismiss();

    /** The same, then `afterClosing` runs once the box and the panel are gone (never when the
        program closes every box at its end): it must hold nothing of the panel's. */
    void dismissThen (std::function<void()> afterClosing);

    /** Adds a button as a visible child whose click runs `clicked`. */
    template <typename ButtonType>
    ButtonType& addButton (std::vector<std::unique_ptr<ButtonType>>& owner, std::unique_ptr<ButtonType> button,
                           std::function<void()> clicked)
    {
        auto& b = *button;
        addAndMakeVisible (b);
        b.onClick = std::move (clicked);
        owner.push_back (std::move (button));
        return b;
    }
};

/** Opens `panel` (a PopupPanel or any component, such as the key-map editor) in a call-out
    box on the desktop pointing at `clicked`. The box is the program's: it goes when it is
    dismissed, or at closeAllPopups. */
void launchPopup (std::unique_ptr<juce::Component> panel, juce::Component& clicked);

/** Closes and deletes every box launchPopup opened, at once (each panel hears
    popupClosing first). The program calls it before it deletes what the panels show. */
void closeAllPopups();

/** How many boxes launchPopup opened are open now. */
int openPopupCount();
