// The channel pages in their section on the program's trees: the section built with the
// program's own tab table, a recorder of what the pages ask of the program, and the "record
// comes back" step that also notes every record the trees posted (so a test can tell an edit
// the page wrote from a change that only came from the console).
#pragma once

#include "tests/surface/ChannelSectionFixture.h"

#include <vector>

class ChannelPageFixture : public ChannelSectionFixture
{
protected:
    ChannelPageFixture() { tabs = channelTabs; }

    template <typename Page>
    Page& pageOf (int tab)
    {
        return dynamic_cast<Page&> (channelSection().getPage (tab));
    }

    /** Settles as the section fixture does, runs the pages' reactions, and notes every record
        that was posted on the way. */
    void settleNoting()
    {
        channelSection();
        for (int round = 0; round < 100; ++round)
        {
            section->getTabs().getTabbedButtonBar().dispatchPendingMessages();
            const int delivered = deliver ([this] (const ChangeRecord& r)
            {
                posted.push_back (r);
                section->update (asShown (r));
            });
            for (int tab = 0; tab < ChannelTab::count; ++tab)
                runReactions (section->getPage (tab));
            if (delivered == 0)
                return;
        }
        ADD_FAILURE() << "records keep coming";
    }

    /** Runs the pending reactions of a page and of the pages inside it. */
    static void runReactions (juce::Component& c)
    {
        if (auto* page = dynamic_cast<Page*> (&c))
            page->runPendingReactions();
        for (auto* child : c.getChildren())
            runReactions (*child);
    }

    /** Selects strip `strip` as the console would, and shows tab `tab`. */
    void showStrip (int tab, int strip)
    {
        channelSection();
        selidx().setValueIncoming (strip);
        settleNoting();
        if (section->getCurrentTab() != tab)
        {
            section->selectTab (tab);
            settleNoting();
        }
    }

    /** True when the editor wrote `param` itself (a local record of it was posted). */
    bool wrote (const Cparam& param) const
    {
        for (const auto& r : posted)
            if (r.kind == ChangeLocal && r.pointer == &param)
                return true;
        return false;
    }

    Cparam& stripParam (int strip, const char* path)
    {
        auto* node = console.strips[strip]->findPath (path);
        EXPECT_NE (node, nullptr) << path;
        return *static_cast<Cparam*> (node);
    }

    std::vector<ChangeRecord> posted;
};
