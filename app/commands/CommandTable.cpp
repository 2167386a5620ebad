/*
 * Holds the sixty keyboard commands as one constant table and answers lookups on it. Each row
 * pairs a command id with its name, category, default key and modifier flags. The key is either a
 * character or a Named value, which frameworkCode turns into the framework's code when a default
 * KeyPress is built. Two compile-time checks tie the table to commandCount and allow only one
 * default press per command, and findCommand gives the row for an id by a linear scan.
 */
#include "app/commands/CommandTable.h"

#include "app/commands/CommandCategories.h"
#include "app/commands/CommandIds.h"

namespace
{
using juce::ModifierKeys;
using K = CommandKey;
using namespace CommandIds;
using namespace CommandCategory;

// These are modifier flags in the form the rows' modifiers field holds them; none is zero, so a
// row with it names the plain key with no modifier.
constexpr int none = 0;
constexpr int shift = ModifierKeys::shiftModifier;
constexpr int ctrl = ModifierKeys::ctrlModifier;
constexpr int alt = ModifierKeys::altModifier;

// Rows run in the order commandTable hands them out. A key may recur with other modifiers: 's' is
// Ctrl for saveForTab and Shift for toggleSolo, and F1 appears plain, with Shift and with Alt on
// three commands. The last field is true only on the two tab-stepping rows, which the key editor
// may not change.
constexpr CommandSpec table[] = {
    { openHome, "Open Home/Mixer window", mainWindow, K::home, shift, false },
    { toggleMainWidth, "Toggle Mainsection Width", mainWindow, '+', none, false },
    { nextLayer, "Select next fader layer", mainWindow, K::down, alt, false },
    { previousLayer, "Select previous fader layer", mainWindow, K::up, alt, false },
    { saveForTab, "Open the SAVE dialog relevant to active window tab", mainWindow, 's', ctrl, false },
    { loadForTab, "Open the LOAD dialog relevant to active window tab", mainWindow, 'l', ctrl, false },
    { toggleFx1, "Toggle FX1 editing windows", effects, K::F1, none, false },
    { toggleFx2, "Toggle FX2 editing windows", effects, K::F2, none, false },
    { toggleFx3, "Toggle FX3 editing windows", effects, K::F3, none, false },
    { toggleFx4, "Toggle FX4 editing windows", effects, K::F4, none, false },
    { toggleFx5, "Toggle FX5 editing windows", effects, K::F5, none, false },
    { toggleFx6, "Toggle FX6 editing windows", effects, K::F6, none, false },
    { toggleFx7, "Toggle FX7 editing windows", effects, K::F7, none, false },
    { toggleFx8, "Toggle FX8 editing windows", effects, K::F8, none, false },
    { toggleSetup, "Toggle SETUP window", settings, K::F9, none, false },
    { toggleRouting, "Toggle ROUTING window", settings, K::F10, none, false },
    { toggleLibrary, "Toggle LIBRARY window", settings, K::F11, none, false },
    { toggleMonitor, "Toggle MONITOR window", settings, K::F12, none, false },
    { editName, "Edit name and color of channel", channel, 'n', ctrl, false },
    { nextChannel, "Select next Channel in fader layer", channel, K::right, none, false },
    { previousChannel, "Select previous Channel in fader layer", channel, K::left, none, false },
    { firstChannel, "Select first Channel in fader layer", channel, K::home, none, false },
    { lastChannel, "Select last Channel in fader layer", channel, K::end, none, false },
    { toggleMute, "Mute/unmute selected channel", channel, 'm', shift, false },
    { toggleSolo, "Toggle Solo in selected channel", channel, 's', shift, false },
    { toggleEq, "Toggle selected channel EQ on/off", channel, 'e', shift, false },
    { toggleGate, "Toggle selected channel Gate on/off", channel, 'g', shift, false },
    { toggleDyn, "Toggle selected channel Dyn/Comp on/off ", channel, 'd', shift, false },
    { faderUp, "Move fader of selected channel up", channel, K::up, shift, false },
    { faderDown, "Move fader of selected channel down", channel, K::down, shift, false },
    { toggleShowControl, "Toggle SHOW control window", showControl, K::F2, shift, false },
    { showNext, "Select next Cue/Scene/Snippet", showControl, K::right, alt, false },
    { showPrevious, "Select previous Cue/Scene/Snippet", showControl, K::left, alt, false },
    { showGo, "'Go' on Cue/Scene/Snippet", showControl, 'g', alt, false },
    { showUndo, "'Undo' (Show control)", showControl, K::backspace, alt, false },
    { toggleRecorder, "Toggle RECORDER window", recorder, K::F3, shift, false },
    { tapeStop, "Select 'STOP'", recorder, '0', shift, false },
    { tapePlay, "Select 'PLAY'", recorder, K::space, shift, false },
    { tapeRewind, "Select 'REW'", recorder, 'r', shift, false },
    { tapeForward, "Select 'FF'", recorder, 'f', shift, false },
    { tapeRecord, "Select 'REC'", recorder, '+', shift, false },
    { toggleMeters, "Toggle METER window", utilities, K::F4, shift, false },
    { toggleMainMeter, "Toggle Main Meter window", utilities, K::F5, shift, false },
    { toggleRta, "Toggle RTA window", utilities, K::F6, shift, false },
    { toggleBuses1, "Toggle BUSES 1-8 window", utilities, K::F7, shift, false },
    { toggleBuses2, "Toggle BUSES 9-16 window", utilities, K::F8, shift, false },
    { toggleMatrix, "Toggle MTX/MAIN window", utilities, K::F9, shift, false },
    { toggleDca, "Toggle DCA window", utilities, K::F10, shift, false },
    { toggleUser1, "Toggle USER 1 window", utilities, K::F11, shift, false },
    { toggleUser2, "Toggle USER 2 window", utilities, K::F12, shift, false },
    { toggleEditAssigns, "Toggle VODA ASSIGNS window", assign, K::F1, shift, false },
    { assignSetA, "Toggle ASSIGN Set A window", assign, K::F1, alt, false },
    { assignSetB, "Toggle ASSIGN Set B window", assign, K::F2, alt, false },
    { assignSetC, "Toggle ASSIGN Set C window", assign, K::F3, alt, false },
    { resetScale, "Reset global size to 'Standard' ", general, '-', ctrl, false },
    { talkbackA, "Toggle Talkback A (latching mode)", mainWindow, 'a', ctrl, false },
    { talkbackB, "Toggle Talkback B (latching mode)", mainWindow, 'b', ctrl, false },
    { nextTab, "Toggle through tabs left-2-right", general, K::right, shift, true },
    { previousTab, "Toggle through tabs right-2-left", general, K::left, shift, true },
    { toggleDcaSpill, "Toggle DCA spill window", utilities, 'd', ctrl, false },
};
// Stops the build when a row is added or removed without commandCount changing with it.
static_assert (std::size (table) == commandCount);
// Keys are compared through matched(), so 'S' and 's' with the same modifiers would clash; the
// check runs over the constant table at compile time.
static_assert (eachKeyPressOnce (table), "two commands have one default key press");
} // namespace

// Named values start at home (0x110000) and rise by one, so code - home indexes the array: F1 is
// home + 8 and gives KeyPress::F1Key. A character such as '+' (43) lies below home and is returned
// unchanged as its own code.
int CommandKey::frameworkCode() const
{
    using juce::KeyPress;
    // In the order of Named.
    static const int named[] = { KeyPress::homeKey, KeyPress::endKey,  KeyPress::upKey,    KeyPress::downKey,
                                 KeyPress::leftKey, KeyPress::rightKey, KeyPress::spaceKey, KeyPress::backspaceKey,
                                 KeyPress::F1Key,   KeyPress::F2Key,    KeyPress::F3Key,    KeyPress::F4Key,
                                 KeyPress::F5Key,   KeyPress::F6Key,    KeyPress::F7Key,    KeyPress::F8Key,
                                 KeyPress::F9Key,   KeyPress::F10Key,   KeyPress::F11Key,   KeyPress::F12Key };
    // Keeps the array as long as the Named range, so a new Named key added without its framework
    // code fails the build here.
    static_assert (std::size (named) == namedEnd - home);
    return code >= home && code < namedEnd ? named[code - home] : code;
}

// The span views the namespace's static array, so both it and the pointers findCommand returns
// stay valid for the whole run.
std::span<const CommandSpec> commandTable()
{
    return table;
}

// Scans the rows in table order and returns the first with the id; an id with no row gives null,
// which the key lookup in CommandKeys checks before reading the row.
const CommandSpec* findCommand (int id)
{
    for (const auto& entry : commandTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}
