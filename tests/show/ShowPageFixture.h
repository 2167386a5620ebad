// The show pages on the program's trees: the installed trees, a file store in a temporary
// application-data folder (the show manager's), the copy buffers,
// recorders in place of the console link's show side and the user's dialogs, and the page on
// the desktop for real mouse clicks. Records reach a page as the fan-out hands them.
// ShowPageOnConsole links the pages to a fake console instead, through the program's own link.
#pragma once

#include "app/ProgramActions.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/TabbedModule.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSetupNodes.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/startup/ModelStartup.h"
#include "store/Cfilestore.h"
#include "store/Preset.h"
#include "store/ShowFiles.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/RecordingShowLink.h"
#include "tests/support/TempAppData.h"
#include "tests/support/TreeActions.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class ShowPageTest : public InstalledTreesFixture
{
protected:
    ShowPageTest() : InstalledTreesFixture (false)
    {
        gPreset = &preset;
        gSceneCopyBuffer = sceneCopy.get();
        gSnippetCopyBuffer = snippetCopy.get();
        for (auto* confirm : { prefs().confirm_general, prefs().confirm_overwrite, prefs().confirm_sceneload })
            confirm->setValue (1);
        takeRecords();
    }

    ~ShowPageTest() override
    {
        gPreset = nullptr;
        gSceneCopyBuffer = nullptr;
        gSnippetCopyBuffer = nullptr;
        clearConsoleSnapshot (gLocalRoot);
    }

    /** The page's commands act on the fixture's trees and show manager; its sends at once
        go to the recorder too. */
    struct RecordingActions : TreeActions
    {
        RecordingActions (RecordingShowLink& l, Croot& c, Clocal& lo, Preset& shows) : TreeActions (c, lo, &shows), link (l) {}
        void sendNodeNow (Cparam& p) override { link.sendParamNow (&p); }
        RecordingShowLink& link;
    };

    Cprefs& prefs() { return *console.prefs; }
    Cshowfile& editShow() { return *console.editShow->showfile; }
    Cshowfile& mixerShow() { return *console.mixerShow->showfile; }
    Cscenenode& scenes() { return *local->scenes; }

    /** Hands the waiting records to the page and ends the delivery, as often as its reactions
        make new ones. */
    void settle (Page& page)
    {
        auto* module = dynamic_cast<TabbedModule*> (&page);
        for (int round = 0; round < 20; ++round)
        {
            if (deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); }) == 0)
                break;
            if (module != nullptr)
                module->runPagesReactions();
            else
                page.runPendingReactions();
        }
    }

    /** The message loop until `done` (button clicks and editor commits arrive through it). */
    static bool until (const std::function<bool()>& done) { return dispatchMessagesUntil (done, patientWaitMs); }
    static void drain() { dispatchPostedMessages(); }

    /** The centre of a list cell in the page's coordinates. */
    static juce::Point<int> cellCentre (juce::TableListBox& list, int row, int column)
    {
        list.scrollToEnsureRowIsOnscreen (row);
        return list.getCellPosition (column, row, true).getCentre() + list.getPosition();
    }

    /** Types into an editor as the user does and commits it with Return. */
    static void typeAndReturn (juce::TextEditor& editor, const juce::String& text)
    {
        editor.selectAll();
        editor.insertTextAtCaret (text);
        editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        drain();
    }

    /** An entry file: the 128-byte header line, then the body. */
    static std::string entryFile (const std::string& body, const std::string& name = "x")
    {
        std::string header = "#4.0# \"" + name + "\"";
        header.resize (127, ' ');
        return header + "\n" + body;
    }

    static juce::String sceneFile (int i) { return "Zenta-Edit/Xshow/scene." + juce::String (i).paddedLeft ('0', 3); }
    static juce::String snippetFile (int i) { return "Zenta-Edit/Xshow/snippet." + juce::String (i).paddedLeft ('0', 3); }

    /** An entry with data on a show (and on the editor's show its file). */
    void storeScene (Cshowfile& show, int i, const char* name, const std::string& body = "/ch/01/mix/fader -10\n")
    {
        show.scenes[i]->name->parseText (name);
        show.scenes[i]->hasdata->setValue (1);
        if (&show == &editShow())
            temp.write (sceneFile (i), entryFile (body, name));
    }

    void storeSnippet (Cshowfile& show, int i, const char* name, const std::string& body = "/ch/01/mix/on ON\n")
    {
        show.snippets[i]->name->parseText (name);
        show.snippets[i]->hasdata->setValue (1);
        if (&show == &editShow())
            temp.write (snippetFile (i), entryFile (body, name));
    }

    TempAppData temp;
    Cfilestore store { temp.folder };
    Preset preset { store };
    std::unique_ptr<Csceneentry> sceneCopy = std::make_unique<Csceneentry> (0, "scncopy", "copy-paste-buffer");
    std::unique_ptr<Cbitentry> snippetCopy = std::make_unique<Cbitentry> (0, "bitcopy");
    RecordingShowLink link;
    AnsweringDialogs dialogs;
    InstalledSeam<ConsoleShowLink>::Installer linkInstalled { consoleShowLinkSeam, link };
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
    RecordingActions actions { link, console, *local, preset };
    PageContext context { console, *local, actions };
};

/** The show pages connected to a fake console on 127.0.0.N: a page's direct sends go out
    through the program's link object as they do in the program. */
class ShowPageOnConsole : public ShowPageTest
{
protected:
    /** The console's address for the running test: the tests of one fixture run in parallel
        processes, so each needs a console of its own. */
    static int hostOfThisTest (std::initializer_list<std::pair<std::string_view, int>> hosts)
    {
        const std::string_view name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const auto& [test, host] : hosts)
            if (test == name)
                return host;
        ADD_FAILURE() << "no console address for " << name;
        return hosts.begin()->second;
    }

    explicit ShowPageOnConsole (int host) : fake (host)
    {
        gConsoleAddress = {}; // an address kept from an earlier test would not be opened again
        com = std::make_unique<osc::OscCom>();
        gOscCom = com.get();
        setConsoleAddress (fake.getAddress().toRawUTF8());
        com->connected = 1;
        local->setup->network->status->setValue (2);
        takeRecords();
    }

    ~ShowPageOnConsole() override
    {
        gOscCom = nullptr;
        com.reset();
        gConsoleAddress = {};
    }

    /** What the console received since the last call, as "address arguments" lines in order
        of arrival: a marker is sent last and waited for, so everything sent before it is in. */
    std::vector<std::string> received()
    {
        sendNodeNow (console.stat->selidx);
        EXPECT_TRUE (fake.waitForAddress (marker, FakeConsole::patientMs));
        std::vector<std::string> lines;
        for (const auto& message : fake.getLog())
            if (message.address != marker)
                lines.push_back ((message.address + " " + message.arguments.joinIntoString (" ")).toStdString());
        fake.clearLog();
        return lines;
    }

    ProgramActions linkActions; // the program's: sends through the link
    PageContext consoleContext { console, *local, linkActions };
    FakeConsole fake;
    std::unique_ptr<osc::OscCom> com;

private:
    static constexpr const char* marker = "/-stat/selidx";
};
