/*
 * Builds the console's preference tree: Cprefs is the "-prefs" node, holding its own parameters,
 * an "ip" node with three four-byte address groups, a "remote" node, and the card and analyser
 * nodes built by Ccardp and Crtaprefs. Each parameter is created once and added to its node, and
 * its pointer is kept in a field for direct use. List parameters come from the choice helper over
 * the item tables here. The constructor ends by setting the values the console starts with.
 */
#include "model/settings/Cprefs.h"
#include "model/core/SwitchItems.h"

#include "model/core/Cparam.h"

// Defined outside the unnamed namespace so Cstate.cpp can give rtamodeeq and rtamodegeq the same
// two items as rta/mode.
const char* const gRtaModeItems[2] = { "BAR", "SPEC" };

namespace
{
using SwitchItems::offOn;
const char* const clockRates[] = { "48K", "44K1" };
const char* const clockSources[] = { "INT", "AES50A", "AES50B", "CARD" };
const char* const showControls[] = { "CUES", "SCENES", "SNIPPETS" };
const char* const clockModes[] = { "24h", "12h" };
const char* const muteInversions[] = { "NORM", "INV", "MIDI" };
const char* const recControls[] = { "USB", "UREC" };
const char* const remoteProtocols[] = { "MC", "HUI", "CC" };
const char* const remotePorts[] = { "MIDI", "CARD" };
// The names of the four byte parameters in each address group that addAddress builds.
const char* const addressBytes[] = { "0", "1", "2", "3" };

const char* const cardInterfaces[] = { "FW", "USB" };
const char* const cardChannelModes[] = { "32/32", "16/16", "32/8", "8/32", "8/8", "2/2" };
const char* const adatWordClocks[] = { "IN", "OUT" };
const char* const adatSyncs[] = { "WC", "ADAT1", "ADAT2", "ADAT3", "ADAT4" };
const char* const madiModes[] = { "56", "64" };
const char* const madiInputs[] = { "1-32", "9-40", "17-48", "25-56", "33-64" };
const char* const madiOutputs[] = { "NONE", "1-32", "9-40", "17-48", "25-56", "33-64" };
const char* const madiSources[] = { "OFF", "OPT", "COAX", "BOTH" };
// The console reports two track counts beyond the three it names; they show as numbers.
const char* const recorderTracks[] = { "32Ch", "16Ch", "8Ch", "3", "4" };
const char* const recorderPlayback[] = { "SD", "USB" };
const char* const recorderRoutings[] = { "REC", "PLAY", "AUTO" };
const char* const recorderCards[] = { "SD1", "SD2" };

const char* const rtaVisibilities[] = { "OFF", "25%", "30%", "35%", "40%", "45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%" };
const char* const rtaPositions[] = { "PRE", "POST" };
const char* const rtaDetectors[] = { "PEAK", "RMS" };
const char* const rtaPeakHolds[] = { "OFF", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s" };

using SwitchItems::onOff;

// Makes a list parameter over an item table. The count defaults to the table's length N, taken
// from the array type, so table and count only differ when a smaller count is passed.
template <size_t N>
Cparam* choice (Cnode& parent, const char* name, const char* const (&items)[N], int count = (int) N)
{
    return parent.add (new Cparam (name, 0, count, items));
}

// Adds a child node `name` under ip holding four 0..255 parameters named by addressBytes. Their
// pointers go into the caller's array in order, so bytes[0] is the one named "0".
void addAddress (Cnode& ip, const char* name, Cparam* (&bytes)[4])
{
    auto* group = ip.addChild (new Cnode (name, KindPrefs, 0));
    for (int i = 0; i < 4; ++i)
        bytes[i] = group->add (new Cparam (addressBytes[i], 0, 0, 255));
}
} // namespace

Ccardp::Ccardp()
    : Cnode ("card", KindCard, 0)
{
    UFifc = choice (*this, "UFifc", cardInterfaces);
    // Passes a count of 4 instead of the table's 6, so UFmode takes only the first four channel
    // modes, 32/32 to 8/32, while USBmode below takes all six.
    UFmode = choice (*this, "UFmode", cardChannelModes, 4);
    USBmode = choice (*this, "USBmode", cardChannelModes);
    ADATwc = choice (*this, "ADATwc", adatWordClocks);
    ADATsync = choice (*this, "ADATsync", adatSyncs);
    MADImode = choice (*this, "MADImode", madiModes);
    MADIin = choice (*this, "MADIin", madiInputs);
    MADIout = choice (*this, "MADIout", madiOutputs);
    MADIsrc = choice (*this, "MADIsrc", madiSources);
    URECtracks = choice (*this, "URECtracks", recorderTracks);
    URECplayb = choice (*this, "URECplayb", recorderPlayback);
    URECrout = choice (*this, "URECrout", recorderRoutings);
    URECsdsel = choice (*this, "URECsdsel", recorderCards);
}

Crtaprefs::Crtaprefs()
    : Cnode ("rta", KindGroup, 0)
{
    visibility = choice (*this, "visibility", rtaVisibilities);
    gain = add (new Cparam ("gain", 0, 0.0f, 60.0f, 11, "%.0f", UnitDb));
    autogain = onOff (*this, "autogain");
    // -1 to 73 covers the 74 choices of RtaSourceNames plus -1 for no choice, which is how
    // rtaChosenSource reads them.
    source = add (new Cparam ("source", 0, -1, 73));
    pos = choice (*this, "pos", rtaPositions);
    mode = choice (*this, "mode", gRtaModeItems);
    // 0 to 63 spans six bits, one per entry of RtaOptionNames; bit 5 is the solo priority that
    // rtaSoloFirst tests.
    options = add (new Cparam ("options", 0, 0, 63, "%%%06b"));
    det = choice (*this, "det", rtaDetectors);
    decay = add (new Cparam ("decay", 0, 0.25f, 16.0f, -19, "%.2f", UnitS));
    peakhold = choice (*this, "peakhold", rtaPeakHolds);
    rtaoneq = add (new Cparam ("rtaoneq", 0, 0, 1));
    rtaongeq = add (new Cparam ("rtaongeq", 0, -1, 7));
    range = onOff (*this, "range");
    gain30 = add (new Cparam ("gain30", 0, 0.0f, 30.0f, 11, "%.0f", UnitDb));
}

Cprefs::Cprefs()
    : Cnode ("-prefs", KindPrefs, 0)
{
    style = add (new Cparam ("style", 0, 64));
    bright = add (new Cparam ("bright", 0, 10.0f, 100.0f, 19, "%f"));
    lcdcont = add (new Cparam ("lcdcont", 0, 0.0f, 100.0f, 51, "%f"));
    ledbright = add (new Cparam ("ledbright", 0, 10.0f, 100.0f, 19, "%f"));
    lamp = add (new Cparam ("lamp", 0, 10.0f, 100.0f, 10, "%f"));
    lampon = onOff (*this, "lampon");
    clockrate = choice (*this, "clockrate", clockRates);
    clocksource = choice (*this, "clocksource", clockSources);
    confirm_general = onOff (*this, "confirm_general");
    confirm_overwrite = onOff (*this, "confirm_overwrite");
    confirm_sceneload = onOff (*this, "confirm_sceneload");
    viewrtn = onOff (*this, "viewrtn");
    selfollowsbank = onOff (*this, "selfollowsbank");
    scene_advance = onOff (*this, "scene_advance");
    safe_masterlevels = onOff (*this, "safe_masterlevels");
    // 0 to 15 holds the four HeadampFlags bits.
    haflags = add (new Cparam ("haflags", 0, 0, 15, "%%%04b"));
    autosel = onOff (*this, "autosel");
    show_control = choice (*this, "show_control", showControls);
    clockmode = choice (*this, "clockmode", clockModes);
    hardmute = onOff (*this, "hardmute");
    dcamute = onOff (*this, "dcamute");
    invertmutes = choice (*this, "invertmutes", muteInversions);
    name = add (new Cparam ("name", 0, 24));
    rec_control = choice (*this, "rec_control", recControls);

    // dhcp and the three addresses sit in the "ip" child; addr, mask and gateway each get their
    // own group node of four bytes.
    auto* ip = addChild (new Cnode ("ip", KindPrefs, 0));
    dhcp = onOff (*ip, "dhcp");
    addAddress (*ip, "addr", addr);
    addAddress (*ip, "mask", mask);
    addAddress (*ip, "gateway", gateway);

    auto* remote = addChild (new Cnode ("remote", KindPrefs, 0));
    enable = onOff (*remote, "enable");
    protocol = choice (*remote, "protocol", remoteProtocols);
    port = choice (*remote, "port", remotePorts);
    // 0 to 16383 spans fourteen bits.
    ioenable = remote->add (new Cparam ("ioenable", 0, 0, 16383, "%%%014b"));

    // The card and analyser nodes become children of "-prefs" and stay typed, so their fields are
    // reached as prefs->card and prefs->rta, as RtaSourceNames.cpp does.
    card = add (new Ccardp());
    rta = add (new Crtaprefs());

    // The console asks before these by default; they are known from the start.
    confirm_general->setValue (1);
    confirm_overwrite->setValue (1);
    confirm_sceneload->setValue (1);
    // Item 1 of showControls, SCENES.
    show_control->setValue (1);
}
