// Pop-up tests: a host window on the test display in which a pop-up opens in a call-out box
// (with no timer of its own, so it stays until a click closes it), real clicks through the
// window, the trees and a recorder of change records, answering dialogs and an owner that
// notes the windows it is asked to open. Set ZENTA_POPUP_SNAPSHOTS to a folder to have each
// snapshot() written there as a PNG.
#pragma once

#include "app/windows/ToolWindowSpec.h"
#include "controls/pages/PageActions.h"
#include "controls/popups/PopupPanel.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/DesktopMouse.h"

#include <cstdlib>
#include <memory>

/** Notes which window a pop-up opened; a window's slot and user bank are its row's, as the
    program gives them. */
struct RecordingOwner : PageActions
{
    int windowSlot (ToolWindowId id) override { return toolWindowSpec (id).slot; }
    int windowUserBank (ToolWindowId id) override { return toolWindowSpec (id).userBank; }

    void showWindow (ToolWindowId id) override
    {
        using Id = ToolWindowId;
        switch (id)
        {
            case Id::assignSetA: case Id::assignSetB: case Id::assignSetC:
                opened.add ("set " + juce::String ((int) id - (int) Id::assignSetA)); break;
            case Id::editAssigns: opened.add ("edit"); break;
            case Id::mainMeter: opened.add ("main meter"); break;
            case Id::rta: opened.add ("rta"); break;
            case Id::buses1: case Id::buses2: opened.add ("bus " + juce::String ((int) id - (int) Id::buses1)); break;
            case Id::matrix: opened.add ("matrix"); break;
            case Id::dcas: opened.add ("dca"); break;
            case Id::user1: case Id::user2: opened.add ("user " + juce::String ((int) id - (int) Id::user1)); break;
            case Id::dcaSpill: opened.add ("dca spill"); break;
            default: opened.add ("window " + juce::String ((int) id)); break;
        }
    }

    juce::StringArray opened;
};

inline juce::Button* findButton (juce::Component& panel, const juce::String& text)
{
    for (auto* child : panel.getChildren())
        if (auto* b = dynamic_cast<juce::Button*> (child); b != nullptr && b->getButtonText() == text)
            return b;
    return nullptr;
}
/** A host window with a call-out box in it, a recording owner and answering dialogs. */
class PopupTest : public ConsoleControlFixture
{
protected:
    PopupTest()
    {
        host.setSize (900, 660);
        local.buildPaths();
        takeRecords();
    }

    ~PopupTest() override { closeBox(); }

    /** Closes the box as the program's own boxes close: the panel hears popupClosing while
        the model is there, then the box and the panel go. */
    void closeBox()
    {
        if (auto* popup = dynamic_cast<PopupPanel*> (panel.get()); popup != nullptr && box != nullptr)
            popup->popupClosing();
        box.reset();
        panel.reset();
    }

    /** Opens the panel in a call-out box pointing at a spot at the top of the host window. */
    template <typename Panel, typename... Args>
    Panel& open (Args&&... args)
    {
        auto made = std::make_unique<Panel> (std::forward<Args> (args)...);
        auto& shown = *made;
        panel = std::move (made);
        box = std::make_unique<juce::CallOutBox> (*panel, juce::Rectangle<int> (430, 2, 40, 16), &host);
        box->enterModalState (false);
        takeRecords();
        return shown;
    }

    void click (juce::Component& c) { mouse.click (host.getLocalPoint (&c, c.getLocalBounds().getCentre())); }
    void click (const juce::String& text)
    {
        auto* b = findButton (*panel, text);
        ASSERT_NE (b, nullptr) << text;
        click (*b);
    }
    void clickOutside() { mouse.click ({ 4, host.getHeight() - 4 }); }
    bool isOpen() const { return box->isCurrentlyModal(); }

    /** The box with its arrow as the user sees it, written out when a folder is named. */
    void snapshot (const char* name)
    {
        const auto image = host.createComponentSnapshot (box->getBounds().expanded (2).getIntersection (host.getLocalBounds()));
        if (const auto* folder = std::getenv ("ZENTA_POPUP_SNAPSHOTS"))
        {
            juce::File file = juce::File (folder).getChildFile (juce::String (name) + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
    }

    Cchannel& strip (int s) { return *console.strips[s]; }
    Clocalprefs& prefs() { return *console.guiprefs; }

    Clocal local { &console };
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
    RecordingOwner owner;
    juce::Component host;
    DesktopMouse mouse { host };
    std::unique_ptr<juce::Component> panel;
    std::unique_ptr<juce::CallOutBox> box;
};

