// The library window inside the whole program: its pages exist from start-up with the factory
// presets listed, F11 shows them, and Ctrl+L reads a channel preset file whose paste the main
// section then offers in its pop-up, with only the sections the file holds. A rename of a slot
// whose file is read-only is told every time it is tried, and the slot keeps its file's name.
#include "app/windows/ToolWindows.h"
#include "controls/popups/ChannelPresetPopups.h"
#include "controls/popups/PopupPanel.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "show/LibraryModule.h"
#include "show/LibraryPage.h"
#include "store/EntryPaths.h"
#include "store/FileNoticeBoard.h"
#include "tests/app/RestartableProgram.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PeerMouse.h"

namespace
{
class LibraryInProgram : public RestartableProgram
{
protected:
    LibraryModule* module()
    {
        return dynamic_cast<LibraryModule*> (content().getModules().get (ToolWindowId::library));
    }

    /** The one open pop-up's panel, found among the desktop's windows. */
    static PasteSelect* openPaste()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                for (auto* child : box->getChildren())
                    if (auto* paste = dynamic_cast<PasteSelect*> (child))
                        return paste;
        return nullptr;
    }

    /** A right click on the slot's name opens the name editor on it; Ctrl+A, the name typed
        and Return, as the user does, then the rename's question is answered Ok. */
    void renameSlot (LibraryPage& page, int row, const juce::String& typed)
    {
        auto& list = page.getList();
        list.scrollToEnsureRowIsOnscreen (row);
        const auto cell = list.getCellPosition (2, row, true).getCentre();
        // Well apart from the click before: this one is no double click (which recalls the slot).
        mouse.time += 2000;
        mouse.event (list, cell, {});
        mouse.event (list, cell, juce::ModifierKeys::rightButtonModifier);
        mouse.event (list, cell, {});
        auto& editor = page.getNameEditor();
        ASSERT_TRUE (dispatchUntil ([&] { return editor.isVisible() && editor.hasKeyboardFocus (false); }));
        // The user reads the name offered before typing over it.
        ASSERT_TRUE (settleRecords());

        auto* peer = editor.getPeer();
        ASSERT_TRUE (peer->handleKeyPress (juce::KeyPress ('a', juce::ModifierKeys::ctrlModifier, 0)));
        for (auto ch : typed)
            peer->handleKeyPress (juce::KeyPress ((int) ch, {}, ch));
        dialogs.questionAnswer = 0;
        const int asked = dialogs.asked.size();
        ASSERT_TRUE (peer->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey)));
        const auto question = "question|Rename preset?|" + juce::String (row + 1) + ": " + typed + "|Ok/Cancel";
        ASSERT_TRUE (dispatchUntil ([&] { return dialogs.asked.indexOf (question, false, asked) >= 0; })) << dialogs.asked.joinIntoString ("\n");
    }

    /** How many boxes of files not saved told that `file` is read-only. */
    int boxesTellingReadOnly (const juce::File& file) const
    {
        int boxes = 0;
        for (const auto& line : dialogs.asked)
            if (line.startsWith (juce::String ("warning|") + FileNoticeBoard::unsavedTitle)
                && line.contains (file.getFullPathName() + "\n    it is read-only"))
                ++boxes;
        return boxes;
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
    FileNoticeBoard notices;
    InstalledSeam<FileNotices>::Installer noticesInstalled { fileNoticesSeam, notices };
    PeerMouse mouse;
};

TEST_F (LibraryInProgram, ThePagesExistFromStartUpWithTheFactoryPresetsAndF11ShowsThem)
{
    start();
    ASSERT_NE (module(), nullptr);
    EXPECT_EQ (module()->getTabCount(), 4);
    EXPECT_EQ (gConsoleRoot->libs->slot (LibraryChannelKind, 0)->hasdata->getValue(), 1);
    EXPECT_FALSE (content().getToolWindows().isOpen (ToolWindowId::library));

    EXPECT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F11Key)));
    ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::library); }));
    EXPECT_TRUE (module()->isShowing());
}

TEST_F (LibraryInProgram, CtrlLReadsAPresetFileAndTheMainSectionOffersItsPaste)
{
    std::string text (127, ' ');
    text += "\n/eq ON\n/eq/1 PEQ 1k00 +3.0 2.0\n";
    home.write ("preset.chn", text);
    dialogs.openAnswer.add (home.file ("preset.chn"));
    start();

    EXPECT_TRUE (pressKey (*window, juce::KeyPress ('l', juce::ModifierKeys::ctrlModifier, 0)));
    ASSERT_TRUE (dispatchUntil ([&] { return openPaste() != nullptr; }));
    auto* paste = openPaste();
    EXPECT_EQ (paste->getActionButton().getButtonText(), "Load");
    for (int i = 0; i < ChannelScopeToggles::count; ++i)
        EXPECT_EQ (paste->getScopes().toggle (i).isEnabled(), i == 4) << "only the equaliser is in the file: " << i;
    EXPECT_EQ (gConsoleRoot->action->pastepreset->getValue(), 0);
    closeAllPopups();
}

TEST_F (LibraryInProgram, ARenameOfASlotWhoseFileIsReadOnlyIsToldEveryTimeItIsTried)
{
    start();
    auto& slot = *gConsoleRoot->libs->slot (LibraryChannelKind, 0);
    const juce::String factoryName (slot.name->textCopy());
    ASSERT_TRUE (factoryName.isNotEmpty());
    const auto file = home.file (".config").getChildFile (libraryFileName (LibraryChannelKind, 0));
    const auto bytes = bytesOf (file);
    ASSERT_TRUE (file.setReadOnly (true));

    EXPECT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F11Key)));
    ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::library); }));
    mouse.click (*module()->getTabs().getTabbedButtonBar().getTabButton (0));
    auto& page = dynamic_cast<LibraryPage&> (module()->getPage (0));
    ASSERT_EQ (page.getFamily().kind, LibraryChannelKind);

    int told = 0;
    for (const char* typed : { "Locked Vox", "Locked Vox 2" })
    {
        SCOPED_TRACE (typed);
        ASSERT_NO_FATAL_FAILURE (renameSlot (page, 0, typed));
        EXPECT_TRUE (dispatchUntil ([&] { return boxesTellingReadOnly (file) == told + 1; }))
            << "each rename that fails is told\n" << dialogs.asked.joinIntoString ("\n");
        told = boxesTellingReadOnly (file);
        EXPECT_EQ (juce::String (slot.name->textCopy()), factoryName) << "the slot keeps the name its file has";
    }
    EXPECT_EQ (bytesOf (file), bytes);
    EXPECT_TRUE (file.setReadOnly (false));
}

} // namespace
