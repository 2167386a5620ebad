/*
 * Builds the parameters of each configuration section and keeps pointers to them in the section's
 * fields. Every section's changed hook is empty except two. Talkback A and B pass their change up
 * to the talkback node. The personal-monitor setup keeps the scope bits consistent by comparing
 * the new value with the last one it saw.
 */
#include "model/settings/ConfigSections.h"
#include "model/core/SwitchItems.h"

#include "model/core/Cparam.h"
#include "model/core/NumberedNames.h"

namespace
{
using SwitchItems::offOn;
const char* const soloSources[] = { "OFF", "LR", "LR+C", "LRPFL", "LRAFL", "AUX56", "AUX78" };
const char* const soloModes[] = { "PFL", "AFL" };
const char* const talkSources[] = { "INT", "EXT" };
const char* const oscFrequencies[] = { "F1", "F2" };
const char* const oscTypes[] = { "SINE", "PINK", "WHITE" };
const char* const aesPorts[] = { "AESA", "AESB" };

using SwitchItems::onOff;
} // namespace

Csolo::Csolo()
    : Cnode ("solo", KindSolo, 0)
{
    level = add (new Cparam ("level", 0, 0.0f, 0.0f, 161, "#l"));
    source = add (new Cparam ("source", 1, 7, soloSources));
    sourcetrim = add (new Cparam ("sourcetrim", 2, -18.0f, 18.0f, 73, "%.1f", UnitDb));
    chmode = add (new Cparam ("chmode", 3, 2, soloModes));
    busmode = add (new Cparam ("busmode", 4, 2, soloModes));
    dcamode = add (new Cparam ("dcamode", 5, 2, soloModes));
    exclusive = onOff (*this, "exclusive", 6);
    followsel = onOff (*this, "followsel", 7);
    followsolo = onOff (*this, "followsolo", 8);
    dimatt = add (new Cparam ("dimatt", 9, -40.0f, 0.0f, 41, "%f", UnitDb));
    dim = onOff (*this, "dim", 10);
    mono = onOff (*this, "mono", 11);
    delay = onOff (*this, "delay", 12);
    delaytime = add (new Cparam ("delaytime", 13, 0.3f, 500.0f, 4998, "%5.1f", UnitMs));
    masterctrl = onOff (*this, "masterctrl", 14);
    mute = onOff (*this, "mute", 15);
    dimpfl = onOff (*this, "dimpfl", 16);
}

Ctalkback::Ctalkback()
    : Cnode ("talk", KindTalk, 0)
{
    enable = onOff (*this, "enable", 0);
    source = add (new Cparam ("source", 0, 2, talkSources));
    addChild (new Ctalkscn ("A", *this, 0));
    addChild (new Ctalkscn ("B", *this, 1));
}

Ctalkscn::Ctalkscn (const char* name, Ctalkback& talkback, int scnIndex)
    : Cnode (name, KindTalk, scnIndex)
{
    setNotifyTransparent();
    // The scene's parameters are stored in the owning talkback's arrays at the scene's index, so
    // level[0] is A's and level[1] is B's.
    talkback.level[scnIndex] = add (new Cparam ("level", scnIndex, 0.0f, 0.0f, 161, "#l"));
    talkback.dim[scnIndex] = onOff (*this, "dim", scnIndex);
    talkback.latch[scnIndex] = onOff (*this, "latch", scnIndex);
    // 262143 is 2^18 − 1, so the map holds 18 destination bits, matching the 18-digit binary
    // format.
    talkback.destmap[scnIndex] = add (new Cparam ("destmap", scnIndex, 0, 262143, "%%%018b"));
}

void Ctalkscn::changed()
{
    // Forwards so that a change inside A or B reaches the talkback node's own hook.
    if (parent != nullptr)
        parent->changed();
}

Cosc::Cosc()
    : Cnode ("osc", KindOscillator, 0)
{
    level = add (new Cparam ("level", 0, 0.0f, 0.0f, 161, "#l"));
    f1 = add (new Cparam ("f1", 0, 20.0f, 20000.0f, -121, "%k1f", UnitHz));
    f2 = add (new Cparam ("f2", 0, 20.0f, 20000.0f, -121, "%k1f", UnitHz));
    fsel = add (new Cparam ("fsel", 0, 2, oscFrequencies));
    type = add (new Cparam ("type", 0, 3, oscTypes));
    dest = add (new Cparam ("dest", 0, 0, 25));
}

Ctapecfg::Ctapecfg()
    : Cnode ("tape", KindGroup, 0)
{
    gainL = add (new Cparam ("gainL", 0, -6.0f, 24.0f, 61, "%.1f", UnitDb));
    gainR = add (new Cparam ("gainR", 0, -6.0f, 24.0f, 61, "%.1f", UnitDb));
    autoplay = onOff (*this, "autoplay", 0);
}

Clumeracfg::Clumeracfg()
    : Cnode ("lumera", KindGroup, 0)
{
    // Four bits, values 0 to 15.
    scope = add (new Cparam ("scope", 0, 0, 15, "%%%04b"));
    broadcast = add (new Cparam ("broadcast", 1, 0, 3));
    aesAB = add (new Cparam ("aesAB", 2, 2, aesPorts));

    auto* assignGroup = addChild (new Cnode ("assign", KindGroup, 0));
    // Each parameter is named from twoDigitName of i + 1, so the numbering starts at 1 while the
    // index starts at 0.
    for (int i = 0; i < 48; ++i)
        assign[i] = assignGroup->add (new Cparam (twoDigitName (i + 1), i, 0, 12));

    auto* linkGroup = addChild (new Cnode ("link", KindGroup, 0));
    for (int i = 0; i < 24; ++i)
        link[i] = linkGroup->add (new Cparam (twoDigitName (i + 1), i, 0, 1));

    auto* nameGroup = addChild (new Cnode ("grpname", KindGroup, 0));
    for (int i = 0; i < 12; ++i)
        grpname[i] = nameGroup->add (new Cparam (twoDigitName (i + 1), i, 8));

    broadcast->setValue (0);
}

void Clumeracfg::changed()
{
    // Returns while the scope parameter has not been built yet.
    if (scope == nullptr)
        return;

    const int s = scope->getValue();
    const int p = lastScope;
    if (s == p)
        return;

    // Clearing bit 1 clears bits 2 and 3 too: from 6 to 4 the value becomes 4 & 1 = 0. Setting bit
    // 2 or 3 while bit 1 was off turns bit 1 on: from 0 to 4 the value becomes 6.
    if ((s & 2) == 0 && (p & 2) != 0)
        scope->setValue (s & 1);
    else if (s >= 4 && (p & 2) == 0)
        scope->setValue (s | 2);

    // Records the value after any correction, so the next change is compared with what the
    // parameter now holds.
    lastScope = scope->getValue();
}
