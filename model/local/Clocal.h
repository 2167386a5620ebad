// The editor's own working state as a tree of parameters ("local"): connection state,
// page selections and scopes, recorder browsing, the control-surface mode, effect-editor
// pages and the flags threads and pages use to talk to each other. Its addresses begin
// with "local/", never with "/", so no change of it is ever sent to the console.
#pragma once

#include "model/local/LocalPageNodes.h"
#include "model/local/LocalRecorderNodes.h"
#include "model/local/LocalSceneNodes.h"
#include "model/local/LocalSetupNodes.h"

#include <atomic>

class Croot;

class Clocal : public Cnode
{
public:
    /** Built after the console tree: the setup flags and the tape buttons read from
        consoleRoot (null: they start unset and no tape button stays lit). A console root
        (Croot) knows this tree as its Local tree from now on (Croot::localTree). */
    explicit Clocal (Cnode* consoleRoot);
    ~Clocal() override;

    /** The console tree this one was built for (null: none). */
    Cnode* const consoleRoot;

    /** The console tree that names this one as its Local tree (Croot::localTree), while it
        does and lives; null otherwise. */
    Croot* consoleTree() const noexcept { return attachedConsole.load (std::memory_order_acquire); }

    static constexpr int effectSlotCount = 8;
    static constexpr int outputCount = 16;
    static constexpr int talkbackDestinationCount = 18;

    Csetupnode* setup;
    Cchannode* chan;
    Croutnode* routing;
    Clibnode* lib;
    Crecnode* rec;
    Cscenenode* scenes;
    Cusernode* user;
    Curecnode* urec;
    Cfxnode* effects[effectSlotCount];
    Cmidinode* midi;
    Cparam* sendsolo; // 1 = ignore the console's next solo report
    Cparam* busmaster; // sends on faders: 0-15 mix bus 1-16, 16 off, 17 main mono/centre
    Cparam* tryreconnect;
    Cparam* actrecpage;
    Cparam* activechannelsort;
    Cparam* delay_mt;
    Cparam* delay_ft;
    Cparam* mondel_mt;
    Cparam* mondel_ft;
    Cparam* outputdelay_mt[outputCount];
    Cparam* outputdelay_ft[outputCount];
    Cparam* talkAdest_btn[talkbackDestinationCount];
    Cparam* talkBdest_btn[talkbackDestinationCount];
    Cparam* nodereqeuest; // address of a node whose text is to be asked from the console
    Cparam* undopoint;    // 1 while a console snapshot is stored
    Cparam* autoconnsync;
    Cparam* consolescene; // -1 none

private:
    friend class Croot;
    std::atomic<Croot*> attachedConsole { nullptr }; // the root that names this tree, while it does
};

/** The process-wide local tree, built once at start-up (null before). */
extern Clocal* gLocalRoot;
