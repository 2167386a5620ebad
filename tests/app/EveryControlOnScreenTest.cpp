// Every page of the program shown, control by control: each tab of the channel section in the
// main window, every tool window with each tab of its module, and the effect window of every
// effect type that has an editor, on each of its pages. Each control a page binds or places
// from its table must be on screen, inside its page and the first thing the mouse meets at its
// middle, unless the page names the rule that keeps it off screen (Page::hidingRule). This is
// what catches a control that was placed and bound but never added, or one put under another.
#include "tests/app/EveryPageShown.h"
#include "tests/support/LoopbackAddresses.h"

#include <map>
#include <set>

namespace
{
bool takesMouseAt (const juce::Component& c, juce::Point<int> p)
{
    bool self = false, children = false;
    c.getInterceptsMouseClicks (self, children);
    return self && const_cast<juce::Component&> (c).hitTest (p.x, p.y);
}

/** What the user meets at `p` (in `c`'s coordinates) on the way down to `target`: the target,
    or the top-most component above it there that hides it. A component that paints itself
    opaque hides anything; one that takes the mouse hides a control that takes it too (a click
    would land there), not a display seen through it (a scale beside a fader's track, a digit
    display under the transparent knob that drags it). Null when nothing there is either. */
const juce::Component* firstMet (const juce::Component& c, juce::Point<int> p, const juce::Component& target, bool targetTakesMouse)
{
    for (int i = c.getNumChildComponents(); --i >= 0;)
    {
        auto& child = *c.getChildComponent (i);
        if (! child.isVisible() || ! child.getBounds().contains (p))
            continue;
        if (&child == &target)
            return &target;
        const auto local = p - child.getPosition();
        if (auto* met = firstMet (child, local, target, targetTakesMouse))
            return met;
        if (child.isOpaque() || (targetTakesMouse && takesMouseAt (child, local)))
            return &child;
    }
    return nullptr;
}

class EveryControlOnScreen : public EveryPageShown
{
protected:
    /** Every page in the tree under `root` (the root too), checked as the user sees it now. */
    void checkShown (juce::Component& root, const juce::String& view)
    {
        forEachPage (root, [&] (Page& page) { checkPage (page, view); });
    }

    void checkPage (Page& page, const juce::String& view)
    {
        for (auto* c : controlsOf (page))
        {
            const auto where = view + " | " + pageName (page) + " | " + nameOf (*c);
            if (const char* rule = page.hidingRule (*c))
            {
                hidden[rule].insert (where);
                continue;
            }
            ++checked;
            if (const auto fault = faultOf (page, *c); fault.isNotEmpty())
                faults.insert (where + ": " + fault);
        }
    }

    static juce::String faultOf (Page& page, juce::Component& c)
    {
        if (! c.isShowing())
            return "not on screen";
        const auto area = page.getLocalArea (&c, c.getLocalBounds());
        if (! page.getLocalBounds().contains (area))
            return "outside its page " + page.getLocalBounds().toString() + " at " + area.toString();
        auto* top = c.getTopLevelComponent();
        const auto centre = top->getLocalPoint (&c, c.getLocalBounds().getCentre());
        bool self = false, children = false;
        c.getInterceptsMouseClicks (self, children);
        const auto* met = firstMet (*top, centre, c, self || children);
        if (met != &c)
            return "covered by " + (met != nullptr ? nameOf (*met) : juce::String ("nothing it is under"));
        return {};
    }

    int checked = 0;
    std::set<juce::String> faults;
    std::map<juce::String, std::set<juce::String>> hidden;
};

TEST_F (EveryControlOnScreen, EveryPageShowsEachControlItBindsOrPlacesUnlessARuleHidesIt)
{
    FakeConsole console (loopback::host ("EveryControlOnScreen.AllPages"));
    showEveryPage (console, [this] (juce::Component& shown, const juce::String& view) { checkShown (shown, view); });
    ASSERT_FALSE (HasFatalFailure());

    std::cout << checked << " controls checked on screen\n";
    for (const auto& [rule, controls] : hidden)
        std::cout << controls.size() << " controls hidden on purpose: " << rule << "\n";
    EXPECT_TRUE (faults.empty()) << faults.size() << " controls off screen:\n" << linesOf (faults);
}

} // namespace
