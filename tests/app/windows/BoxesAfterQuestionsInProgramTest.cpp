// A box a page opens for the user to type in takes the typing, whatever question of the
// program's own came before it (its real modal boxes, answered with a click through the window
// manager) and whatever the answer: the scene and snippet names after "Overwrite", a cue's name
// after "Delete Cue?", a library slot's name after "Overwrite preset:". And the name box of the
// file chooser the main window's Save or Load pop-up opens takes the typing after one click.
#include "app/windows/ToolWindow.h"
#include "controls/buttons/iButton.h"
#include "controls/dialogs/ModalDialogSteps.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/LibraryPage.h"
#include "show/LibraryPageFamily.h"
#include "store/FileDialogSteps.h"
#include "surface/MainSection.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/app/windows/WhileModal.h"

#include <vector>

namespace
{
class BoxesAfterQuestionsInProgram : public ManagedProgram
{
protected:
    template <typename Box>
    static Box* modalBox()
    {
        return dynamic_cast<Box*> (juce::Component::getCurrentlyModalComponent());
    }

    /** A modal box of the program's that the window manager has given the keyboard. */
    template <typename Box>
    Box* activeModalBox()
    {
        auto* box = modalBox<Box>();
        return box != nullptr && box->isShowing() && manager.hasKeyboard (*box) ? box : nullptr;
    }

    template <typename Child>
    static Child* findChild (juce::Component& parent, const std::function<bool (Child&)>& wanted)
    {
        for (auto* c : parent.getChildren())
        {
            if (auto* found = dynamic_cast<Child*> (c); found != nullptr && wanted (*found))
                return found;
            if (auto* deeper = findChild<Child> (*c, wanted))
                return deeper;
        }
        return nullptr;
    }

    /** The next question the program asks is answered with a click on its button `answer`. */
    std::unique_ptr<WhileModal> answer (const juce::String& buttonText)
    {
        return std::make_unique<WhileModal> (std::vector<WhileModal::Step> {
            { [this] { return activeModalBox<juce::AlertWindow>() != nullptr; },
              [this, buttonText] {
                  auto* box = modalBox<juce::AlertWindow>();
                  auto* button = findChild<juce::TextButton> (*box, [&] (juce::TextButton& b) { return b.getButtonText() == buttonText; });
                  if (button != nullptr)
                      manager.click (*button, button->getLocalBounds().getCentre());
              } } });
    }

    /** A click on `c` through the window manager; the program has handled it on return. */
    bool clickOn (juce::Component& c, int button = 1)
    {
        manager.click (c, c.getLocalBounds().getCentre(), button);
        return manager.sync() && drain();
    }

    /** `question` answers what the click on `c` asks; true once it has been answered. */
    bool clickAndAnswer (juce::Component& c, const juce::String& buttonText)
    {
        const auto answering = answer (buttonText);
        manager.click (c, c.getLocalBounds().getCentre());
        return dispatchUntil ([&] { return answering->finished(); }) && drain();
    }

    /** The box a page opened takes what is typed on the keyboard: true once it shows it. */
    bool takesTyping (xTextbox& box, const juce::String& text)
    {
        if (! dispatchUntil ([&] { return box.isShowing() && box.hasKeyboardFocus (false); }))
            return false;
        manager.type (text);
        return dispatchUntil ([&] { return box.getText() == text; });
    }

    /** Opens a tool window by its key, as the user does, and waits until it is active. */
    juce::Component& openWindow (ToolWindowId id)
    {
        content().getToolWindows().show (id);
        auto* opened = content().getToolWindows().get (id);
        EXPECT_NE (opened, nullptr);
        EXPECT_TRUE (isActive (*opened));
        return *opened;
    }

    /** The page of the window's tabs that `wanted` picks, its tab clicked by the user. */
    template <typename PageType>
    PageType& clickTab (juce::Component& opened, const std::function<bool (PageType&)>& wanted)
    {
        auto* tabs = findChild<juce::TabbedComponent> (opened, [] (auto&) { return true; });
        for (int i = 0; tabs != nullptr && i < tabs->getNumTabs(); ++i)
            if (auto* page = dynamic_cast<PageType*> (tabs->getTabContentComponent (i)); page != nullptr && wanted (*page))
            {
                clickOn (*tabs->getTabbedButtonBar().getTabButton (i));
                EXPECT_TRUE (dispatchUntil ([&] { return page->isShowing(); }));
                return *page;
            }
        ADD_FAILURE() << "no such page";
        throw std::logic_error ("no such page");
    }

    bool clickRow (juce::TableListBox& list, int row, int column, int button = 1)
    {
        manager.click (list, list.getCellPosition (column, row, true).getCentre(), button);
        return manager.sync() && drain();
    }

    ModalDialogSteps programDialogs; // the program's own boxes and file choosers, as the application installs them
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, programDialogs };
};

TEST_F (BoxesAfterQuestionsInProgram, TheNameEditorSaveOpensAfterTheOverwriteQuestionTakesTheTyping)
{
    // Show Control, the editor's own scenes and snippets: a Save over an entry asks
    // "Overwrite"; answered Ok, the entry's name editor opens for a rename, and what the user
    // types goes into it. Answered Cancel first, the next Save's Ok does the same.
    startManaged();
    auto& show = *gConsoleRoot->editShow->showfile;
    show.scenes[2]->name->parseText ("Old");
    show.scenes[2]->hasdata->setValue (1);
    show.snippets[2]->name->parseText ("Old");
    show.snippets[2]->hasdata->setValue (1);
    show.snippets[2]->eventtyp->setValue (1 << 2); // the equaliser
    show.snippets[2]->channels->setValue (1);      // of Ch01
    auto& opened = openWindow (ToolWindowId::showControl);
    struct Case
    {
        const char* what;
        EntryKind kind;
        juce::StringArray answers; // to the Saves' questions, in order
        Cparam& name;
    };
    const Case cases[] = {
        { "a scene, Ok", EntryKind::scene, { "Ok" }, *show.scenes[2]->name },
        { "a scene, Cancel then Ok", EntryKind::scene, { "Cancel", "Ok" }, *show.scenes[2]->name },
        { "a snippet, Ok", EntryKind::snippet, { "Ok" }, *show.snippets[2]->name },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& page = clickTab<EntryPage> (opened, [&] (EntryPage& p) { return ! p.getWay().isMixer() && p.getKind() == c.kind; });
        ASSERT_TRUE (clickRow (page.getList(), 2, 2));
        ASSERT_EQ (page.getSelectedRow(), 2);
        for (const auto& a : c.answers)
            ASSERT_TRUE (clickAndAnswer (*page.get<iButton> ("save"), a));
        auto& editor = page.getNameEditor();
        EXPECT_TRUE (takesTyping (editor, "Kick")) << "the typing went into the name editor";
        manager.press ("Return");
        EXPECT_TRUE (dispatchUntil ([&] { return juce::String (c.name.textCopy()) == "Kick"; }));
        EXPECT_FALSE (editor.isVisible());
        c.name.parseText ("Old");
    }
}

TEST_F (BoxesAfterQuestionsInProgram, ACueAndALibrarySlotNameOpenedAfterAQuestionTakeTheTyping)
{
    startManaged();
    auto& cue = *gConsoleRoot->editShow->showfile->cues[0];
    cue.numb->setValue (100);
    cue.name->parseText ("Intro");

    // The cue list: "Delete Cue?" answered Cancel, then the name button opens the cue's name.
    auto& showControl = openWindow (ToolWindowId::showControl);
    auto& cues = clickTab<CuePage> (showControl, [] (CuePage& p) { return ! p.getWay().isMixer(); });
    ASSERT_TRUE (clickRow (cues.getList(), 0, 2));
    ASSERT_TRUE (clickAndAnswer (*cues.get<iButton> ("delete"), "Cancel"));
    ASSERT_EQ (cue.numb->getValue(), 100);
    ASSERT_TRUE (clickOn (*cues.get<iButton> ("name")));
    EXPECT_TRUE (takesTyping (cues.getNameEditor(), "Verse"));
    manager.press ("Return");
    EXPECT_TRUE (dispatchUntil ([&] { return juce::String (cue.name->textCopy()) == "Verse"; }));

    // The channel library: "Overwrite preset:" answered Ok, then a right-click on the slot's name
    // opens it, and the rename's own question is answered Ok too.
    auto& library = openWindow (ToolWindowId::library);
    auto& presets = clickTab<LibraryPage> (library, [] (LibraryPage&) { return true; });
    const int kind = presets.getFamily().kind;
    int row = 0;
    while (row < LibraryPage::slotCount && gConsoleRoot->libs->slot (kind, row)->hasdata->getValue() == 0)
        ++row;
    ASSERT_LT (row, LibraryPage::slotCount) << "the factory presets fill some slots";
    ASSERT_TRUE (clickRow (presets.getList(), row, 2));
    ASSERT_TRUE (clickAndAnswer (*presets.get<iButton> ("save"), "Ok"));
    ASSERT_TRUE (clickRow (presets.getList(), row, 2, 3));
    EXPECT_TRUE (takesTyping (presets.getNameEditor(), "Bass"));
    const auto answering = answer ("Ok");
    manager.press ("Return");
    EXPECT_TRUE (dispatchUntil ([&] { return answering->finished(); }));
    EXPECT_TRUE (dispatchUntil ([&] { return juce::String (gConsoleRoot->libs->slot (kind, row)->name->textCopy()) == "Bass"; }));
}

TEST_F (BoxesAfterQuestionsInProgram, TheFileChooserOfTheSaveAndLoadPopUpsTakesTheTypingAfterOneClick)
{
    // The main window's Save pop-up, "Save as scene": one click into the chooser's name box, the
    // name typed and Return save the file under that name; the Load pop-up's chooser the same.
    startManaged();
    auto& section = *content().getMainSection();
    struct Case
    {
        const char* what;
        const char* popUpButton;
        const char* choice;
        bool saves;
    };
    const Case cases[] = {
        { "Save as scene", "save", "Save as scene", true },
        { "Load scene", "load", "Load scene", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (clickOn (*section.get<iButton> (c.popUpButton)));
        juce::TextButton* choice = nullptr;
        ASSERT_TRUE (dispatchUntil ([&] {
            auto& desktop = juce::Desktop::getInstance();
            for (int i = 0; i < desktop.getNumComponents() && choice == nullptr; ++i)
                if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                    choice = findChild<juce::TextButton> (*box, [&] (juce::TextButton& b) { return b.getButtonText() == c.choice; });
            return choice != nullptr && choice->isShowing();
        }));

        juce::TextEditor* nameBox = nullptr;
        juce::File folder;
        juce::String typed;
        WhileModal chooser ({
            { [&] { return activeModalBox<juce::FileChooserDialogBox>() != nullptr; },
              [&] {
                  auto* box = modalBox<juce::FileChooserDialogBox>();
                  nameBox = findChild<juce::TextEditor> (*box, [] (juce::TextEditor& e) { return ! e.isReadOnly() && e.isShowing(); });
                  if (auto* browser = findChild<juce::FileBrowserComponent> (*box, [] (auto&) { return true; }))
                      folder = browser->getRoot();
                  if (nameBox != nullptr)
                      manager.click (*nameBox, nameBox->getLocalBounds().getCentre());
              } },
            { [&] { return nameBox != nullptr && nameBox->hasKeyboardFocus (false); }, [&] { manager.type ("Drums"); } },
            { [&] { return nameBox->getText() == "Drums"; }, [&] { typed = nameBox->getText(); } },
            // Return saves; the open chooser is left with its Cancel button.
            { [] { return true; },
              [&] {
                  if (c.saves)
                      return manager.press ("Return");
                  if (auto* box = modalBox<juce::FileChooserDialogBox>())
                      if (auto* cancel = findChild<juce::TextButton> (*box, [] (juce::TextButton& b) { return b.getButtonText() == "Cancel"; }))
                          manager.click (*cancel, cancel->getLocalBounds().getCentre());
              } },
        });
        manager.click (*choice, choice->getLocalBounds().getCentre());
        ASSERT_TRUE (dispatchUntil ([&] { return chooser.finished() && modalBox<juce::FileChooserDialogBox>() == nullptr; }))
            << chooser.stepsTaken() << " steps taken";
        EXPECT_EQ (typed, "Drums") << "one click selected the name and the typing replaced it";
        if (c.saves)
        {
            EXPECT_TRUE (folder.getChildFile ("Drums.scn").existsAsFile());
            EXPECT_FALSE (folder.getChildFile ("scene.scn").exists());
        }
        ASSERT_TRUE (drain());
    }
}
} // namespace
