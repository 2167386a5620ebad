/*
 * Builds the console's live-state tree. Cstate is the "-stat" node: it holds its own parameters
 * and child nodes for the screens and their pages, solo switches, talkback, oscillator and user
 * parameters, plus the AES50 ports, the tape transport and the Curec node. Caes50state copies the
 * first character of each port's device string into an atomic whenever a report changes that
 * string. Another thread can then read it without touching the string.
 */
#include "model/settings/Cstate.h"
#include "model/core/SwitchItems.h"

#include "model/settings/ConsoleScreenPages.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Curechelper.h"
#include "model/settings/Cuserpar.h"
#include "model/core/NumberedNames.h"

namespace
{
using SwitchItems::offOn;
// The console may report a third lock state it does not name; it shows as a number.
const char* const lockStates[] = { "OFF", "ON", "2" };
const char* const tapeStates[] = { "STOP", "PPAUSE", "PLAY", "RPAUSE", "REC", "FF", "REW" };

using SwitchItems::onOff;
} // namespace

Ctape::Ctape()
    : Cnode ("tape", KindRecorder, 0)
{
    state = add (new Cparam ("state", 0, 7, tapeStates));
    title = add (new Cparam ("title", 1, 32));
    path = add (new Cparam ("path", 1, 32));
    etime = add (new Cparam ("etime", 2, 0, 35999, UnitS));
    rtime = add (new Cparam ("rtime", 2, -1000, 35999, UnitS));
    // Starts at 0 rather than unset.
    rtime->setValue (0);
}

Caes50state::Caes50state()
    : Cnode ("aes50", KindAes50State, 0)
{
    A = add (new Cparam ("A", 0, 16));
    B = add (new Cparam ("B", 1, 16));
    state = add (new Cparam ("state", 2, 0, 31));
}

// A is the first child and B the second; changes of the state child are ignored. The text is
// copied and only its first character stored, with relaxed ordering, since nothing else is
// published along with it.
void Caes50state::childChanged (int childIndex)
{
    if (childIndex == 0 || childIndex == 1)
    {
        const auto* devices = childIndex == 0 ? A : B;
        if (devices != nullptr)
            firstCode[childIndex].store (devices->textCopy()[0], std::memory_order_relaxed);
    }
}

// Any port other than 0 or 1 gives 0, the same as an empty device string.
char Caes50state::firstDeviceCode (int port) const noexcept
{
    return port == 0 || port == 1 ? firstCode[port].load (std::memory_order_relaxed) : 0;
}

Cstate::Cstate()
    : Cnode ("-stat", KindGroup, 0)
{
    selidx = add (new Cparam ("selidx", 100, 72, SelectedStripItems));
    chfaderbank = add (new Cparam ("chfaderbank", 101, 0, 79));
    grpfaderbank = add (new Cparam ("grpfaderbank", 102, 0, 3));
    sendsonfader = onOff (*this, "sendsonfader", 103);
    bussendbank = add (new Cparam ("bussendbank", 0, 0, 3));
    eqband = add (new Cparam ("eqband", 0, 0, 5));
    solo = onOff (*this, "solo");
    soloact = onOff (*this, "soloact");
    keysolo = onOff (*this, "keysolo");
    userbank = add (new Cparam ("userbank", 0, 0, 2));
    autosave = onOff (*this, "autosave");
    lock = add (new Cparam ("lock", 106, 3, lockStates));
    usbmounted = onOff (*this, "usbmounted", 1);
    remote = onOff (*this, "remote", 104);
    rtamodeeq = add (new Cparam ("rtamodeeq", 0, 2, gRtaModeItems));
    rtamodegeq = add (new Cparam ("rtamodegeq", 0, 2, gRtaModeItems));
    rtaeqpre = onOff (*this, "rtaeqpre");
    rtageqpost = onOff (*this, "rtageqpost");
    rtasource = add (new Cparam ("rtasource", 0, 0, 195));
    xcardtype = add (new Cparam ("xcardtype", 0, 0, 13));
    xcardsync = onOff (*this, "xcardsync");
    geqonfdr = onOff (*this, "geqonfdr");
    geqpos = add (new Cparam ("geqpos", 105, 0, 2103));

    auto* screens = addChild (new Cnode ("screen", KindScreen, 0));
    screen = screens->add (new Cparam ("screen", 0, screenCount, ConsoleScreenNames));
    mutegrp = onOff (*screens, "mutegrp");
    utils = onOff (*screens, "utils");
    // Each screen gets a child node named after it with index s, holding one "page" parameter over
    // that screen's own page list. pages[s] keeps it, so pages follows the ConsoleScreen order.
    for (int s = 0; s < screenCount; ++s)
    {
        auto* page = screens->addChild (new Cnode (ConsoleScreenNames[s], KindScreenPage, s));
        pages[s] = page->add (new Cparam ("page", s, ConsoleScreenPageItems[s].count, ConsoleScreenPageItems[s].items));
    }

    aes50 = add (new Caes50state());
    // Copied out of the AES50 node so aes50Devices can hand them out by port.
    aes50A = aes50->A;
    aes50B = aes50->B;
    aes50State = aes50->state;

    // The console reports solo switches only as they change: all start known and off.
    auto* soloSwitches = addChild (new Cnode ("solosw", KindSoloSwitch, 0));
    // 80 switches, numbered 1..80 by name and 0..79 by index.
    for (int i = 0; i < 80; ++i)
        solosw[i] = onOff (*soloSwitches, twoDigitName (i + 1), i);
    for (auto* sw : solosw)
        sw->setValue (0);

    auto* talk = addChild (new Cnode ("talk", KindTalk, 0));
    talkA = onOff (*talk, "A", 0);
    talkB = onOff (*talk, "B", 1);

    auto* osc = addChild (new Cnode ("osc", KindOscillator, 0));
    oscOn = onOff (*osc, "on");

    tape = add (new Ctape());

    auto* userpars = addChild (new Cnode ("userpar", KindGroup, 0));
    // Cuserpar::count is 36, matching the userpar array. Each is numbered 1..36 and so has index
    // 0..35, which Cuserpar::changed compares with firstProgramFollower.
    for (int i = 0; i < Cuserpar::count; ++i)
        userpar[i] = userpars->add (new Cuserpar (i + 1));

    urec = add (new Curec());
}
