// The user-control pages driven by their real controls on the program's trees: the choices of
// the configuration page write codes, the assign set's buttons press the engine and show its
// lamps, the module's keys step its tabs. With ZENTA_SNAPSHOT_DIR set the pages are kept as PNGs.
#include "link/usercontrol/UserControlEngine.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "surface/AssignModule.h"
#include "tests/support/ClickButton.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/RecordingSurface.h"

#include <memory>

namespace
{
// Hands the pages the engine of the trees they name, of those it holds.
struct EngineActions : PageActions
{
    std::vector<std::string> sent;
    std::vector<UserControlEngine*> engines;
    void sendNodeNow (Cparam& p) override { sent.push_back (p.getPath()); }
    UserControlEngine* userControlEngine (const Croot& console, const Clocal& local) override
    {
        for (auto* e : engines)
            if (&e->getConsole() == &console && &e->getLocal() == &local)
                return e;
        return nullptr;
    }
};

struct QuietServices : UserControlServices
{
    void sendNow (Cparam& p) override { sent.push_back (p.getPath()); }
    void sendTapeState (int s) override { tape.push_back (s); }
    std::vector<std::string> sent;
    std::vector<int> tape;
};

class UserAssignPages : public InstalledTreesFixture
{
protected:
    UserAssignPages() : InstalledTreesFixture (true)
    {
        engine = std::make_unique<UserControlEngine> (console, *local, services);
        actions.engines.push_back (engine.get());
    }

    ~UserAssignPages() override
    {
        module = nullptr;
        for (auto& s : sets)
            s = nullptr;
    }

    PageContext context() { return { console, *local, actions }; }

    AssignModule& editAssigns()
    {
        if (module == nullptr)
            module = std::make_unique<AssignModule> (context());
        return *module;
    }

    UserAssigns& assignSet (int set)
    {
        if (sets[(size_t) set] == nullptr)
            sets[(size_t) set] = std::make_unique<UserAssigns> (context(), set);
        return *sets[(size_t) set];
    }

    /** Hands posted records to every page made, until none are left. */
    void settle()
    {
        for (int n; (n = deliver ([this] (const ChangeRecord& r) {
                 const auto shown = asShown (r);
                 if (module != nullptr)
                     module->update (shown);
                 for (auto& s : sets)
                     if (s != nullptr)
                         s->update (shown);
             })) > 0;)
        {
        }
    }

    /** Chooses item `index` of a box as a user's pick does. */
    void choose (juce::ComboBox& box, int index)
    {
        box.setSelectedId (index + 1, juce::sendNotificationSync);
        settle();
    }

    std::string code (bool button, int set, int slot)
    {
        return (button ? console.config->btn[8 * set + slot] : console.config->enc[4 * set + slot])->textCopy();
    }

    void writeSnapshot (juce::Component& c, const char* file)
    {
        const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
        if (folder.isEmpty())
            return;
        juce::FileOutputStream out (juce::File (folder).getChildFile (file));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (c.createComponentSnapshot (c.getLocalBounds()), out);
    }

    EngineActions actions;
    QuietServices services;
    std::unique_ptr<UserControlEngine> engine;
    std::unique_ptr<AssignModule> module;
    std::array<std::unique_ptr<UserAssigns>, 3> sets;
};

TEST_F (UserAssignPages, ChoicesWriteTheirCodes)
{
    auto& page = editAssigns().getSetPage (0);
    choose (page.getBox (0, 0), 1); // encoder 1: "Fader"
    EXPECT_EQ (code (false, 0, 0), "F00");
    ASSERT_TRUE (page.getBox (0, 1).isVisible());
    choose (page.getBox (0, 1), 74); // "DCA 3"
    EXPECT_EQ (code (false, 0, 0), "F74");

    choose (page.getBox (4, 0), 1); // button 1: "Jump to Page"
    EXPECT_EQ (code (true, 0, 0), "P0000");
    choose (page.getBox (4, 2), 4); // page "EQ"
    EXPECT_EQ (code (true, 0, 0), "P0004");
    choose (page.getBox (4, 3), 4); // "Channel 05": a strip resets the page
    EXPECT_EQ (code (true, 0, 0), "P0400");
    choose (page.getBox (4, 1), 10); // "SendsOnFdr"
    EXPECT_EQ (code (true, 0, 0), "P000S"); // the page (reset by the strip) is the strip now
    EXPECT_EQ (page.getBox (4, 2).getNumItems(), 72);

    // Inserts: a matrix shows as item 48 and writes back; an aux input has none.
    console.config->btn[1]->parseText ("I64");
    settle();
    EXPECT_EQ (page.getBox (5, 0).getSelectedId(), 4);
    EXPECT_EQ (page.getBox (5, 1).getSelectedId(), 49);
    console.config->btn[1]->parseText ("I35");
    settle();
    EXPECT_EQ (page.getBox (5, 1).getSelectedId(), 49); // the row stays as it was

    // A MIDI toggle lists only control change and note.
    console.config->btn[2]->parseText ("Mc01010");
    settle();
    EXPECT_EQ (page.getBox (6, 1).getNumItems(), 2);

    page.getColourButton (9).triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (console.config->colours[0]->getValue(), 9);
    EXPECT_EQ (page.getShownColour(), 9);
    writeSnapshot (editAssigns(), "edit_assigns.png");
}

// The types of one field: an item writes the code of its offset, and a code shows its type and item.
TEST_F (UserAssignPages, OneFieldTypesWriteAndReadTheirCodes)
{
    auto& page = editAssigns().getSetPage (0);
    struct Case
    {
        int row, type, item;
        const char* code;
    };
    const Case cases[] = {
        { 7, 8, 3, "S403" },   // button 4: "Cue Recall", cue 4
        { 7, 10, 5, "S205" },  // "Snippet Recall"
        { 7, 14, 2, "L102" },  // "SD Marker"
        { 7, 15, 1, "A1" },    // "Automix", group Y
        { 1, 6, 8, "R008" },   // encoder 2: "Remote", the jog wheel
        { 1, 8, 2, "U2" },     // "SD Recorder"
    };
    for (const auto& c : cases)
    {
        choose (page.getBox (c.row, 0), c.type);
        choose (page.getBox (c.row, 1), c.item);
        const bool button = c.row >= 4;
        EXPECT_EQ (code (button, 0, button ? c.row - 4 : c.row), c.code);

        (button ? console.config->btn[c.row - 4] : console.config->enc[c.row])->parseText ("");
        settle();
        EXPECT_EQ (page.getBox (c.row, 0).getSelectedId(), 1) << c.code;
        (button ? console.config->btn[c.row - 4] : console.config->enc[c.row])->parseText (c.code);
        settle();
        EXPECT_EQ (page.getBox (c.row, 0).getSelectedId(), c.type + 1) << c.code;
        EXPECT_EQ (page.getBox (c.row, 1).getSelectedId(), c.item + 1) << c.code;
    }
}

TEST_F (UserAssignPages, TheModuleStepsItsTabsWithShiftAndTheArrows)
{
    auto& module = editAssigns();
    const juce::KeyPress right (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    const juce::KeyPress left (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    EXPECT_TRUE (module.keyPressed (right));
    EXPECT_TRUE (module.keyPressed (right));
    EXPECT_TRUE (module.keyPressed (right));
    EXPECT_EQ (module.getTabs().getCurrentTabIndex(), 2);
    EXPECT_FALSE (module.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_TRUE (module.keyPressed (left));
    EXPECT_EQ (module.getTabs().getCurrentTabIndex(), 1);
}

TEST_F (UserAssignPages, AssignSetButtonsPressTheEngineAndShowItsLamps)
{
    RecordingSurface surface;
    console.config->btn[8 + 2]->parseText ("O80");
    console.config->btn[8 + 3]->parseText ("S150");
    console.config->enc[4 + 0]->parseText ("F05");
    console.config->enc[4 + 1]->parseText ("U0");
    param ("/-stat/userbank").setValue (1);
    console.remoteEnable->setValue (1);
    auto& page = assignSet (1);
    settle();
    EXPECT_EQ (page.getButton (2).getButtonText(), "Grp1: ON");
    EXPECT_EQ (page.getButton (3).getButtonText(), "S150");
    EXPECT_EQ (page.getLabel (0).getText(), "Ch06: Fdr");
    EXPECT_TRUE (page.getFader (0).isVisible());

    page.getButton (2).triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    settle();
    EXPECT_EQ (console.config->mute[0]->getValue(), 1);
    EXPECT_TRUE (page.getButton (2).getToggleState());
    EXPECT_NE (std::find (surface.calls.begin(), surface.calls.end(), "showUserButton 2 1"), surface.calls.end());

    // The recorder's position: a fader bound to nothing that moves the console's position.
    param ("/-stat/urec/etime").setValue (3723000);
    settle();
    EXPECT_EQ (page.getValueBox (1).getText(), "01:02:03");
    page.getFader (1).setValue (0.0, juce::sendNotificationSync);
    settle();
    EXPECT_EQ (param ("/-action/setposition").getValue(), 1);
    ASSERT_FALSE (actions.sent.empty());
    EXPECT_EQ (actions.sent.back(), "/-action/setposition");

    console.config->colours[1]->setValue (9);
    param ("/ch/06/mix/fader").setValue (700);
    settle();
    EXPECT_EQ (page.getLabel (0).getColourIndex(), 9);
    EXPECT_EQ ((int) page.getFader (0).getValue(), 700);
    writeSnapshot (page, "assign_set_b.png");
}

TEST_F (UserAssignPages, AJumpsLampFollowsTheConsolesViewOnThePageAndTheSurface)
{
    RecordingSurface surface;
    console.config->btn[8 + 0]->parseText ("P0010"); // METER page 0
    console.config->btn[8 + 1]->parseText ("P040S"); // sends on fader for channel 5
    param ("/-stat/userbank").setValue (1);
    console.remoteEnable->setValue (1);
    param ("/-stat/screen/screen").setValue (0);
    auto& page = assignSet (1);
    settle();
    EXPECT_FALSE (page.getButton (0).getToggleState());
    surface.calls.clear();

    // The console shows its METER screen, then sends on fader for the selected channel 5.
    param ("/-stat/screen/METER/page").setValueIncoming (0);
    param ("/-stat/screen/screen").setValueIncoming (1);
    settle();
    EXPECT_TRUE (page.getButton (0).getToggleState());
    EXPECT_NE (std::find (surface.calls.begin(), surface.calls.end(), "showUserButton 0 1"), surface.calls.end());
    param ("/-stat/selidx").setValueIncoming (4);
    param ("/-stat/sendsonfader").setValueIncoming (1);
    settle();
    EXPECT_TRUE (page.getButton (1).getToggleState());
    param ("/-stat/selidx").setValueIncoming (6);
    settle();
    EXPECT_FALSE (page.getButton (1).getToggleState()) << "another selection";
    EXPECT_NE (std::find (surface.calls.begin(), surface.calls.end(), "showUserButton 1 0"), surface.calls.end());

    // Pressed on the page, the jump lights at once.
    ASSERT_TRUE (clickFromMessageLoop (page.getButton (1)));
    EXPECT_EQ (param ("/-stat/selidx").getValue(), 4);
    EXPECT_TRUE (local->user->buttonstate[8 + 1]->getValue() != 0);
    settle();
    EXPECT_TRUE (page.getButton (1).getToggleState());
}

} // namespace
