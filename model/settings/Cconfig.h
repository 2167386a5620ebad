// The console-wide configuration ("config"): the stereo-link switches of the strip pairs,
// mute groups, link options, mono bus mode, solo, talkback, oscillator, user routing and
// routing blocks, the user-assignable control sets, recorder input gains, automix group
// enables and the personal-monitor mixer setup.
#pragma once

#include "model/settings/ConfigSections.h"
#include "model/core/Cnode.h"

class Cchannel;
class Cparam;

/** The routing blocks in block-index order; the PLAY bank sits 25 after the IN bank. */
enum RoutingBlock : int
{
    BlockIn1 = 0,     // IN "1-8" .. "25-32": 0-3, IN "AUX": 4
    BlockInAux = 4,
    BlockAes50A1 = 5, // AES50A "1-8" .. "41-48": 5-10
    BlockAes50B1 = 11,
    BlockCard1 = 17,
    BlockOut1 = 21,   // OUT "1-4" .. "13-16": 21-24
    BlockPlay1 = 25,
    BlockPlayAux = 29,
    routingBlockCount = 30,
    playBankOffset = 25,
};

class Cconfig : public Cnode
{
public:
    /** Builds the subtree and gives each strip of a stereo pair (0..69) the pair's link
        switch; `strips` may be null (a configuration on its own). */
    explicit Cconfig (Cchannel* const* strips);

    /** The stereo-link switch of the pair that strip 0..69 belongs to; null for the main
        strips and outside the range. */
    Cparam* linkSwitchOfStrip (int strip) const noexcept;

    /** Input (or aux-input) block `j` 0..4 of the bank that now feeds the channels. */
    Cparam* activeInputBlock (int j) const noexcept;

    Cparam* mute[6] {};
    Cparam* monoMode = nullptr;
    Cparam* monoLink = nullptr;
    Cparam* linkHadly = nullptr;
    Cparam* linkEq = nullptr;
    Cparam* linkDyn = nullptr;
    Cparam* linkFdrmute = nullptr;
    Cosc* osc = nullptr;
    Csolo* solo = nullptr;
    Ctalkback* talk = nullptr;
    Cparam* routswitch = nullptr;
    Cnode* userrout = nullptr;
    Cparam* blocks[routingBlockCount] {};
    Cparam* enc[12] {};  // set k, encoder e (0-3) at 4k + e
    Cparam* btn[24] {};  // set k, button b (0-7, buttons 5-12) at 8k + b
    Cparam* colours[3] {};
    Ctapecfg* tape = nullptr;
    Cparam* amixX = nullptr;
    Cparam* amixY = nullptr;
    Clumeracfg* lumera = nullptr;

    Cparam* inSlots[32] {};  // /config/userrout/in, slot s at s - 1
    Cparam* outSlots[48] {}; // /config/userrout/out
    Cparam* linkSwitches[35] {}; // by pair: strips 2k and 2k + 1

private:
    void addLinkGroups (Cchannel* const* strips);
    void addUserControls();
    void addRouting();
};
