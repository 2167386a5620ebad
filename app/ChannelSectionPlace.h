// The channel section's place in the program: it owns the section, joins the record fan-out
// in the section's slot (first of all), answers what the section asks of the main content
// component, and until tool windows exist it is what following the console's screen asks to
// select a channel tab. The desk's strips open their channel pages through it.
#pragma once

#include "app/DeskPopups.h"
#include "app/RecordFanOut.h"
#include "app/ToolWindowToggles.h"
#include "surface/ChannelSection.h"
#include "surface/ChannelSectionActions.h"

#include <memory>

class ChannelSectionPlace : public RecordConsumer,
                            public ChannelSectionActions,
                            public ToolWindowToggles
{
public:
    /** `mainSectionToggle` is asked for once the message loop runs (it may not exist yet). */
    ChannelSectionPlace (Croot& console, Clocal& local, std::function<juce::Component*()> mainSectionToggle)
        : toggle (std::move (mainSectionToggle)),
          section (std::make_unique<ChannelSection> (console, local, *this))
    {
    }

    ChannelSection& getSection() noexcept { return *section; }
    /** What the desk asks: a strip's switch or thumbnail opens its channel page here. */
    DeskActions& getDeskActions() noexcept { return deskActions; }

    void update (const ChangeRecord& record) override { section->update (record); }

    void focusMainSectionToggle() override
    {
        if (auto* button = toggle())
            button->toFront (true);
    }

    void selectChannelTab (int tab) override { section->selectTab (tab); }

private:
    struct DeskPages : DeskPopups
    {
        explicit DeskPages (ChannelSectionPlace& p) : place (p) {}
        void showChannelPage (int tab) override { place.selectChannelTab (tab); }
        ChannelSectionPlace& place;
    };

    std::function<juce::Component*()> toggle;
    std::unique_ptr<ChannelSection> section;
    DeskPages deskActions { *this };
};
