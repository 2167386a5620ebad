// The shared frame of the selection pop-ups and the boxes they open in (see PopupPanel.h).
#include "controls/popups/PopupPanel.h"

#include "controls/look/Palette.h"
#include "controls/windowsystem/WindowSystemRepairs.h"

#include <algorithm>

namespace
{
/** One open box and what it shows. The framework's own launcher would leave both to its
    modal manager, which deletes them only when it next runs, or at the very end of the
    process, long after the model the panel reads is gone. */
class PopupBox : private juce::Timer
{
public:
    PopupBox (std::unique_ptr<juce::Component> panel, juce::Component& clicked)
        : serial (++lastSerial),
          openedFrom (clicked.getTopLevelComponent()),
          content (std::move (panel)),
          box (*content, clicked.getScreenBounds(), nullptr)
    {
        box.setVisible (true);
        startTimer (200);
    }

    ~PopupBox() override
    {
        stopTimer();
        if (auto* panel = dynamic_cast<PopupPanel*> (content.get()))
            panel->popupClosing();
    }

    juce::CallOutBox& getBox() noexcept { return box; }
    bool shows (const juce::Component& panel) const noexcept { return content.get() == &panel; }
    /** Tells boxes apart where an address could be reused. */
    const juce::uint64 serial;
    /** What the panel's choice does once the box is gone. */
    std::function<void()> afterClosing;
    /** The program's window the box was opened from. */
    const juce::Component::SafePointer<juce::Component> openedFrom;

private:
    static inline juce::uint64 lastSerial = 0;

    // A box left open while another program has the focus would float over it. A box the
    // window manager frames, asked over it from elsewhere (a question about the connection),
    // would open hidden beneath it, as the window manager stacks its windows beneath a pop-up:
    // the pop-up closes for it. Its own boxes are pop-ups too, and leave it open.
    void timerCallback() override
    {
        if (! programIsInFront() || aFramedBoxIsAskedOverIt())
            box.dismiss();
    }

    bool aFramedBoxIsAskedOverIt()
    {
        auto* front = juce::Component::getCurrentlyModalComponent();
        if (front == nullptr || front == &box || ! front->isShowing())
            return false;
        auto* peer = front->getPeer();
        if (peer == nullptr || (peer->getStyleFlags() & juce::ComponentPeer::windowIsTemporary) != 0)
            return false;
        auto& modal = *juce::ModalComponentManager::getInstance();
        for (int i = 0; i < modal.getNumModalComponents(); ++i)
            if (modal.getModalComponent (i) == &box)
                return true; // beneath the box in front
        return false;
    }

    std::unique_ptr<juce::Component> content;
    juce::CallOutBox box; // goes before the content it shows
};

std::vector<std::unique_ptr<PopupBox>>& openBoxes()
{
    static std::vector<std::unique_ptr<PopupBox>> boxes;
    return boxes;
}

void closeBox (juce::uint64 serial, bool chosen)
{
    auto& boxes = openBoxes();
    const auto found = std::find_if (boxes.begin(), boxes.end(), [serial] (const auto& b) { return b->serial == serial; });
    if (found == boxes.end())
        return; // closed already, by closeAllPopups
    // Out of the list first: a panel's closing may change the model, whose records must not
    // find the box half gone.
    auto box = std::move (*found);
    boxes.erase (found);
    auto then = chosen ? std::move (box->afterClosing) : nullptr;
    // The keyboard goes back to the window the box was opened from, unless it went on elsewhere
    // (the window or program the user clicked): the X server gives a pop-up's keyboard to the
    // root as it goes, and a window manager may keep it there, or take it to a window of its own.
    const bool inFront = programIsInFront();
    const auto openedFrom = box->openedFrom;
    box = nullptr;
    if (inFront && openedFrom != nullptr)
        giveKeyboardBackTo (*openedFrom.getComponent());
    if (then)
        then();
}
} // namespace

PopupPanel::PopupPanel() { setAlwaysOnTop (true); }

void PopupPanel::paint (juce::Graphics& g) { g.fillAll (juce::Colour (Palette::panel)); }

void PopupPanel::dismiss()
{
    if (auto* box = getParentComponent())
        box->exitModalState (0);
}

void PopupPanel::dismissThen (std::function<void()> afterClosing)
{
    for (auto& box : openBoxes())
        if (box->shows (*this))
            box->afterClosing = std::move (afterClosing);
    dismiss();
}

void launchPopup (std::unique_ptr<juce::Component> panel, juce::Component& clicked)
{
    if (panel == nullptr)
        return;
    auto& boxes = openBoxes();
    boxes.push_back (std::make_unique<PopupBox> (std::move (panel), clicked));
    const auto opened = boxes.back()->serial;
    // The modal manager calls back once the box has left its modal state; a box that
    // closeAllPopups deleted before then is no longer in the list, and the call does nothing.
    boxes.back()->getBox().enterModalState (true, juce::ModalCallbackFunction::create ([opened] (int) { closeBox (opened, true); }),
                                            false);
}

void closeAllPopups()
{
    auto& boxes = openBoxes();
    while (! boxes.empty())
        closeBox (boxes.back()->serial, false);
}

int openPopupCount() { return (int) openBoxes().size(); }
