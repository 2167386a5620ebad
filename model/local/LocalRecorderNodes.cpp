// Builds the recorder groups of the local tree; the tape buttons' follow rule.
#include "model/local/LocalRecorderNodes.h"

namespace
{
Cparam* recorderFlag (Cnode* parent, const char* name)
{
    return parent->add (new Cparam (name, 0, 0, 1));
}

// Only the console tape states that light a button are named; states 0, 1 and 3 match none of
// them, so every button goes dark for those.
enum TapeState
{
    TapePlay = 2,
    TapeRec = 4,
    TapeFastForward = 5,
    TapeRewind = 6,
};
} // namespace

// entry + 1 goes into the name, so entry 0 is "01" and entry 255 is "256", while the node index
// stays 0-based.
Crecdirentry::Crecdirentry (int entry)
    : Cnode ("%02d", entry + 1, KindGroup, entry)
{
    type = add (new Cparam ("type", entry, 2));
    name = add (new Cparam ("name", 1, 32));
}

Crecorderhelper::Crecorderhelper()
    : Cnode ("usb", KindGroup, 0)
{
    name = add (new Cparam ("name", 1, 32));
    auto* dir = addChild (new Cnode ("dir", KindGroup, 0));
    dirpos = dir->add (new Cparam ("dirpos", 0, 0, 256));
    maxpos = dir->add (new Cparam ("maxpos", 0, 0, 256));
    // All 256 entries are built up front under "dir", next to dirpos and maxpos, not under this
    // node.
    for (int i = 0; i < 256; ++i)
        entries[i] = dir->add (new Crecdirentry (i));
}

Crectape::Crectape (const Cparam* tapeState)
    : Cnode ("tape", KindLocal, 0), consoleTapeState (tapeState)
{
    stop = recorderFlag (this, "stop");
    play = recorderFlag (this, "play");
    rec = recorderFlag (this, "rec");
    ff = recorderFlag (this, "ff");
    rew = recorderFlag (this, "rew");
    wav = add (new Cparam ("wav", 0, 1));
}

void Crectape::changed()
{
    // The sets below call back in here; the inner pass finds nothing to change and ends.
    const int state = consoleTapeState != nullptr ? consoleTapeState->getValue() : -1;
    // A missing state reads as -1, which matches no named state, so every button ends at 0.
    // Example: state 5 sets ff to 1 and rec, play and rew to 0.
    rec->setValue (state == TapeRec ? 1 : 0);
    play->setValue (state == TapePlay ? 1 : 0);
    ff->setValue (state == TapeFastForward ? 1 : 0);
    rew->setValue (state == TapeRewind ? 1 : 0);
    // stop is cleared on every pass whatever the state, so a press on it never stays lit.
    stop->setValue (0);
}

Crecnode::Crecnode (Cnode* consoleRoot)
    : Cnode ("rec", KindGroup, 0)
{
    Cnode* tapeState = consoleRoot != nullptr ? consoleRoot->findPath ("-stat/tape/state") : nullptr;

    usb = add (new Crecorderhelper());
    // A node at that path that is not a parameter counts as missing, and the buttons get null.
    tape = add (new Crectape (tapeState != nullptr && tapeState->isParam() ? static_cast<Cparam*> (tapeState) : nullptr));
    lr = recorderFlag (this, "lr");
}

Curecnode::Curecnode()
    : Cnode ("urec", KindGroup, 0)
{
    mktime = add (new Cparam ("mktime", 0, -1, 359999999, UnitMs));
    spos = add (new Cparam ("spos", 0, -1, 99));
    mpos = add (new Cparam ("mpos", 0, -1, 99));
    size1 = add (new Cparam ("size1", 0, 0, 5000));
    size2 = add (new Cparam ("size2", 0, 0, 5000));
    etime = add (new Cparam ("etime", 0, -1, 359999999, UnitMs));
    session = add (new Cparam ("session", 0, 0, 100));
    marker = add (new Cparam ("marker", 0, 0, 100));
}
