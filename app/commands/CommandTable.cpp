#include "app/commands/CommandTable.h"

#include "app/commands/CommandCategories.h"
#include "app/commands/CommandIds.h"

namespace
{
using juce::KeyPress;
using juce::ModifierKeys;
using namespace CommandIds;
using namespace CommandCategory;

constexpr int none = 0;
constexpr int shift = ModifierKeys::shiftModifier;
constexpr int ctrl = ModifierKeys::ctrlModifier;
constexpr int alt = ModifierKeys::altModifier;
} // namespace

std::span<const CommandSpec> commandTable()
{
    static const CommandSpec table[] = {
        { openHome, "Open Home/Mixer window", mainWindow, KeyPress::homeKey, shift, false },
        { toggleMainWidth, "Toggle Mainsection Width", mainWindow, '+', none, false },
        { nextLayer, "Select next fader layer", mainWindow, KeyPress::downKey, alt, false },
        { previousLayer, "Select previous fader layer", mainWindow, KeyPress::upKey, alt, false },
        { saveForTab, "Open the SAVE dialog relevant to active window tab", mainWindow, 's', ctrl, false },
        { loadForTab, "Open the LOAD dialog relevant to active window tab", mainWindow, 'l', ctrl, false },
        { toggleFx1, "Toggle FX1 editing windows", effects, KeyPress::F1Key, none, false },
        { toggleFx2, "Toggle FX2 editing windows", effects, KeyPress::F2Key, none, false },
        { toggleFx3, "Toggle FX3 editing windows", effects, KeyPress::F3Key, none, false },
        { toggleFx4, "Toggle FX4 editing windows", effects, KeyPress::F4Key, none, false },
        { toggleFx5, "Toggle FX5 editing windows", effects, KeyPress::F5Key, none, false },
        { toggleFx6, "Toggle FX6 editing windows", effects, KeyPress::F6Key, none, false },
        { toggleFx7, "Toggle FX7 editing windows", effects, KeyPress::F7Key, none, false },
        { toggleFx8, "Toggle FX8 editing windows", effects, KeyPress::F8Key, none, false },
        { toggleSetup, "Toggle SETUP window", settings, KeyPress::F9Key, none, false },
        { toggleRouting, "Toggle ROUTING window", settings, KeyPress::F10Key, none, false },
        { toggleLibrary, "Toggle LIBRARY window", settings, KeyPress::F11Key, none, false },
        { toggleMonitor, "Toggle MONITOR window", settings, KeyPress::F12Key, none, false },
        { editName, "Edit name and color of channel", channel, 'n', ctrl, false },
        { nextChannel, "Select next Channel in fader layer", channel, KeyPress::rightKey, none, false },
        { previousChannel, "Select previous Channel in fader layer", channel, KeyPress::leftKey, none, false },
        { firstChannel, "Select first Channel in fader layer", channel, KeyPress::homeKey, none, false },
        { lastChannel, "Select last Channel in fader layer", channel, KeyPress::endKey, none, false },
        { toggleMute, "Mute/unmute selected channel", channel, 'm', shift, false },
        { toggleSolo, "Toggle Solo in selected channel", channel, 's', shift, false },
        { toggleEq, "Toggle selected channel EQ on/off", channel, 'e', shift, false },
        { toggleGate, "Toggle selected channel Gate on/off", channel, 'g', shift, false },
        { toggleDyn, "Toggle selected channel Dyn/Comp on/off ", channel, 'd', shift, false },
        { faderUp, "Move fader of selected channel up", channel, KeyPress::upKey, shift, false },
        { faderDown, "Move fader of selected channel down", channel, KeyPress::downKey, shift, false },
        { toggleShowControl, "Toggle SHOW control window", showControl, KeyPress::F2Key, shift, false },
        { showNext, "Select next Cue/Scene/Snippet", showControl, KeyPress::rightKey, alt, false },
        { showPrevious, "Select previous Cue/Scene/Snippet", showControl, KeyPress::leftKey, alt, false },
        { showGo, "'Go' on Cue/Scene/Snippet", showControl, 'g', alt, false },
        { showUndo, "'Undo' (Show control)", showControl, KeyPress::backspaceKey, alt, false },
        { toggleRecorder, "Toggle RECORDER window", recorder, KeyPress::F3Key, shift, false },
        { tapeStop, "Select 'STOP'", recorder, '0', shift, false },
        { tapePlay, "Select 'PLAY'", recorder, KeyPress::spaceKey, shift, false },
        { tapeRewind, "Select 'REW'", recorder, 'r', shift, false },
        { tapeForward, "Select 'FF'", recorder, 'f', shift, false },
        { tapeRecord, "Select 'REC'", recorder, '+', shift, false },
        { toggleMeters, "Toggle METER window", utilities, KeyPress::F4Key, shift, false },
        { toggleMainMeter, "Toggle Main Meter window", utilities, KeyPress::F5Key, shift, false },
        { toggleRta, "Toggle RTA window", utilities, KeyPress::F6Key, shift, false },
        { toggleBuses1, "Toggle BUSES 1-8 window", utilities, KeyPress::F7Key, shift, false },
        { toggleBuses2, "Toggle BUSES 9-16 window", utilities, KeyPress::F8Key, shift, false },
        { toggleMatrix, "Toggle MTX/MAIN window", utilities, KeyPress::F9Key, shift, false },
        { toggleDca, "Toggle DCA window", utilities, KeyPress::F10Key, shift, false },
        { toggleUser1, "Toggle USER 1 window", utilities, KeyPress::F11Key, shift, false },
        { toggleUser2, "Toggle USER 2 window", utilities, KeyPress::F12Key, shift, false },
        { toggleEditAssigns, "Toggle VODA ASSIGNS window", assign, KeyPress::F1Key, shift, false },
        { assignSetA, "Toggle ASSIGN Set A window", assign, KeyPress::F1Key, alt, false },
        { assignSetB, "Toggle ASSIGN Set B window", assign, KeyPress::F2Key, alt, false },
        { assignSetC, "Toggle ASSIGN Set C window", assign, KeyPress::F3Key, alt, false },
        { resetScale, "Reset global size to 'Standard' ", general, '-', ctrl, false },
        { talkbackA, "Toggle Talkback A (latching mode)", mainWindow, 'a', ctrl, false },
        { talkbackB, "Toggle Talkback B (latching mode)", mainWindow, 'b', ctrl, false },
        { nextTab, "Toggle through tabs left-2-right", general, KeyPress::rightKey, shift, true },
        { previousTab, "Toggle through tabs right-2-left", general, KeyPress::leftKey, shift, true },
        { toggleDcaSpill, "Toggle DCA spill window", utilities, 'd', ctrl, false },
    };
    static_assert (std::size (table) == commandCount);
    return table;
}

const CommandSpec* findCommand (int id)
{
    for (const auto& entry : commandTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}
