// The channel section: tabs and their bindings, records by what each page watches, the
// console's selection, channel screen and name-edit request, and the main window's title.
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"

#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Cchdynamics.h"
#include "surface/MainWindowTitle.h"
#include "tests/support/DispatchUntil.h"
#include "tests/surface/ChannelSectionFixture.h"

namespace
{
using namespace ChannelTab;

// Each test starts from fresh installed trees; the section is built on the first call to
// channelSection() and settled at once.
class ChannelSectionTest : public ChannelSectionFixture
{
};

TEST_F (ChannelSectionTest, StartsOnTheMixerTabWithTenTabsAndTheirIcons)
{
    auto& s = channelSection();
    EXPECT_EQ (s.getName(), "ChannelSection");
    EXPECT_EQ (s.getWidth(), ChannelSection::sectionWidth);
    EXPECT_EQ (s.getTabs().getBounds(), juce::Rectangle<int> (0, 0, ChannelSection::tabbedWidth, ChannelSection::sectionHeight));
    // The count is ten; the names below are in tab order, and the tab constants index into them.
    ASSERT_EQ (s.getTabs().getNumTabs(), count);
    const char* names[] = { "Mixer", "Channel", "Config", "Gate", "Dyn", "EQ", "Sends", "Main", "FX1 - 4", "FX5 - 8" };
    for (int tab = 0; tab < count; ++tab)
    {
        EXPECT_EQ (s.getTabs().getTabNames()[tab], names[tab]);
        EXPECT_EQ (s.getTabIcon (tab).getToggleState(), tab == mixer) << tab;
        EXPECT_EQ (s.getTabIcon (tab).getWidth(), ChannelSection::iconSize);
    }
    EXPECT_EQ (s.getCurrentTab(), mixer);
    // The start ran the tab-change handling once: banks subscribed, key solo sent, no binding.
    EXPECT_EQ (actions.banks, (std::vector<int> { 6, 9, 14, 10 }));
    // The key solo is the only parameter sent at the start.
    EXPECT_EQ (actions.sent, (std::vector<Cparam*> { console.stat->keysolo }));
    // The start also ended the mixer page's move mode, exactly once.
    EXPECT_EQ (page (mixer).moveModeEnds, 1);
    // A strip of -1 means the tab's page has never been bound.
    for (int tab = 0; tab < count; ++tab)
        EXPECT_EQ (s.getBoundStrip (tab), -1);
}

TEST_F (ChannelSectionTest, AConsoleSelectionRebindsOnlyTheShownPageAndItsHeader)
{
    // Set before the section exists, so the selection is already 4 when EQ is first shown and its
    // page binds to it.
    selidx().setValue (4);
    showTab (eq);
    EXPECT_EQ (page (eq).binds, (std::vector<int> { 4 }));
    EXPECT_EQ (page (eq).header.getChannel(), 4);

    // An incoming value stands for one the console sent; the page rebinds only once settle() has
    // delivered the record.
    selidx().setValueIncoming (17);
    settle();
    EXPECT_EQ (page (eq).binds, (std::vector<int> { 4, 17 }));
    EXPECT_EQ (page (eq).header.getChannel(), 17);
    EXPECT_TRUE (page (gate).binds.empty()) << "a page whose tab is not shown keeps its binding";
    // The mixer page is told of the new selection even while EQ is the tab shown.
    EXPECT_EQ (page (mixer).selections.back(), 17);

    showTab (gate); // the page of the next tab opened shows the new selection
    EXPECT_EQ (page (gate).binds, (std::vector<int> { 17 }));
}

TEST_F (ChannelSectionTest, TheMixerAndEffectTabsBindNothing)
{
    for (int tab : { mixer, fx1to4, fx5to8 })
    {
        showTab (tab);
        // Each round moves the selection one past its current value, so there is always a change
        // to react to.
        selidx().setValueIncoming (selidx().getValue() + 1);
        settle();
    }
    for (int tab = 0; tab < count; ++tab)
        EXPECT_TRUE (page (tab).binds.empty()) << tab;
}

// The console's channel screen opens the tab of its page: HOME opens "Channel", not "Mixer".
TEST_F (ChannelSectionTest, FollowingTheConsolesChannelScreenSwitchesTabs)
{
    channelSection();
    struct Case { int consolePage, tab; };
    // The cases are out of order, so each switch leaves a different tab. They agree with
    // channelTabForConsolePage: console page 5 gives tab 6, which is Sends.
    for (auto c : { Case { 0, channel }, Case { 5, sends }, Case { 6, main }, Case { 2, gate }, Case { 1, config } })
    {
        console.stat->pages[ScreenChan]->setValueIncoming (c.consolePage);
        settle();
        EXPECT_EQ (section->getCurrentTab(), c.tab) << c.consolePage;
        EXPECT_TRUE (section->getTabIcon (c.tab).getToggleState());
        // Opening a tab binds its page to the selection that is current then.
        EXPECT_EQ (section->getBoundStrip (c.tab), selidx().getValue());
    }
    // Another screen's page opens no tab; it reaches the page that watches it.
    page (fx1to4).alsoWatch ({ console.stat->pages[ScreenFx] });
    console.stat->pages[ScreenFx]->setValueIncoming (1);
    settle();
    // Config is still shown from the last case above.
    EXPECT_EQ (section->getCurrentTab(), config);
    EXPECT_TRUE (page (fx1to4).received (console.stat->pages[ScreenFx]));
    EXPECT_FALSE (page (fx5to8).received (console.stat->pages[ScreenFx]));
}

TEST_F (ChannelSectionTest, AConsolePageOrSelectionOutOfRangeOpensNothing)
{
    // The console has seven channel pages, 0 to 6; any value outside that range gives -1.
    for (int p : { -1, 7, 8, 255, 100000 })
        EXPECT_EQ (channelTabForConsolePage (p), -1) << p;
    // Tabs sit one above console pages because tab 0 is the Mixer, which no console page opens.
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ (channelTabForConsolePage (p), p + 1);
}

TEST_F (ChannelSectionTest, RecordsOfAStripNotShownAreNotDeliveredToItsPage)
{
    selidx().setValue (3);
    showTab (gate);
    auto& strip3 = *console.strips[3]->gate;
    auto& strip7 = *console.strips[7]->gate;
    // Each threshold moves by 5 from its current value so that a change is always posted; strip 7
    // goes first, so the order cannot decide what is delivered.
    strip7.thr->setValueIncoming (strip7.thr->getValue() + 5);
    strip3.thr->setValueIncoming (strip3.thr->getValue() + 5);
    settle();
    EXPECT_FALSE (page (gate).received (strip7.thr));
    EXPECT_TRUE (page (gate).received (strip3.thr));
    EXPECT_FALSE (page (config).received (strip3.thr)) << "the Config page was never bound";
    EXPECT_FALSE (page (dyn).received (strip3.thr));

    // Shown another strip, the page watches that one instead.
    selidx().setValueIncoming (7);
    settle();
    // Records from the rebind are cleared so that only the two threshold changes below count.
    page (gate).records.clear();
    strip7.thr->setValueIncoming (strip7.thr->getValue() + 5);
    strip3.thr->setValueIncoming (strip3.thr->getValue() + 5);
    settle();
    EXPECT_TRUE (page (gate).received (strip7.thr));
    EXPECT_FALSE (page (gate).received (strip3.thr));
}

// The section holds its pages as parts: a change reaches the pages that watch its parameter,
// in tab order, and nothing else; meters and ticks have routes of their own.
TEST_F (ChannelSectionTest, ChangesGoToThePagesThatWatchThemInTabOrder)
{
    channelSection();
    // The ints serve only as addresses, since records are matched by pointer; c is watched by no
    // page.
    int a = 0, b = 0, c = 0;
    page (fx5to8).alsoWatch ({ &a, &b });
    page (channel).alsoWatch ({ &a });
    // Sends lists a twice, but the check is per tab, so sends appears once in the expected list.
    page (sends).alsoWatch ({ &b, &a, &a });
    for (int tab = 0; tab < count; ++tab)
        page (tab).records.clear();
    const struct
    {
        const void* node;
        std::vector<int> tabs;
    } cases[] = { { &a, { channel, sends, fx5to8 } }, { &b, { sends, fx5to8 } }, { &c, {} } };
    for (const auto& k : cases)
    {
        for (int tab = 0; tab < count; ++tab)
            page (tab).records.clear();
        // Calling update directly leaves out the change queue, so each record reaches the pages at
        // once.
        section->update ({ ChangeLocal, KindChMix, 0, const_cast<void*> (k.node) });
        std::vector<int> got;
        for (int tab = 0; tab < count; ++tab)
            if (page (tab).received (k.node))
                got.push_back (tab);
        EXPECT_EQ (got, k.tabs);
    }
    // What a page stops watching stops reaching it.
    page (sends).alsoWatch ({});
    page (sends).records.clear();
    section->update ({ ChangeLocal, KindChMix, 0, &b });
    EXPECT_FALSE (page (sends).received (&b));
    EXPECT_TRUE (page (fx5to8).received (&b));

    // Records of other kinds reach no page.
    section->update ({ ChangeTextJob, KindChMix, 0, &a });
    for (int tab = 0; tab < count; ++tab)
        EXPECT_TRUE (page (tab).records.empty() || page (tab).records.back().kind != ChangeTextJob);
}

TEST_F (ChannelSectionTest, MetersGoToTheShownPageAndBothEffectPages)
{
    showTab (eq);
    for (int tab = 0; tab < count; ++tab)
        page (tab).records.clear();
    section->update ({ ChangeMeters, 1, 2, nullptr });
    section->update ({ ChangeTick, 3, 0, nullptr });
    // EQ gets only the first meters record; each effect page gets that record and the tick, 2 in
    // all; the third record reaches no page, and Gate, not shown, gets nothing.
    section->update ({ ChangeMeters, 2, 6, nullptr }); // not a meter bank record
    EXPECT_EQ (page (eq).records.size(), 1u);
    EXPECT_EQ (page (fx1to4).records.size(), 2u);
    EXPECT_EQ (page (fx5to8).records.size(), 2u);
    EXPECT_TRUE (page (gate).records.empty());
}

TEST_F (ChannelSectionTest, TheTickIsWantedOnlyWhileAnEffectTabIsShown)
{
    // The tick demand is process-wide and not wanted before any effect tab is shown.
    EXPECT_FALSE (TickDemand::isWanted());
    for (int tab : { fx1to4, fx5to8 })
    {
        showTab (tab);
        EXPECT_TRUE (TickDemand::isWanted()) << tab;
    }
    showTab (eq);
    EXPECT_FALSE (TickDemand::isWanted());
    showTab (fx5to8);
    // The section is destroyed while an effect tab is shown, so its destructor must let the demand
    // go.
    section.reset();
    EXPECT_FALSE (TickDemand::isWanted()) << "the section's end lets it go";
}

TEST_F (ChannelSectionTest, RenamingTheSelectedStripRebindsRenamingAnotherDoesNot)
{
    selidx().setValue (5);
    showTab (config);
    auto* name5 = console.strips[5]->config->name;
    name5->parseTextIncoming ("Kick", 4);
    settle();
    // Bound twice to 5: once when Config was shown, and again because the selected strip's name
    // changed.
    EXPECT_EQ (page (config).binds, (std::vector<int> { 5, 5 }));
    EXPECT_TRUE (page (config).received (name5));

    auto* name6 = console.strips[6]->config->name;
    page (sends).alsoWatch ({ name6 }); // as the sends page does its destinations' names
    name6->parseTextIncoming ("Snare", 5);
    settle();
    // Renaming strip 6, which is not selected, adds no binding.
    EXPECT_EQ (page (config).binds.size(), 2u);
    EXPECT_TRUE (page (sends).received (name6));
    EXPECT_FALSE (page (config).received (name6));
}

TEST_F (ChannelSectionTest, ADcaColourChangeRepostsTheNewDcaColour)
{
    channelSection();
    console.dcas[2]->config->color->setValueIncoming (4);
    std::vector<ChangeRecord> seen;
    // Three delivery rounds, without settle(), so that every record is kept, including the colour
    // that is posted again while the first change is being handled.
    for (int round = 0; round < 3; ++round)
        deliver ([&] (const ChangeRecord& r) { seen.push_back (r); section->update (asShown (r)); });
    EXPECT_TRUE (std::any_of (seen.begin(), seen.end(), [&] (auto& r) { return r.pointer == console.guiprefs->newdcacolor; }));
}

TEST_F (ChannelSectionTest, TabChangesResetTheKeySoloExceptBetweenGateAndDyn)
{
    showTab (gate);
    actions.sent.clear();
    actions.banks.clear();
    // Moving from Gate to Dyn sends no key solo, but the meter banks are still subscribed.
    showTab (dyn);
    EXPECT_TRUE (actions.sent.empty());
    EXPECT_EQ (actions.banks, (std::vector<int> { 6, 9, 14, 10 }));
    console.stat->keysolo->setValue (1);
    showTab (eq);
    // Any other tab change resets the key solo to 0 and sends it.
    EXPECT_EQ (console.stat->keysolo->getValue(), 0);
    EXPECT_EQ (actions.sent, (std::vector<Cparam*> { console.stat->keysolo }));
}

TEST_F (ChannelSectionTest, IconsSelectTabsAndEscapeSelectsMixerAndIsPassedOn)
{
    channelSection();
    // The click reaches the section from the message loop, so the loop must run before the tab
    // changes.
    section->getTabIcon (sends).triggerClick(); // delivered from the message loop
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return section->getCurrentTab() == sends; }, patientWaitMs));
    settle();
    EXPECT_EQ (section->getCurrentTab(), sends);
    EXPECT_TRUE (section->getTabIcon (sends).getToggleState());
    EXPECT_FALSE (section->getTabIcon (mixer).getToggleState());
    const int before = actions.toggleFocused;

    // Escape returns false, so the key goes on to the parent components even though it selected
    // the Mixer and moved focus to the main section toggle.
    EXPECT_FALSE (section->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    settle();
    EXPECT_EQ (section->getCurrentTab(), mixer);
    EXPECT_GT (actions.toggleFocused, before);

    showTab (sends);
    // Shift+Escape is also passed on, but it leaves the tab as it was.
    EXPECT_FALSE (section->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    settle();
    EXPECT_EQ (section->getCurrentTab(), sends);
}

TEST_F (ChannelSectionTest, TheConsolesNameEditRequestOpensTheSelectorOnce)
{
    selidx().setValue (12);
    channelSection();
    // The request opens the selector for the selected strip 12, anchored at the Mixer page's name,
    // and is set back to 0, so one request opens it once.
    console.action->editname->setValueIncoming (1);
    settle();
    EXPECT_EQ (actions.selectors, (std::vector<int> { 12 }));
    EXPECT_EQ (actions.anchors.front(), &page (mixer).nameAnchor());
    EXPECT_EQ (console.action->editname->getValue(), 0);
}

TEST_F (ChannelSectionTest, TheTitleFollowsTheNetworkStatusOffline)
{
    // The window shows that the section's title reaches the window it sits in.
    juce::DocumentWindow window ("ZENTA VODA ", juce::Colours::black, 0);
    window.setContentNonOwned (&content, true);
    channelSection();
    network().console->parseText ("Desk", 4);
    // A console name and a status of 1 still give the not-connected title here, and the window's
    // name must equal the section's title.
    network().status->setValue (1);
    settle();
    EXPECT_EQ (section->getTitle(), "ZENTA VODA [Device: (Not Connected)]");
    EXPECT_EQ (window.getName(), section->getTitle());
    // The content belongs to the fixture and outlives this window, so it is taken out before the
    // window ends.
    window.clearContentComponent();
}

TEST (MainWindowTitle, IsBuiltOnlyFromSoundTexts)
{
    using MainWindowTitle::build;
    struct Case { bool connected; const char* name; const char* address; const char* title; };
    // The title trims spaces, drops control and non-ASCII bytes, cuts a name to 16 characters and
    // treats null as empty; an address is shown only as four dotted parts of 0 to 255 with nothing
    // else, so an octet of 256, too few or too many parts, a sign, trailing text or a four-digit
    // part each give "-".
    const Case cases[] = {
        { false, "Desk", "127.0.0.1", "ZENTA VODA [Device: (Not Connected)]" },
        { true, "Desk", "127.0.0.1", "ZENTA VODA [Desk, IP: 127.0.0.1]" },
        { true, "  FOH A  ", "10.0.0.254", "ZENTA VODA [FOH A, IP: 10.0.0.254]" },
        { true, "Ds\x01k\xff\x80", "127.0.0.1", "ZENTA VODA [Dsk, IP: 127.0.0.1]" },
        { true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "127.0.0.1", "ZENTA VODA [ABCDEFGHIJKLMNOP, IP: 127.0.0.1]" },
        { true, "", "", "ZENTA VODA [, IP: -]" },
        { true, "Desk", "127.0.0.256", "ZENTA VODA [Desk, IP: -]" },
        { true, "Desk", "127.0.0", "ZENTA VODA [Desk, IP: -]" },
        { true, "Desk", "127.0.0.1.5", "ZENTA VODA [Desk, IP: -]" },
        { true, "Desk", "1.2.3.4]x", "ZENTA VODA [Desk, IP: -]" },
        { true, "Desk", "-1.2.3.4", "ZENTA VODA [Desk, IP: -]" },
        { true, "Desk", "0001.2.3.4", "ZENTA VODA [Desk, IP: -]" },
        { true, nullptr, nullptr, "ZENTA VODA [, IP: -]" },
    };
    // A null name is reported as "null" so that a failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ (build (c.connected, c.name, c.address), c.title) << (c.name != nullptr ? c.name : "null");
}
} // namespace
