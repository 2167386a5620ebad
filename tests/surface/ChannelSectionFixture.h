// The channel section's tests: the console and Local trees installed as the program's, a
// section built on recording pages (each with the page header a single-strip page carries),
// a recorder of what the section asks of the program, and the "record comes back" step:
// settle() hands every posted record to the section and runs its tab changes, until nothing
// more is posted.
#pragma once

#include "controls/pages/RowPlacement.h"
#include "controls/strips/ChannelInputfield.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cstate.h"
#include "surface/ChannelSection.h"
#include "tests/support/InstalledTreesFixture.h"

#include <memory>
#include <vector>

struct RecordingSectionActions : PageActions
{
    void subscribeMeterBank (int bank) override { banks.push_back (bank); }
    void sendNodeNow (Cparam& param) override { sent.push_back (&param); }
    void openNameSelector (juce::Component& anchor, int strip) override
    {
        selectors.push_back (strip);
        anchors.push_back (&anchor);
    }
    void focusMainSectionToggle() override { ++toggleFocused; }

    std::vector<int> banks, selectors;
    std::vector<Cparam*> sent;
    std::vector<juce::Component*> anchors;
    int toggleFocused = 0;
};

/** A page as the later pages are: its header follows its binding, and it watches the strip
    it is bound to (as a page binding that strip's controls does) and what a test adds; it
    keeps what it was told. */
struct RecordingPage : ChannelPage
{
    explicit RecordingPage (const ChannelPageContext& context) : ChannelPage (context), header (context.console)
    {
        addAndMakeVisible (header);
        header.setBounds (findRow (ChannelPage::headerRows(), "header").bounds);
    }

    void bind (int strip) override
    {
        binds.push_back (strip);
        header.setChannel (strip);
        stripNodes.clear();
        addParamsBelow (console().strips[strip], stripNodes);
        watchesChanged();
    }
    void update (const ChangeRecord& record) override { records.push_back (record); }
    bool watchedNodes (std::vector<const void*>& nodes) const override
    {
        nodes.insert (nodes.end(), stripNodes.begin(), stripNodes.end());
        nodes.insert (nodes.end(), extra.begin(), extra.end());
        return true;
    }
    /** Watches these nodes too from now on. */
    void alsoWatch (std::vector<const void*> nodes)
    {
        extra = std::move (nodes);
        watchesChanged();
    }
    std::vector<const void*> stripNodes, extra;
    void selectedStripChanged (int strip) override { selections.push_back (strip); }
    void endMoveMode() override { ++moveModeEnds; }

    bool received (const void* node) const
    {
        for (const auto& r : records)
            if (r.pointer == node)
                return true;
        return false;
    }

    ChannelInputfield header;
    std::vector<int> binds, selections;
    std::vector<ChangeRecord> records;
    int moveModeEnds = 0;
};

inline ChannelSection::TabTable recordingTabs()
{
    auto table = channelTabs;
    for (auto& entry : table)
        entry.makePage = [] (const ChannelPageContext& context) -> std::unique_ptr<ChannelPage>
        { return std::make_unique<RecordingPage> (context); };
    return table;
}

class ChannelSectionFixture : public InstalledTreesFixture
{
protected:
    ChannelSectionFixture() : InstalledTreesFixture (false) { content.setSize (1172, 712); }

    ChannelSection& channelSection()
    {
        if (section == nullptr)
        {
            section = std::make_unique<ChannelSection> (PageContext { console, *local, actions }, tabs);
            content.addAndMakeVisible (*section);
            settle();
        }
        return *section;
    }

    RecordingPage& page (int tab) { return static_cast<RecordingPage&> (channelSection().getPage (tab)); }

    /** Delivers posted records and runs pending tab changes until neither is left. */
    void settle()
    {
        for (int round = 0; round < 100; ++round)
        {
            section->getTabs().getTabbedButtonBar().dispatchPendingMessages();
            if (deliver ([this] (const ChangeRecord& r) { section->update (asShown (r)); }) == 0)
                return;
        }
        ADD_FAILURE() << "records keep coming";
    }

    void showTab (int tab)
    {
        channelSection().selectTab (tab);
        settle();
    }

    Cparam& selidx() { return *console.selidx; }
    Csetnetwork& network() { return *local->setup->network; }

    RecordingSectionActions actions;
    ChannelSection::TabTable tabs = recordingTabs();
    juce::Component content;
    std::unique_ptr<ChannelSection> section;
};
