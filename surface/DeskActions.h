// What the desk's strips ask of the program around them: the channel section's pages, the
// name and colour selector, the meter subscriptions. The main content component fills it in;
// the defaults open nothing, and subscribe through the link (which does nothing offline).
#pragma once

namespace juce
{
class Component;
}

class DeskActions
{
public:
    virtual ~DeskActions() = default;

    /** The channel section shows tab `tab` (2 configuration, 3 gate, 4 dynamics, 5 equaliser). */
    virtual void showChannelPage (int /*tab*/) {}

    /** The name and colour selector for the strip (0..79), pointing at `plate`. */
    virtual void openNameSelector (juce::Component& /*plate*/, int /*strip*/) {}

    /** The scribble icon choice of the selected strip, pointing at `plate`. */
    virtual void openIconSelector (juce::Component& /*plate*/, int /*strip*/) {}

    /** Subscribes meter bank `bank` (0..16). */
    virtual void subscribeMeterBank (int bank);
};
