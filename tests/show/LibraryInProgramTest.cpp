// The library window inside the whole program: its pages exist from start-up with the factory
// presets listed, F11 shows them, and Ctrl+L reads a channel preset file whose paste the main
// section then offers in its pop-up, with only the sections the file holds.
#include "app/windows/ToolWindows.h"
#include "controls/popups/ChannelPresetPopups.h"
#include "controls/popups/PopupPanel.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "show/LibraryModule.h"
#include "show/LibraryPage.h"
#include "tests/app/RestartableProgram.h"
#include "tests/support/AnsweringDialogs.h"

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

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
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

} // namespace
