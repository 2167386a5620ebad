// The pages the commands reach on the desk: the channel section's tabs and the fader
// section's stepping. Either may be missing (no model): its commands then do nothing.
#pragma once

#include "app/commands/CommandPages.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"

class DeskCommandPages : public CommandPages
{
public:
    DeskCommandPages (ChannelSection* channel, FaderSection* fader) : channelSection (channel), faderSection (fader) {}

    int currentChannelTab() override { return channelSection != nullptr ? channelSection->getCurrentTab() : 0; }

    void selectChannelTab (int tab) override
    {
        if (channelSection != nullptr)
            channelSection->selectTab (tab);
    }

    void stepSelectedChannel (int step) override
    {
        if (faderSection != nullptr)
            faderSection->stepSelectedChannel (step);
    }

private:
    ChannelSection* channelSection;
    FaderSection* faderSection;
};
