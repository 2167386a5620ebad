// The personal-monitor page driven by the mouse, keys and wheel: channels put into and taken
// out of groups (a linked partner with them), the selection moved by keys, the broadcast scope
// rule, a broadcast sent on every click, assignments and links that only the user writes, and
// the port the user chooses linking the pairs its routing makes stereo.
#include "controls/buttons/rButton.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cprefs.h"
#include "show/LibraryAes50Page.h"
#include "tests/show/ShowPageFixture.h"

namespace
{
class LibraryAes50PageTest : public ShowPageTest
{
protected:
    std::unique_ptr<LibraryAes50Page> makePage()
    {
        auto page = std::make_unique<LibraryAes50Page> (context);
        page->setSize (676, 530);
        takeRecords();
        return page;
    }

    Clumeracfg& cfg() { return *console.config->lumera; }
    int assignOf (int channel) { return cfg().assign[channel]->getValue(); }

    static void press (juce::Button& button)
    {
        button.triggerClick();
        drain();
    }

    int broadcastRecords()
    {
        int n = 0;
        for (const auto& r : takeRecords())
            n += r.pointer == cfg().broadcast ? 1 : 0;
        return n;
    }
};

TEST_F (LibraryAes50PageTest, AClickPutsAChannelIntoTheGroupAndAgainTakesItOut)
{
    auto page = makePage();
    page->selectGroup (2);
    press (page->getChannelButton (5));
    EXPECT_EQ (5, page->getSelectedChannel());
    EXPECT_EQ (3, assignOf (5));
    settle (*page);
    EXPECT_EQ ("3", page->getChannelButton (5).getButtonText());
    press (page->getChannelButton (5));
    EXPECT_EQ (0, assignOf (5));

    // A linked pair moves together: by click, by wheel and by Backspace.
    cfg().link[1]->setValue (1);
    press (page->getChannelButton (2));
    EXPECT_EQ (3, assignOf (2));
    EXPECT_EQ (3, assignOf (3));
    {
        DesktopMouse mouse (*page);
        mouse.wheel ({ 20, 450 }, 0.0f, 1.0f);
        drain();
    }
    EXPECT_EQ (4, assignOf (3));
    page->keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey));
    EXPECT_EQ (0, assignOf (2));
    EXPECT_EQ (0, assignOf (3));
}

// "Deactivate mouse wheel" holds on the page from the moment it is set or cleared: the wheel
// then assigns nothing, and with the wheel on one step assigns one group further, once.
TEST_F (LibraryAes50PageTest, TheWheelAssignsNothingWhileSwitchedOff)
{
    auto page = makePage();
    press (page->getChannelButton (6));
    press (page->getChannelButton (6)); // selected, and out of any group again
    ASSERT_EQ (6, page->getSelectedChannel());
    auto& assign = *cfg().assign[6];
    DesktopMouse mouse (*page);
    for (bool off : { true, false, true, false })
    {
        SCOPED_TRACE (off ? "wheel off" : "wheel on");
        console.guiprefs->mousewheeloff->setValueIncoming (off ? 1 : 0);
        const int before = assignOf (6);
        takeRecords();
        mouse.wheel ({ 20, 450 }, 0.0f, 1.0f);
        drain();
        int writes = 0;
        for (const auto& r : takeRecords())
            writes += r.pointer == &assign ? 1 : 0;
        EXPECT_EQ (writes, off ? 0 : 1);
        EXPECT_EQ (assignOf (6), off ? before : before + 1);
    }
}

TEST_F (LibraryAes50PageTest, KeysMoveTheChannelBeingEditedAndWrapAround)
{
    auto page = makePage();
    struct Step
    {
        int from, key, to;
    };
    const Step steps[] = {
        { 0, juce::KeyPress::leftKey, 47 }, { 47, juce::KeyPress::rightKey, 0 }, { 41, juce::KeyPress::downKey, 41 },
        { 33, juce::KeyPress::downKey, 41 }, { 5, juce::KeyPress::upKey, 5 },    { 13, juce::KeyPress::upKey, 5 },
    };
    for (const auto& s : steps)
    {
        press (page->getChannelButton (s.from));
        press (page->getChannelButton (s.from)); // selected, and out of any group again
        EXPECT_TRUE (page->keyPressed (juce::KeyPress (s.key)));
        EXPECT_EQ (s.to, page->getSelectedChannel()) << s.from << " key " << s.key;
    }
    EXPECT_EQ (cfg().link[2], page->getLinkButton().getBinding().getParam()) << "LINK shows the pair of channel 5";

    page->selectGroup (0);
    EXPECT_FALSE (page->keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_EQ (1, page->getSelectedGroup());
}

TEST_F (LibraryAes50PageTest, TheBroadcastScopeKeepsTheLevelAndPanWithTheAssignments)
{
    auto page = makePage();
    cfg().scope->setValue (0x0f);
    settle (*page);
    press (*page->get<juce::Button> ("scope1"));
    EXPECT_EQ (0x01, cfg().scope->getValue()) << "no level or pan without the assignments";
    press (*page->get<juce::Button> ("scope3"));
    EXPECT_EQ (0x0b, cfg().scope->getValue()) << "the pan brings the assignments";
    settle (*page);
    EXPECT_TRUE (page->get<juce::Button> ("scope1")->getToggleState());
    EXPECT_FALSE (page->get<juce::Button> ("scope2")->getToggleState());
}

TEST_F (LibraryAes50PageTest, EveryBroadcastClickSendsOnceAndNothingWithoutConsoleOrScope)
{
    auto page = makePage();
    console.prefs->confirm_general->setValue (0);
    cfg().scope->setValue (0);
    takeRecords();

    press (page->getBroadcastButton());
    EXPECT_TRUE (dialogs.asked.contains ("info|Lumera not available!|Go online..."));
    InstalledTreesFixture::link.set (true);
    press (page->getBroadcastButton());
    EXPECT_TRUE (dialogs.asked.contains ("info|The scope is empty|Please select elements to send"));
    EXPECT_EQ (0, broadcastRecords());
    EXPECT_TRUE (link.calls.empty());

    cfg().scope->setValue (1);
    cfg().aesAB->setValue (1);
    takeRecords();
    press (page->getBroadcastButton());
    EXPECT_EQ (2, cfg().broadcast->getValue()) << "port B";
    EXPECT_EQ (1, broadcastRecords()) << "the change goes out through the queue";
    press (page->getBroadcastButton());
    EXPECT_EQ (0, broadcastRecords());
    ASSERT_EQ (1u, link.calls.size()) << "the unchanged value is sent directly";
    EXPECT_EQ ("node /config/lumera/broadcast", link.calls[0]);

    console.prefs->confirm_general->setValue (1);
    dialogs.questionAnswer = 1;
    press (page->getBroadcastButton());
    EXPECT_TRUE (dialogs.asked.contains ("question|Broadcast to connected Lumera?|(activate REMOTE on devices)|Ok/Cancel"));
    EXPECT_EQ (1u, link.calls.size()) << "cancelled: nothing sent";
}

TEST_F (LibraryAes50PageTest, RoutingReportsAndLinksFromTheConsoleWriteNothing)
{
    for (int i = 0; i < 48; ++i)
        cfg().assign[i]->setValue (i % 13);
    auto page = makePage();
    EXPECT_TRUE (takeRecords().empty()) << "building writes no assignment or link";

    // The console reports new routing for the port and a link of another pair.
    console.config->blocks[BlockAes50A1]->setValue (20);
    cfg().link[7]->setValue (1);
    cfg().assign[0]->setValue (9);
    settle (*page);
    for (int i = 1; i < 48; ++i)
        EXPECT_EQ (i % 13, assignOf (i)) << i;
    for (int j = 0; j < 24; ++j)
        EXPECT_EQ (j == 7 ? 1 : 0, cfg().link[j]->getValue()) << j;
    EXPECT_EQ ("9", page->getChannelButton (0).getButtonText());

    // The user's LINK gives the partner the group of the channel being edited.
    press (page->getChannelButton (4));
    press (page->getChannelButton (4));
    cfg().assign[4]->setValue (6);
    press (page->getLinkButton());
    EXPECT_EQ (1, cfg().link[2]->getValue());
    EXPECT_EQ (6, assignOf (5));
}

TEST_F (LibraryAes50PageTest, TheSourceBoxesFollowTheChannelThroughTheRouting)
{
    auto page = makePage();
    console.config->blocks[BlockAes50A1]->setValue (20); // Out 1-8
    settle (*page);
    press (page->getChannelButton (0));
    EXPECT_TRUE (page->getSourceBox (0).isVisible());
    EXPECT_FALSE (page->getSourceBox (0).getText().isEmpty());

    console.config->blocks[BlockAes50A1]->setValue (0); // Local 1-8
    settle (*page);
    EXPECT_EQ ("Local In 1", page->getSourceBox (0).getText());
}

TEST_F (LibraryAes50PageTest, ThePortTheUserChoosesLinksThePairsItsRoutingMakesStereo)
{
    // Port B carries local inputs 1-8 first, whose strips 5 and 6 (4 and 5 from 0) are a linked
    // pair; everything else on both ports is the card's inputs, which no strip takes.
    for (int block = 0; block < 6; ++block)
        for (int first : { BlockAes50A1, BlockAes50B1 })
            console.config->blocks[first + block]->setValue (16);
    console.config->blocks[BlockAes50B1]->setValue (0);
    for (int strip : { 4, 5 })
        console.strips[strip]->config->source->setValue (strip + 1);
    console.strips[4]->link->setValue (1);
    cfg().assign[4]->setValue (3);
    cfg().link[0]->setValue (1);
    auto page = makePage();

    // The console reports the port: shown, nothing written.
    cfg().aesAB->setValueIncoming (1);
    settle (*page);
    EXPECT_TRUE (page->get<rButton> ("port")->getButton (1)->getToggleState());
    EXPECT_EQ (0, cfg().link[2]->getValue());
    EXPECT_EQ (1, cfg().link[0]->getValue());
    EXPECT_TRUE (takeRecords().empty());

    const struct
    {
        int port;
        std::vector<int> linkedPairs;
    } choices[] = { { 0, {} }, { 1, { 2 } } };
    for (const auto& c : choices)
    {
        press (*page->get<rButton> ("port")->getButton (c.port));
        EXPECT_EQ (c.port, cfg().aesAB->getValue());
        for (int pair = 0; pair < 24; ++pair)
            EXPECT_EQ (std::count (c.linkedPairs.begin(), c.linkedPairs.end(), pair), cfg().link[pair]->getValue())
                << "port " << c.port << " pair " << pair;
    }
    EXPECT_EQ (3, assignOf (5)) << "a new pair's second channel joins the group of its first";
}

} // namespace
