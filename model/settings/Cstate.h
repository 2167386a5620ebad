// The console's live state ("-stat"): the selected strip, fader banks, the page each console
// screen shows, solo switches, the AES50 devices, the USB recorder's transport, the user
// parameters and the expansion card. The editor reads it to follow the console; it is
// never written to a settings file.
#pragma once

#include "model/core/Cnode.h"

#include <atomic>

class Cparam;
class Curec;
class Cuserpar;

/** The USB recorder's transport ("tape"). */
class Ctape : public Cnode
{
public:
    Ctape();

    Cparam* state = nullptr;
    Cparam* path = nullptr;
    Cparam* title = nullptr;
    Cparam* etime = nullptr;
    Cparam* rtime = nullptr;
};

/** The device strings of the two AES50 ports and the ports' state. The first device code
    of each port is kept apart as well: the head-amplifier lookup reads it from the control
    surface's thread while the console's reports rewrite the strings. */
class Caes50state : public Cnode
{
public:
    Caes50state();
    void childChanged (int childIndex) override;

    /** The first byte of port 0 (A) or 1 (B)'s device string, 0 when empty. */
    char firstDeviceCode (int port) const noexcept;

    Cparam* A = nullptr;
    Cparam* B = nullptr;
    Cparam* state = nullptr;

private:
    std::atomic<char> firstCode[2] {};
};

/** The console's screens, in the order of -stat/screen/screen. */
enum ConsoleScreen : int
{
    ScreenChan = 0,
    ScreenMeter,
    ScreenRoute,
    ScreenSetup,
    ScreenLib,
    ScreenFx,
    ScreenMon,
    ScreenUsb,
    ScreenScene,
    ScreenAssign,
    ScreenLock,
    screenCount
};

class Cstate : public Cnode
{
public:
    Cstate();

    Cparam* selidx = nullptr;
    Cparam* chfaderbank = nullptr;
    Cparam* grpfaderbank = nullptr;
    Cparam* sendsonfader = nullptr;
    Cparam* bussendbank = nullptr;
    Cparam* eqband = nullptr;
    Cparam* screen = nullptr;
    Cparam* mutegrp = nullptr;
    Cparam* pages[screenCount] {}; // the "page" of each screen, by screen
    Cparam* utils = nullptr;
    Caes50state* aes50 = nullptr;
    Cparam* aes50A = nullptr;
    Cparam* aes50B = nullptr;
    Cparam* aes50State = nullptr;
    Cparam* solo = nullptr;
    Cparam* soloact = nullptr;
    Cparam* keysolo = nullptr;
    Cparam* solosw[80] {};
    Cparam* talkA = nullptr;
    Cparam* talkB = nullptr;
    Cparam* oscOn = nullptr;
    Cparam* geqonfdr = nullptr;
    Cparam* geqpos = nullptr;
    Cparam* userbank = nullptr;
    Cparam* autosave = nullptr;
    Cparam* lock = nullptr;
    Cparam* usbmounted = nullptr;
    Cparam* remote = nullptr;
    Cparam* rtamodeeq = nullptr;
    Cparam* rtamodegeq = nullptr;
    Cparam* rtaeqpre = nullptr;
    Cparam* rtageqpost = nullptr;
    Cparam* rtasource = nullptr;
    Ctape* tape = nullptr;
    Cuserpar* userpar[36] {};
    Cparam* xcardtype = nullptr;
    Cparam* xcardsync = nullptr;
    Curec* urec = nullptr;

    /** The device string of AES50 port 0 (A) or 1 (B). */
    Cparam* aes50Devices (int port) const noexcept { return port == 0 ? aes50A : port == 1 ? aes50B : nullptr; }
};

/** Item texts of the selected-strip parameter: the 72 strip labels by strip index. */
extern const char* const SelectedStripItems[72];
