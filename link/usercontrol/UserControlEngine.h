// The engine of the console's user-assignable controls: it reads each code of the three sets
// into a record of the parameters the control acts on, carries out button presses and encoder
// turns, works out each button's lamp into the local tree (local/user/buttonstate), blinks the
// lamps of tap-tempo buttons on the 50 ms tick and makes console screen and page jumps with a
// remembered way back. The assign pages and the control surface call it, both on the message
// thread. Every set, button and encoder number is checked here once; a code that cannot be
// read does nothing, lights nothing and sends nothing.
//
// The main content component owns the engine, on the process's trees, once the model exists;
// the assign pages ask the page actions for the engine of the trees they are handed
// (PageActions::userControlEngine), and where there is none show their codes and press
// nothing. The lamps of screen jumps and sends on fader follow the console's view through the
// pages' records and light at the press.
#pragma once

#include "link/usercontrol/UserControlServices.h"
#include "model/fx/TapTempo.h"
#include "model/settings/UserControlCodes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Clocal;
class Cnode;
class Cparam;
class Croot;

struct UserButtonState
{
    UserCode code;
    bool pageLit = false;
    bool tappable = false;
    Cparam* target = nullptr; // what the button acts on
    Cparam* second = nullptr; // also refreshes the button (an effect parameter's type)
    TapTempo::Taps taps;
    uint32_t blinkPeriod = 0; // ms between flashes, 0 none
    uint32_t lastBlink = 0;
    int blinksLeft = 0;       // -1 without end
    int onTicks = 0;
};

struct UserEncoderState
{
    UserCode code;
    Cparam* target = nullptr;
    Cparam* second = nullptr;
    int turnAccumulator = 0;
};

class UserControlEngine
{
public:
    static constexpr int setCount = 3;
    static constexpr int buttonCount = 8;
    static constexpr int encoderCount = 4;
    static constexpr int screenCount = 11;
    static constexpr int ledTicks = 3; // a flash stays lit until the second tick after it

    UserControlEngine (Croot& console, Clocal& local, UserControlServices& services);
    ~UserControlEngine();

    /** Reads the code of one control again (set 0..2, button 0..7 or encoder 0..3). */
    void decodeUserControl (bool isButton, int set, int slot);
    /** Reads encoders 0-3, then buttons 0-7 of a set. */
    void decodeUserControlSet (int set);

    /** A change record for set 0..2's page: a code changed, a lamp's parameter, the recorders
        or the console's view (screen, page, selection, sends on fader, an effect slot's layer)
        moved. True when the set's controls changed (captions and targets again). */
    bool onUserControlNodeChanged (int set, int category, int index, Cnode* node);
    /** Adds every node onUserControlNodeChanged acts on for set 0..2 now: the set's codes,
        the recorders and the blink preference, the console's view, and its controls' targets,
        which change when a code is read again or the selection moves. */
    void addWatchedNodes (int set, std::vector<const void*>& nodes) const;

    void pressUserButton (int set, int button);
    void refreshUserButton (int set, int button);
    /** The lamps of every page-jump button of all sets. */
    void refreshUserPageButtons();
    /** True while a tap-tempo button of the set has flashes to show. */
    bool hasBlinkingButtons (int set) const;
    /** The 50 ms blink step of a set's tap-tempo buttons. */
    void tickUserButtonBlink (int set);

    void setConsoleScreenPage (int screen, int page);
    void restoreConsoleScreenPage (int screen);

    /** Resolves encoder 0..3 of the console's current set (-stat/userbank) again and shows it
        on the control surface when the surface shows the user encoders. */
    void updateEncoderTarget (int encoder);
    /** Turns encoder 0..3 of a set by delta detents. */
    void turnEncoder (int set, int encoder, int delta);

    /** The parameter an encoder of any set acts on now (a 'D' code: of the selected strip). */
    Cparam* encoderTarget (int set, int encoder) const;

    const UserButtonState* buttonState (int set, int button) const;
    const UserEncoderState* encoderState (int set, int encoder) const;
    /** The remembered view (page << 8 | screen) before the last jump to a screen. */
    int rememberedScreenPage (int screen) const;

    /** The label and value texts of an encoder row as its page shows them, for the surface. */
    void setEncoderTexts (int set, int encoder, const std::string& label, const std::string& value);
    std::string encoderLabel (int set, int encoder) const;
    std::string encoderValue (int set, int encoder) const;

    /** The console's current set (-stat/userbank), 0..2. */
    int currentSet() const;

    Croot& getConsole() const noexcept { return console; }
    Clocal& getLocal() const noexcept { return local; }

private:
    struct Nodes;

    void decodeButton (int set, int button);
    void decodeEncoder (int set, int encoder);
    Cparam* selectedStripParam (int number) const;
    Cparam* stripParam (int strip, const char* path) const;
    Cparam* userParamValue (bool isButton, int set, int slot) const;
    void fxTargets (int slot, int param, Cparam*& target, Cparam*& type) const;
    void setLed (int set, int button, bool lit);
    void refreshTapButton (UserButtonState& b, int set, int button);
    void tap (UserButtonState& b);
    void pressTape (int function);
    void pressSdRecorder (int function);
    void pressSendsOnFader (int strip);
    void pressPageJump (int argument);
    bool pageLitOf (const UserButtonState& b) const;
    void refreshPageButtons (int set);
    /** A node the page-jump lamps read: the console's screen, a screen's page, the selection,
        sends on fader, an effect slot's layer. */
    bool isConsoleView (const Cnode* node) const;
    int fxLayerOf (int slot) const;
    void setUrecState (int state);
    void setOnConsole (Cparam* p, int value);

    Croot& console;
    Clocal& local;
    UserControlServices& services;
    std::unique_ptr<const Nodes> nodesHeld;
    const Nodes& nodes;
    std::array<std::array<UserButtonState, buttonCount>, setCount> buttons {};
    std::array<std::array<UserEncoderState, encoderCount>, setCount> encoders {};
    std::array<int, screenCount> screenPages {};
    std::array<std::array<std::string, encoderCount>, setCount> labels, values;
};
