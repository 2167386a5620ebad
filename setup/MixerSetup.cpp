/*
 * Builds the Mixer setup page from its row table and wires each control to the console model.
 * Radio groups and ticks send their preference node to the console when clicked, while watches and
 * update keep the shown state following reports. The Initialize box leads through a confirmation
 * to initialise, which resets the console, the show data or the libraries. A one-second timer runs
 * only between windowOpened and windowClosed and refreshes the clock text that the clock caption
 * reads from shownTime.
 */
#include "setup/MixerSetup.h"

#include "controls/buttons/rButton.h"
#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/startup/ModelStartup.h"
#include "setup/SetupTables.h"
#include "store/BootFile.h"
#include "store/FactoryLibrary.h"
#include "store/ShowFiles.h"

namespace
{
// The console's own preferences that a click sends (the confirmation and view flags are the
// editor's and stay here).
const char* const sentWhenClicked[] = { "scene_advance", "safe_masterlevels", "clockmode", "hardmute", "dcamute" };

struct InitialiseQuestion
{
    const char* title;
    const char* message;
};

// Indexed by item id - 1, so the order must match InitMixer, InitShowData, InitLibraries.
const InitialiseQuestion initialiseQuestions[] = {
    { "Do you really want to initialize ALL settings?", "(UNDO will restore current settings)" },
    { "Do you really want to initialize ALL show data?", "(Cues, scenes and snippets will be deleted)" },
    { "Do you want to restore all factory presets?", "(this will completely overwrite your library)" },
};
} // namespace

MixerSetup::MixerSetup (const PageContext& context) : TablePage (context, SetupTables::mixerRows())
{
    takeRecordsOf ({ ParamLocator (context.console.prefs->clockmode) }); // update follows the clock mode
    setName ("MixerSetup");
    setBackground (SetupTables::pageColour);

    auto* prefs = console().prefs;
    // The callback gets the index of the chosen button; a group missing from the table is skipped.
    auto sendAfterChoice = [this] (const char* id, std::function<void (int)> then) {
        if (auto* group = get<rButton> (id))
            group->setClickCallback (std::move (then));
    };
    sendAfterChoice ("clockrate", [this] (int index) {
        // The console changes its rate by the action; the preference follows in its report.
        if (auto* setsrate = console().action != nullptr ? console().action->setsrate : nullptr)
        {
            // The button index is 0-based and the action's value 1-based: the first button sends
            // 1, clamped to the action's range.
            setsrate->setValue (juce::jlimit (setsrate->getMinValue(), setsrate->getMaxValue(), index + 1));
            actions().sendNodeNow (*setsrate);
        }
    });
    sendAfterChoice ("clocksource", [this, prefs] (int) { actions().sendNodeNow (*prefs->clocksource); });
    sendAfterChoice ("show_control", [this, prefs] (int) { actions().sendNodeNow (*prefs->show_control); });
    for (const char* id : sentWhenClicked)
        sendWhenClicked (id);

    // "Channel ON buttons": the console's third value ("MIDI") shows as off; a click writes 0 or 1.
    auto& invertMutes = getInvertMutesToggle();
    // The click does not toggle the button itself; the action writes the value and the watch sets
    // the shown state.
    invertMutes.setClickingTogglesState (false);
    onAction ("invertmutes", [this, prefs] {
        // Only 1 turns into 0; both 0 and any other value become 1.
        prefs->invertmutes->setValue (prefs->invertmutes->getValue() == 1 ? 0 : 1);
        actions().sendNodeNow (*prefs->invertmutes);
    });
    watch ({ ParamLocator (prefs->invertmutes) },
           [this, prefs] { getInvertMutesToggle().setToggleState (prefs->invertmutes->getValue() == 1, juce::dontSendNotification); });

    onAction ("createBoot", [this] { createCustomBootFile(); });
    onAction ("syncClock", [this] { syncClock(); });

    // Its items' ids are the InitialiseChoice values, from InitMixer (1) on.
    getInitialiseCombo().setTextWhenNothingSelected ("Initialize...");
    onAction ("initialise", [this] { initialiseChosen(); });

    // Sets every control from the current values before the page first shows.
    runAllReactions();
    // Filled now so the caption has text before the timer first runs.
    shownTime = timeText();
    setCaptionText ("clock", [this] { return shownTime; });
}

void MixerSetup::windowOpened()
{
    // The clock moves only while the window shows it.
    timerCallback();
    // The tick runs once first so the clock is current the moment the window opens.
    startTimer (1000);
}

void MixerSetup::windowClosed() { stopTimer(); }

xButton& MixerSetup::getSyncClockButton() const { return *get<xButton> ("syncClock"); }
xButton& MixerSetup::getCreateBootButton() const { return *get<xButton> ("createBoot"); }
tButton& MixerSetup::getNoPopUpToggle() const { return *get<tButton> ("noPopUp"); }
tButton& MixerSetup::getInvertMutesToggle() const { return *get<tButton> ("invertmutes"); }
xCombobox& MixerSetup::getInitialiseCombo() const { return *get<xCombobox> ("initialise"); }

void MixerSetup::sendWhenClicked (const char* id)
{
    // A click writes the preference through its binding first; only a click sends it, never a
    // report from the console.
    if (auto* toggle = get<tButton> (id))
        toggle->onClick = [this, toggle] {
            // A toggle without a bound parameter sends nothing.
            if (auto* p = toggle->getBinding().getParam())
                actions().sendNodeNow (*p);
        };
}

void MixerSetup::syncClock()
{
    // With no console connected the click does nothing.
    if (isConsoleConnected())
    {
        sendConsoleClock (console());
        getSyncClockButton().setToggleState (true, juce::dontSendNotification);
    }
}

void MixerSetup::initialiseChosen()
{
    auto& combo = getInitialiseCombo();
    const int id = combo.getSelectedId();
    // Any other id, including 0 for nothing chosen, is ignored before the box is reset.
    if (id < InitMixer || id > InitLibraries)
        return;
    // The box says "Initialize..." again whatever the answer.
    combo.setSelectedId (0, juce::dontSendNotification);
    const auto& question = initialiseQuestions[id - 1];
    ask ({ question.title, question.message }, [this, id] (int answer) {
        if (answer == 0)
            initialise ((InitialiseChoice) id);
    });
}

void MixerSetup::initialise (InitialiseChoice what)
{
    auto& root = console();
    switch (what)
    {
        case InitMixer:
            // The console's state is saved as a snapshot first, whether or not the console is
            // connected.
            saveConsoleSnapshot (root, &local());
            if (isConsoleConnected() && root.action != nullptr && root.action->initall != nullptr)
            {
                root.action->initall->setValue (1);
                actions().sendNodeNow (*root.action->initall);
                // The console resets itself meanwhile; the message thread goes on.
                juce::Timer::callAfterDelay (initialiseWaitMs, [page = juce::Component::SafePointer<MixerSetup> (this)] {
                    if (page != nullptr)
                        page->copyInitialisedConsole();
                });
            }
            else
                loadInitResource (root, actions().consoleModel());
            break;
        case InitShowData:
            if (auto* store = actions().showFileStore())
                newEditShow (*store, root);
            // The current show index goes to -1 on both shows even when there is no show file
            // store.
            for (auto* show : { root.mixerShow, root.editShow })
                if (show != nullptr && show->current != nullptr)
                    show->current->setValue (-1);
            break;
        case InitLibraries:
            if (auto* store = actions().showFileStore())
            {
                installFactoryLibraries (*store);
                refreshLibrarySlots (*store, root);
            }
            break;
    }
}

void MixerSetup::copyInitialisedConsole()
{
    // Only a console still connected is copied; otherwise its reports bring the changes.
    auto& network = *local().setup->network;
    // Any status other than 2 skips the copy.
    if (network.status->getValue() != 2)
        return;
    console().guiprefs->syncdir->setValue (0);
    network.sync->setValue (0);
    actions().copyFromConsole();
}

void MixerSetup::createCustomBootFile()
{
    if (auto* store = actions().showFileStore())
        writeCustomBootFile (*store, console(), timeText(), getNoPopUpToggle().getToggleState());
}

juce::String MixerSetup::timeText() const
{
    // With clockmode 1 the time reads, for 14:05:09, "2:05:09pm"; otherwise "14:05:09", after the
    // date part.
    const bool twelveHours = console().prefs->clockmode->getValue() == 1;
    const auto now = juce::Time::getCurrentTime();
    const auto date = now.formatted ("%d %b %Y ");
    if (! twelveHours)
        return date + now.formatted ("%H:%M:%S");
    return date + juce::String (now.getHoursInAmPmFormat()) + now.formatted (":%M:%S") + (now.isAfternoon() ? "pm" : "am");
}

void MixerSetup::timerCallback()
{
    // The clock shown moves once a second; the page repaints only its line.
    const auto now = timeText();
    // The text changes each second, so this mostly repaints. A tick in the same second, or a
    // clockmode report with no change in the text, draws nothing.
    if (now == shownTime)
        return;
    shownTime = now;
    // Only the clock row is redrawn, not the whole page.
    repaint (rowBounds ("clock"));
}

void MixerSetup::update (const ChangeRecord& record)
{
    TablePage::update (record);
    // A clockmode report reformats the clock at once instead of waiting for the next tick.
    if (record.pointer == console().prefs->clockmode)
        timerCallback();
}

