// What the channel section asks of the program around it: the console sends and meter
// subscriptions of a tab change, the name and colour selector the console asks for, and the
// focus of the main-section toggle. The main content component fills it in; the defaults
// reach the link (which sends nothing offline) and open nothing.
#pragma once

class Cparam;

namespace juce
{
class Component;
}

class ChannelSectionActions
{
public:
    virtual ~ChannelSectionActions() = default;

    /** Subscribes meter bank 0..16 again (the banks that follow the selected strip re-aim). */
    virtual void subscribeMeterBank (int bank);

    /** Sends a console-state parameter ("/-stat/...") at once; the queue never sends those. */
    virtual void sendNodeNow (Cparam& param);

    /** The name and colour selector of strip 0..71, pointing at `anchor`. */
    virtual void openNameSelector (juce::Component& /*anchor*/, int /*strip*/) {}

    /** Brings the main-section toggle to the front with keyboard focus. */
    virtual void focusMainSectionToggle() {}
};
