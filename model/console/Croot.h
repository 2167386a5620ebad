// The console parameter tree's root "/": every container of the console's address space
// in the console's order, then the hidden subtrees whose names begin with "-". It keeps
// direct members to the parts other code reaches by number.
#pragma once

#include "model/console/SoloSources.h"
#include "model/core/Cnode.h"

#include <atomic>

class Caction;
class Cchannel;
class Cconfig;
class Cdca;
class Cfxunit;
class Cheadamp;
class Cinshelper;
class Clibs;
class Clocal;
class Clocalprefs;
class Coutputs;
class Cparam;
class Cprefs;
class Cshow;
class Cstate;
class Curechelper;

class Croot : public Cnode
{
public:
    static constexpr int stripCount = 72;
    static constexpr int dcaCount = 8;
    static constexpr int fxUnitCount = 8;
    static constexpr int outputCount = 42;
    static constexpr int headampCount = 160;
    /** Head amplifiers 128-159 stand for the card inputs and are not in the tree. */
    static constexpr int attachedHeadampCount = 128;

    Croot();
    ~Croot() override;

    /** Strip index order: 0-31 ch, 32-39 auxin, 40-47 fxrtn, 48-63 bus, 64-69 mtx, 70 st, 71 m. */
    Cchannel* strips[stripCount] {};
    Cchannel** auxinStrips = strips + 32;
    Cchannel** fxrtnStrips = strips + 40;
    Cchannel** busStrips = strips + 48;
    Cchannel** mtxStrips = strips + 64;
    Cchannel* mainSt = nullptr;
    Cchannel* mainM = nullptr;

    Cdca* dcas[dcaCount] {};           // the DCA groups "/dca/1" .. "/dca/8"
    Cfxunit* fxUnits[fxUnitCount] {};  // the effect units "/fx/1" .. "/fx/8"
    Cconfig* config = nullptr;           // "/config"
    Coutputs* outputs[outputCount] {};   // the outputs in output-index order
    Cheadamp* headamps[headampCount] {}; // 0-127 under "/headamp", 128-159 detached

    Cprefs* prefs = nullptr;           // "-prefs"
    Cshow* mixerShow = nullptr;        // the first "-show": the console's show
    Clibs* libs = nullptr;
    Cstate* stat = nullptr;            // "-stat"
    Caction* action = nullptr;
    Cinshelper* insert = nullptr;
    Curechelper* urec = nullptr;
    Cshow* editShow = nullptr;         // the second "-show": the editor's show file
    Clocalprefs* guiprefs = nullptr;   // "-guiprefs"

    /** What this tree's solo listens to, kept by this tree's solo rules. */
    SoloSources soloSources;

    // Console settings the strips' change hooks read (null until those nodes exist).
    Cparam* remoteEnable = nullptr;    // /-prefs/remote/enable
    Cparam* hardmute = nullptr;        // /-prefs/hardmute
    Cparam* dcamute = nullptr;         // /-prefs/dcamute
    Cparam* selidx = nullptr;          // /-stat/selidx
    Cparam* sendsonfader = nullptr;    // /-stat/sendsonfader

    /** /-prefs/remote/enable is on: the control surface follows the console. */
    bool remoteOn() const;
    /** The selected strip (-stat/selidx), -1 when there is no selection node. */
    int selectedStrip() const;
    int sendsOnFaderValue() const;

    /** The console root above a node, or null. */
    static Croot* rootOf (const Cnode* node);
    /** The console tree a node speaks for: the root above it or, for a node of a Local tree,
        the console tree that names that Local tree as its own; null for a node of neither. */
    static Croot* consoleOf (const Cnode* node);
    /** remoteOn() of the root above a node; false outside a console tree. */
    static bool remoteOnFor (const Cnode* node);

    /** Looks the settings above up again; the constructor does this once. */
    void resolveSettings();

    /** The Local tree built for this tree (the last one, while it lives), or null; what the
        nodes of this tree write of the editor's own state goes there. */
    Clocal* localTree() const noexcept { return local.load (std::memory_order_acquire); }

private:
    friend class Clocal;
    void buildStrips (Cnode* groups[6]);
    void buildHiddenSubtrees();
    /** Clocal's constructor and destructor: `l` is built for this tree, or goes. */
    void attachLocalTree (Clocal* l) noexcept;
    void detachLocalTree (Clocal* l) noexcept;

    std::atomic<Clocal*> local { nullptr };
};

/** The process-wide console tree, made by the model start-up. */
extern Croot* gConsoleRoot;

/** Strip s of `root`; null without a root or when s is outside 0..stripCount-1. */
Cchannel* stripOf (const Croot* root, int s) noexcept;
