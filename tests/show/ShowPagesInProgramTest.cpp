// The show pages inside the whole program: they exist from start-up, so Alt+G loads the
// selected scene while the show control window is closed; and connected to a fake console, the
// console show's pages send one show command for one action.
#include "app/windows/ToolWindows.h"
#include "link/OscCom.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/ShowControlModule.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
class ShowPagesInProgram : public RestartableProgram
{
protected:
    ShowControlModule& module()
    {
        auto* page = content().getModules().get (ToolWindowId::showControl);
        EXPECT_NE (page, nullptr);
        return *dynamic_cast<ShowControlModule*> (page);
    }

    template <typename PageType>
    PageType* findPage (const std::function<bool (PageType&)>& wanted)
    {
        for (int i = 0; i < module().getTabCount(); ++i)
            if (auto* page = dynamic_cast<PageType*> (&module().getPage (i)); page != nullptr && wanted (*page))
                return page;
        return nullptr;
    }

    EntryPage& mixerScenes()
    {
        return *findPage<EntryPage> ([] (EntryPage& p) { return p.getWay().isMixer() && p.getKind() == EntryKind::scene; });
    }
    CuePage& mixerCues() { return *findPage<CuePage> ([] (CuePage& p) { return p.getWay().isMixer(); }); }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        drain();
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
};
} // namespace

TEST_F (ShowPagesInProgram, AltGLoadsTheSelectedSceneWhileTheWindowIsClosed)
{
    std::string header = "#4.0# \"Verse\"";
    header.resize (127, ' ');
    home.write (".config/Zenta-Edit/Xshow/scene.003", header + "\n/ch/07/mix/fader -20\n");
    start();
    auto& scene = *gConsoleRoot->editShow->showfile->scenes[3];
    scene.name->parseText ("Verse");
    scene.hasdata->setValue (1);
    prefs().show_control[0]->setValue (1); // the editor's scenes
    gConsoleRoot->prefs->confirm_sceneload->setValue (1);
    gLocalRoot->scenes->scenecontrol[0]->pos->setValue (3);
    auto& fader = *gConsoleRoot->strips[6]->mix->fader;
    fader.setValue (0);
    ASSERT_TRUE (drain());
    ASSERT_FALSE (content().getToolWindows().isOpen (ToolWindowId::showControl));

    EXPECT_TRUE (pressKey (*window, juce::KeyPress ('g', juce::ModifierKeys::altModifier, 0)));
    ASSERT_TRUE (dispatchUntil ([&] { return fader.getValue() != 0; }));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Load Scene?|#03: Verse|Ok/Cancel");
    EXPECT_EQ (gConsoleRoot->editShow->current->getValue(), 3);
    EXPECT_FALSE (content().getToolWindows().isOpen (ToolWindowId::showControl));
}

TEST_F (ShowPagesInProgram, APasteOnTheConsolesScenesSendsOneCopyCommand)
{
    FakeConsole console (loopback::host ("ShowPages.MixerPaste"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    auto& show = *gConsoleRoot->mixerShow->showfile;
    show.scenes[2]->name->parseTextIncoming ("Intro", 5);
    show.scenes[2]->hasdata->setValueIncoming (1);
    ASSERT_TRUE (drain());

    auto& page = mixerScenes();
    page.getList().selectRow (2);
    click (*page.get<iButton> ("copy"));
    page.getList().selectRow (7);
    click (*page.get<iButton> ("paste"));
    ASSERT_TRUE (console.waitForAddress ("/copy", FakeConsole::patientMs));
    EXPECT_EQ (dialogs.asked[0], "question|Copy scene #2|to scene #7|Ok/Cancel");
    ASSERT_TRUE (drain());
    EXPECT_EQ (console.countLogged ("/copy"), 1);
    for (const auto& message : console.getLog())
        if (message.address == "/copy")
            EXPECT_EQ (message.arguments.joinIntoString ("|"), "scene|2|7|0");
}

TEST_F (ShowPagesInProgram, AddingToTheConsolesEmptyCueListSendsOneAddCommand)
{
    FakeConsole console (loopback::host ("ShowPages.MixerAddCue"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    ASSERT_TRUE (drain());

    auto& page = mixerCues();
    ASSERT_EQ (page.getCueCount(), 0);
    click (*page.get<iButton> ("add"));
    ASSERT_TRUE (console.waitForAddress ("/add", FakeConsole::patientMs));
    ASSERT_TRUE (drain());
    EXPECT_EQ (console.countLogged ("/add"), 1);
    for (const auto& message : console.getLog())
        if (message.address == "/add")
            EXPECT_EQ (message.arguments.joinIntoString ("|"), "cue|100|");
    page.getNumberSelector().hidePopup();
}
