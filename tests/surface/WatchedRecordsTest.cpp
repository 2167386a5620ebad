// Records reach the sections, tool windows and their parts through what each watches:
// whatever the console reports, a page fed through the fan-out (each part gets only the records
// of what it watches) looks exactly like a twin whose parts get every record. A node a page's
// update reads but does not watch shows up here as a difference between the two pictures.
#include "app/RecordFanOut.h"
#include "app/windows/ToolWindowSpec.h"
#include "controls/pages/TabbedModule.h"
#include "meters/MeterModule.h"
#include "model/console/Cchannel.h"
#include "model/console/Cdca.h"
#include "model/console/Cheadamp.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankDefaults.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "surface/StripSection.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
/** Every parameter below `node` takes another value, as from the console. */
void changeEveryParamBelow (Cnode* node)
{
    if (node == nullptr)
        return;
    if (node->isParam())
    {
        auto* p = static_cast<Cparam*> (node);
        if (p->getKind() == KindString)
            p->parseTextIncoming ("Zq", 2);
        else
            p->setValueIncoming (p->getValue() >= p->getMaxValue() ? p->getMinValue() : p->getValue() + 1);
        return;
    }
    for (auto* child = node->firstChild(); child != nullptr && child != node; child = child->nextSibling())
        changeEveryParamBelow (child);
}

/** Hands the record to every part held below `page` (a strip, a section's page), as if each
    took every record: the parts a section holds are the ones its index filters. */
void updateHeldParts (juce::Component& page, const ChangeRecord& record)
{
    for (auto* child : page.getChildren())
    {
        if (auto* part = dynamic_cast<RecordConsumer*> (child); part != nullptr && part->isJoined())
            part->update (record);
        updateHeldParts (*child, record);
    }
}

int tabCountOf (Page& page)
{
    if (auto* module = dynamic_cast<TabbedModule*> (&page))
        return module->getTabCount();
    return dynamic_cast<MeterModule*> (&page) != nullptr ? MeterModule::tabCount : 1;
}

void showTab (Page& page, int tab)
{
    if (auto* module = dynamic_cast<TabbedModule*> (&page))
        module->setCurrentTab (tab, false);
    else if (auto* meters = dynamic_cast<MeterModule*> (&page))
        meters->selectTab (tab);
}

bool samePicture (juce::Component& a, juce::Component& b)
{
    dispatchPostedMessages(); // the reactions the records marked run first
    const auto one = a.createComponentSnapshot (a.getLocalBounds());
    const auto two = b.createComponentSnapshot (b.getLocalBounds());
    if (one.getBounds() != two.getBounds())
        return false;
    const juce::Image::BitmapData x (one, juce::Image::BitmapData::readOnly), y (two, juce::Image::BitmapData::readOnly);
    for (int row = 0; row < one.getHeight(); ++row)
        if (std::memcmp (x.getLinePointer (row), y.getLinePointer (row), (size_t) (one.getWidth() * x.pixelStride)) != 0)
            return false;
    return true;
}

class WatchedRecords : public InstalledTreesFixture
{
protected:
    WatchedRecords() : InstalledTreesFixture (true)
    {
        for (int bank = 0; bank < builtInUserBankCount; ++bank)
            initUserBank (*console.guiprefs, bank);
        takeRecords();
    }

    /** Hands every waiting record to the fan-out and to the twin's `everything`, until no
        more come. */
    void settle (const std::function<void (const ChangeRecord&)>& everything)
    {
        for (int round = 0; round < 20; ++round)
            if (deliver ([&] (const ChangeRecord& r) {
                    fanOut.deliver (asShown (r));
                    everything (asShown (r));
                }) == 0)
                return;
        ADD_FAILURE() << "records keep coming";
    }

    /** The groups of nodes the console reports in turn: strips of every kind, the DCAs, the
        console's configuration, preferences and state, the head amplifiers. */
    std::vector<Cnode*> reportedGroups()
    {
        std::vector<Cnode*> groups;
        for (int s : { 0, 1, 7, 33, 40, 48, 49, 57, 64, 65, 70, 71 })
            groups.push_back (console.strips[s]);
        for (int d : { 0, 3 })
            groups.push_back (console.dcas[d]);
        for (const char* path : { "/config", "/-prefs", "/-stat", "/headamp/000", "/headamp/001" })
            groups.push_back (console.findPath (path));
        return groups;
    }

    void reportEveryGroup (juce::Component& fed, juce::Component& twin, const std::function<void (const ChangeRecord&)>& everything)
    {
        settle (everything);
        ASSERT_TRUE (samePicture (fed, twin)) << "before any report";
        for (auto* group : reportedGroups())
        {
            ASSERT_NE (group, nullptr);
            changeEveryParamBelow (group);
            settle (everything);
            EXPECT_TRUE (samePicture (fed, twin)) << "after a report of every parameter of " << group->getName();
        }
    }

    /** Sends and subscribes nothing: the pages' tab changes stay in the test. */
    struct QuietActions : PageActions
    {
        void subscribeMeterBank (int) override {}
        void sendNodeNow (Cparam&) override {}
    };
    QuietActions actions;
    PageContext context { console, *local, actions };
    RecordFanOut fanOut;
};

TEST_F (WatchedRecords, TheDeskShowsTheSameAsADeskWhoseStripsGetEveryRecord)
{
    // A bank of every kind of strip: inputs, aux, effect returns, buses, matrices, mains, DCAs.
    auto& bank = *console.guiprefs->banks[2];
    const std::vector<int> strips { 0, 1, 7, 33, 40, 48, 49, 57, 64, 65, 70, 71, 72, 75 };
    for (size_t i = 0; i < strips.size(); ++i)
        bank.channel[i]->setValue (strips[i]);
    bank.count->setValue ((int) strips.size());
    console.guiprefs->activebank->setValue (2);

    FaderSection fed (context), twin (context);
    for (auto* desk : { &fed, &twin })
        desk->showActiveBank();
    fanOut.join (FanOutSection::faderSection, fed);
    auto everything = [&] (const ChangeRecord& r) {
        twin.update (r);
        for (int s : strips)
        {
            twin.getMixerStrip (s).update (r);
            twin.getChannelStrip (s).update (r);
        }
    };
    reportEveryGroup (fed, twin, everything);
}

TEST_F (WatchedRecords, TheMainSectionShowsTheSameAsOneWhoseStripGetsEveryRecord)
{
    MainSection fed (context), twin (context);
    fanOut.join (FanOutSection::mainSection, fed);
    auto everything = [&] (const ChangeRecord& r) {
        twin.update (r);
        twin.getMainStrip().update (r);
        twin.getStripControls().update (r);
    };
    // The shown strip: a bus, then the main stereo bus.
    local->busmaster->setValue (1);
    reportEveryGroup (fed, twin, everything);
    local->busmaster->setValue (16);
    reportEveryGroup (fed, twin, everything);
}

TEST_F (WatchedRecords, TheSectionWindowsShowTheSameAsOnesWhoseStripsGetEveryRecord)
{
    for (const auto* table : { &busSection1to8, &matrixSection, &dcaSection })
    {
        auto fed = std::make_unique<StripSection> (context, *table);
        auto twin = std::make_unique<StripSection> (context, *table);
        for (auto* section : { fed.get(), twin.get() })
            section->windowOpened();
        fanOut.join (ToolWindowId::buses1, *fed);
        auto everything = [&] (const ChangeRecord& r) {
            twin->update (r);
            for (int c = 0; c < StripSection::columnCount; ++c)
                twin->getStrip (c).update (r);
        };
        reportEveryGroup (*fed, *twin, everything);
    }
}

TEST_F (WatchedRecords, TheChannelSectionsPagesShowTheSameAsPagesThatGetEveryRecord)
{
    console.selidx->setValue (1);
    ChannelSection fed (context), twin (context);
    fanOut.join (FanOutSection::channelSection, fed);
    auto everything = [&] (const ChangeRecord& r) {
        twin.update (r);
        for (int tab = 0; tab < ChannelTab::count; ++tab)
            twin.getPage (tab).update (r);
    };
    for (int tab = 0; tab < ChannelTab::count; ++tab)
    {
        for (auto* section : { &fed, &twin })
            section->selectTab (tab);
        dispatchPostedMessages();
        reportEveryGroup (fed, twin, everything);
        for (const char* unit : { "/fx/1", "/fx/6" })
        {
            changeEveryParamBelow (console.findPath (unit));
            settle (everything);
            EXPECT_TRUE (samePicture (fed, twin)) << "after a report of every parameter of " << unit << " on tab " << tab;
        }
    }
}

TEST_F (WatchedRecords, EveryToolWindowsPageShowsTheSameAsOneWhosePartsGetEveryRecord)
{
    // Every part of the console reports every parameter, then each tab is compared: a page
    // shows its last state, and a record it missed leaves it showing an older value.
    for (const auto& row : toolWindowTable())
    {
        if (row.page == nullptr)
            continue;
        SCOPED_TRACE (row.title != nullptr ? row.title : "a user bank");
        auto fed = row.page (context), twin = row.page (context);
        for (auto* page : { fed.get(), twin.get() })
        {
            if (page->getBounds().isEmpty()) // sized by its window
                page->setSize (row.pageWidth, row.pageHeight);
            page->windowOpened();
        }
        fanOut.join (ToolWindowId::routing, *fed);
        auto everything = [&] (const ChangeRecord& r) {
            twin->update (r);
            updateHeldParts (*twin, r);
        };
        settle (everything);
        for (auto* group = console.firstChild(); group != nullptr && group != &console; group = group->nextSibling())
        {
            changeEveryParamBelow (group);
            settle (everything);
        }
        for (int tab = 0; tab < tabCountOf (*fed); ++tab)
        {
            for (auto* page : { fed.get(), twin.get() })
                showTab (*page, tab);
            EXPECT_TRUE (samePicture (*fed, *twin)) << "tab " << tab;
        }
        for (auto* page : { fed.get(), twin.get() })
            page->windowClosed();
    }
}

} // namespace
