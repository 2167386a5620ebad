// The console's own preferences ("-prefs"): display, clock, confirmations, head-amplifier
// and mute behaviour, network address, remote control, the expansion card's settings and
// the analyser's preferences. The editor keeps a second copy in its local tree.
#pragma once

#include "model/core/Cnode.h"

/** The analyser's display modes (bars, spectrum), shared by "-prefs/rta" and "-stat". */
extern const char* const gRtaModeItems[2];

class Cparam;

/** The expansion card's settings ("card"). */
class Ccardp : public Cnode
{
public:
    Ccardp();
    void changed() override {}

    Cparam* UFifc = nullptr;
    Cparam* UFmode = nullptr;
    Cparam* USBmode = nullptr;
    Cparam* ADATwc = nullptr;
    Cparam* ADATsync = nullptr;
    Cparam* MADImode = nullptr;
    Cparam* MADIin = nullptr;
    Cparam* MADIout = nullptr;
    Cparam* MADIsrc = nullptr;
    Cparam* URECtracks = nullptr;
    Cparam* URECplayb = nullptr;
    Cparam* URECrout = nullptr;
    Cparam* URECsdsel = nullptr;
};

/** The analyser's preferences ("rta"). */
class Crtaprefs : public Cnode
{
public:
    Crtaprefs();

    Cparam* visibility = nullptr;
    Cparam* gain = nullptr;
    Cparam* autogain = nullptr;
    Cparam* source = nullptr;
    Cparam* pos = nullptr;
    Cparam* mode = nullptr;
    Cparam* options = nullptr;
    Cparam* det = nullptr;
    Cparam* decay = nullptr;
    Cparam* peakhold = nullptr;
    Cparam* rtaoneq = nullptr;
    Cparam* rtaongeq = nullptr;
    Cparam* range = nullptr;
    Cparam* gain30 = nullptr;
};

class Cprefs : public Cnode
{
public:
    Cprefs();

    Cparam* style = nullptr;
    Cparam* bright = nullptr;
    Cparam* lcdcont = nullptr;
    Cparam* ledbright = nullptr;
    Cparam* lamp = nullptr;
    Cparam* lampon = nullptr;
    Cparam* clockrate = nullptr;
    Cparam* clocksource = nullptr;
    Cparam* confirm_general = nullptr;
    Cparam* confirm_overwrite = nullptr;
    Cparam* confirm_sceneload = nullptr;
    Cparam* viewrtn = nullptr;
    Cparam* selfollowsbank = nullptr;
    Cparam* scene_advance = nullptr;
    Cparam* safe_masterlevels = nullptr;
    Cparam* haflags = nullptr;
    Cparam* autosel = nullptr;
    Cparam* show_control = nullptr;
    Cparam* rec_control = nullptr;
    Cparam* clockmode = nullptr;
    Cparam* hardmute = nullptr;
    Cparam* dcamute = nullptr;
    Cparam* invertmutes = nullptr;
    Cparam* dhcp = nullptr;
    Cparam* addr[4] {};
    Cparam* mask[4] {};
    Cparam* gateway[4] {};
    Cparam* enable = nullptr;
    Cparam* protocol = nullptr;
    Cparam* port = nullptr;
    Cparam* ioenable = nullptr;
    Ccardp* card = nullptr;
    Crtaprefs* rta = nullptr;
    Cparam* name = nullptr;
};

/** Bits of "haflags". */
enum HeadampFlags : int
{
    HeadampLockStagebox = 1 << 0,
    HeadampGainSplit = 1 << 1,     // the editor does not control head amplifiers
    HeadampPortAControl = 1 << 2,  // port A's device may take over its head amplifiers
    HeadampPortBControl = 1 << 3,
};
