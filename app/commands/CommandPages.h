// What the keyboard commands and the tool windows ask of pages that later steps build: the
// channel section's tabs and effect pages and the fader section's stepping. The main content
// component installs the real pages as they come; until then tabs stay at the mixer page,
// stepping does nothing and an effect window opens with an empty page.
#pragma once

class CommandPages
{
public:
    virtual ~CommandPages() = default;

    static constexpr int channelTabs = 10; // "Mixer" .. "FX5 - 8"

    /** The channel section's current tab (0 the mixer page .. 9 "FX5 - 8"). */
    virtual int currentChannelTab() { return 0; }
    virtual int channelTabCount() { return channelTabs; }
    /** Selects a tab (with change notification). */
    virtual void selectChannelTab (int tab) { (void) tab; }
    /** The next or previous strip of the active bank becomes the selected channel. */
    virtual void stepSelectedChannel (int step) { (void) step; }
    /** Opens or raises the effect window of slot 0..7 through the channel section's effect
        page; false while there is no such page (the window then opens without an editor). */
    virtual bool openEffectEditor (int slot, bool rebuild)
    {
        (void) slot;
        (void) rebuild;
        return false;
    }
};
