// The shared frame of the selection pop-ups and the boxes they open in (see PopupPanel.h).
#include "controls/popups/PopupPanel.h"

#include "controls/look/Palette.h"
#include "controls/windowsystem/WindowSystemRepairs.h"

#include <algorithm>
#include <utility>

namespace
{
/** The framework's call-out box, closed for what the user does. The framework also ends a
    pop-up whenever a window beneath it, or the window manager's frame around one, hears of its
    place, taking that for a drag of the window's title bar; a window manager also tells a window
    its place where it moves nothing, and on a loaded machine seconds after the box opened, so the
    box closed under the user's hands (the key-mapping editor as the user chose a row). Such a
    notice closes the box only once a window of the program's moved or changed its size; a click
    outside and Escape close it as ever. */
class CallOut : public juce::CallOutBox
{
public:
    CallOut (juce::Component& content, juce::Rectangle<int> area) : juce::CallOutBox (content, area, nullptr)
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window != this)
                places.push_back ({ window, window->getScreenBounds() });
    }

    void inputAttemptWhenModal() override
    {
        const bool click = juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
        const bool moved = std::any_of (places.begin(), places.end(), [] (const auto& place) {
            return place.first != nullptr && place.first->getScreenBounds() != place.second;
        });
        if (click || moved)
            juce::CallOutBox::inputAttemptWhenModal();
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        if (! key.isKeyCode (juce::KeyPress::escapeKey))
            return juce::CallOutBox::keyPressed (key);
        juce::CallOutBox::inputAttemptWhenModal();
        return true;
    }

private:
    /** The program's windows on the screen as the box opened, and where they were. */
    std::vector<std::pair<juce::Component::SafePointer<juce::Component>, juce::Rectangle<int>>> places;
};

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
          box (*content, clicked.getScreenBounds())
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
    CallOut box; // goes before the content it shows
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
