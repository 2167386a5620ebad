// A name plate's icon choice: the scribble icons open in a call-out box on the desktop,
// pointing at the plate, and a chosen icon goes to the selected strip. The user-control engine
// goes to the pages of the process's trees only.
#include "app/ProgramActions.h"
#include "controls/popups/ScribblesSelect.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTrees.h"
#include "tests/support/TreesBeside.h"

class ProgramActionsTest : public ConsoleControlFixture
{
protected:
    ~ProgramActionsTest() override
    {
        gConsoleRoot = nullptr;
        gLocalRoot = nullptr;
    }

    std::unique_ptr<Clocal> local = installTrees (console);
};

TEST_F (ProgramActionsTest, TheIconChoiceOpensAtThePlate)
{
    juce::Component plate;
    plate.setBounds (200, 150, 43, 32);
    plate.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    console.selidx->setValue (9);

    ProgramActions popups;
    popups.console = &console;
    popups.openIconSelector (plate, 9);

    juce::Component::SafePointer<juce::CallOutBox> box;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* found = dynamic_cast<juce::CallOutBox*> (juce::Desktop::getInstance().getComponent (i)))
            box = found;
    ASSERT_NE (box.getComponent(), nullptr);
    auto* icons = dynamic_cast<ScribblesSelect*> (box->getChildComponent (0));
    ASSERT_NE (icons, nullptr);
    EXPECT_TRUE (box->getScreenBounds().intersects (plate.getScreenBounds().expanded (40)));

    auto* thirteenth = dynamic_cast<juce::Button*> (icons->getChildComponent (12));
    ASSERT_NE (thirteenth, nullptr);
    thirteenth->triggerClick();
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return box == nullptr; })); // the choice closed and deleted the box
    EXPECT_EQ (console.strips[9]->config->icon->getValue(), 13);
    plate.removeFromDesktop();
}

TEST_F (ProgramActionsTest, TheEngineGoesToThePagesOfItsOwnTreesOnly)
{
    UserControlServices services;
    UserControlEngine engine { console, *local, services };
    ProgramActions actions;
    actions.console = &console;
    actions.local = local.get();
    EXPECT_EQ (actions.userControlEngine (console, *local), nullptr) << "no engine yet";
    actions.userControls = &engine;
    EXPECT_EQ (actions.userControlEngine (console, *local), &engine);

    TreesBeside other;
    EXPECT_EQ (actions.userControlEngine (other.console, *other.local), nullptr);
    EXPECT_EQ (actions.userControlEngine (console, *other.local), nullptr);
}
