// Every slider and knob of every page, dragged as the user drags it: each one the program shows
// bound to a parameter and enabled, on each page of the main window, of every tool window and
// of every effect editor, must move its parameter when the mouse pressed at its middle moves the
// way the control goes (along a horizontal slider, up a vertical one, up a knob), and move it
// that way. This is what catches a control that looks right but is dead to the mouse: a slider
// laid out across its own direction, a drag mode that hardly moves under a hand's small steps,
// a control under another (its own value bubble included).
#include "controls/sliders/ParamSlider.h"
#include "controls/sliders/mFader.h"
#include "tests/app/EveryPageShown.h"
#include "tests/support/LoopbackAddresses.h"

#include <set>
#include <tuple>

namespace
{
using Style = juce::Slider::SliderStyle;

/** Which way the mouse moves a slider of each style up; a style missing here is reported. */
struct DragWay
{
    Style style;
    juce::Point<int> up;
};
const DragWay dragWays[] = {
    { Style::LinearHorizontal, { 1, 0 } },
    { Style::LinearBar, { 1, 0 } },
    { Style::TwoValueHorizontal, { 1, 0 } },
    { Style::ThreeValueHorizontal, { 1, 0 } },
    { Style::LinearVertical, { 0, -1 } },
    { Style::LinearBarVertical, { 0, -1 } },
    { Style::TwoValueVertical, { 0, -1 } },
    { Style::ThreeValueVertical, { 0, -1 } },
    { Style::RotaryHorizontalDrag, { 1, 0 } },
    { Style::RotaryVerticalDrag, { 0, -1 } },
    { Style::RotaryHorizontalVerticalDrag, { 0, -1 } },
};

/** Far enough to move a two-step parameter by the framework's drag extent (250 pixels for the
    whole range), in moves of a few pixels as a hand makes them. */
constexpr int dragDistance = 150, dragMoves = 50;

const DragWay* wayOf (const juce::Slider& s)
{
    for (const auto& way : dragWays)
        if (way.style == s.getSliderStyle())
            return &way;
    return nullptr;
}

/** The parameter a slider writes: its own binding's, or its strip fader's for that slider. */
Cparam* paramOf (juce::Slider& s)
{
    if (auto* slider = dynamic_cast<ParamSlider*> (&s))
        return slider->getParam();
    if (auto* fader = dynamic_cast<mFader*> (s.getParentComponent()))
        return (&s == &fader->getMainSlider() ? fader->getBinding() : fader->getAutoBinding()).getParam();
    return nullptr;
}

/** True when `c`'s middle lies inside each component that holds it: not scrolled out of a
    viewport or cut off by a parent, so the user can point at it. */
bool middleOnScreen (const juce::Component& c)
{
    auto p = c.getLocalBounds().getCentre();
    for (auto* at = &c; at != nullptr; at = at->getParentComponent())
    {
        if (! at->getLocalBounds().contains (p))
            return false;
        p = at->getBoundsInParent().getPosition() + p;
    }
    return true;
}

void collectSliders (juce::Component& c, std::vector<juce::Slider*>& sliders)
{
    if (auto* s = dynamic_cast<juce::Slider*> (&c))
        sliders.push_back (s);
    for (auto* child : c.getChildren())
        collectSliders (*child, sliders);
}

class EveryControlDrags : public EveryPageShown
{
protected:
    /** Every slider with a parameter that the user can reach now under `shown`, dragged. */
    void dragEach (juce::Component& shown, const juce::String& view)
    {
        std::vector<juce::Slider*> sliders;
        collectSliders (shown, sliders);
        for (auto* s : sliders)
        {
            auto* p = paramOf (*s);
            if (p == nullptr || ! s->isShowing() || ! middleOnScreen (*s) || ! s->isEnabled() || s->getMaximum() <= s->getMinimum())
                continue;
            // The main window shows its desk and main section with every tab: each once.
            if (&shown == &content() && ! draggedInMain.insert ({ s, p, s->getScreenX(), s->getScreenY() }).second)
                continue;
            ++checked;
            if (const auto fault = dragFault (*s, *p); fault.isNotEmpty())
                faults.insert (view + " | " + nameOf (*s) + " (" + p->getPath() + "): " + fault);
        }
        EXPECT_TRUE (settleRecords());
    }

    /** Drags the slider its way from its middle and puts its parameter back; what went wrong. */
    juce::String dragFault (juce::Slider& s, Cparam& p)
    {
        const auto* way = wayOf (s);
        if (way == nullptr)
            return "no way to drag a slider of style " + juce::String ((int) s.getSliderStyle());
        auto* top = s.getTopLevelComponent();
        const auto middle = top->getLocalPoint (&s, s.getLocalBounds().getCentre());
        if (auto* met = top->getComponentAt (middle); met != &s && ! s.isParentOf (met))
            return "the mouse at its middle meets " + (met != nullptr ? nameOf (*met) : juce::String ("nothing"));

        // Up, unless it is at its top already.
        const bool up = s.getValue() < s.getMaximum();
        const auto step = way->up * (up ? 1 : -1) * (dragDistance / dragMoves);
        const int before = p.getValue();
        const double shownBefore = s.getValue();
        time += 1000; // never a double click with the press before
        send (*top, middle, {});
        send (*top, middle, juce::ModifierKeys::leftButtonModifier);
        for (int move = 1; move <= dragMoves; ++move)
            send (*top, middle + step * move, juce::ModifierKeys::leftButtonModifier);
        send (*top, middle + step * dragMoves, {});

        const int after = p.getValue();
        const double shownAfter = s.getValue();
        p.setValue (before);
        const auto drag = "a drag " + (step.x != 0 ? juce::String (step.x > 0 ? "right" : "left") : juce::String (step.y < 0 ? "up" : "down"));
        if (after == before)
            return drag + " leaves it at " + juce::String (before);
        if ((shownAfter > shownBefore) != up)
            return drag + " moves it the wrong way";
        return {};
    }

    void send (juce::Component& top, juce::Point<int> at, juce::ModifierKeys mods)
    {
        juce::ModifierKeys::currentModifiers = mods;
        top.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), mods,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, time += 20);
    }

    int checked = 0;
    std::set<juce::String> faults;
    std::set<std::tuple<juce::Slider*, Cparam*, int, int>> draggedInMain;
    juce::int64 time = juce::Time::currentTimeMillis();
};

TEST_F (EveryControlDrags, EverySliderAndKnobMovesItsParameterWithADragItsOwnWay)
{
    FakeConsole console (loopback::host ("EveryControlDrags.AllPages"));
    showEveryPage (console, [this] (juce::Component& shown, const juce::String& view) { dragEach (shown, view); });
    ASSERT_FALSE (HasFatalFailure());

    std::cout << checked << " sliders and knobs dragged\n";
    EXPECT_GT (checked, 0);
    EXPECT_TRUE (faults.empty()) << faults.size() << " sliders and knobs dead to a drag:\n" << linesOf (faults);
}

} // namespace
