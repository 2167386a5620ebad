/*
 * Builds the console tree in a fixed child order: the configuration, the five strip groups and the
 * main pair, the DCA groups, the effect units, the outputs, the head amplifiers, then the hidden
 * subtrees. It then looks up the settings that the strips read. Its member arrays point into that
 * tree, so other code reaches strips, DCAs, effects, outputs and head amplifiers by number. The
 * root links to one Local tree at a time through an atomic pointer that Clocal sets and clears,
 * and the static helpers find the root or console tree above any node.
 */
#include "model/console/Croot.h"
#include "model/console/StripFamilies.h"

#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cdca.h"
#include "model/fx/Cfxunit.h"
#include "model/console/Cheadamp.h"
#include "model/console/Cinshelper.h"
#include "model/show/Clibs.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Coutputs.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "model/routing/HeadampLookup.h"

// Set elsewhere; the destructor clears it only when it names the tree being destroyed.
Croot* gConsoleRoot = nullptr;

Cchannel* stripOf (const Croot* root, int s) noexcept
{
    return root != nullptr && s >= 0 && s < Croot::stripCount ? root->strips[s] : nullptr;
}

Croot::Croot()
    : Cnode ("/", KindRoot, 0)
{
    // The order of the children is the order of every whole-tree dump: it never changes.
    Cnode* groups[6] = {};
    // The strips come first because the configuration takes the strip array here, and the
    // insert-slot book takes it later.
    buildStrips (groups);

    auto* dcaGroup = new Cnode ("dca", KindGroup, 0);
    for (int d = 0; d < dcaCount; ++d)
        dcas[d] = dcaGroup->add (new Cdca (d));

    config = new Cconfig (strips);

    add (config);
    for (auto* group : groups)
        add (group);
    add (dcaGroup);

    auto* fxGroup = add (new Cnode ("fx", KindGroup, 0));
    for (int u = 0; u < fxUnitCount; ++u)
        fxUnits[u] = fxGroup->add (new Cfxunit (u, fxUnitTypeCount (u), fxUnitTypeItems (u)));

    buildOutputs (*add (new Cnode ("outputs", KindGroup, 0)), outputs);
    buildHeadamps (*add (new Cnode ("headamp", KindGroup, 0)), headamps);

    // The settings resolve only after the hidden subtrees exist, since their paths lie under
    // -prefs and -stat; before that, each lookup gives null.
    buildHiddenSubtrees();
    resolveSettings();

    // A channel's preamp shows the gain of the head amplifier that feeds it.
    headampControlsSeam.install (headampControlsOfConsole);
}

Croot::~Croot()
{
    if (gConsoleRoot == this)
        gConsoleRoot = nullptr;
    // A Local tree that outlives this one no longer names it.
    if (auto* l = local.exchange (nullptr))
        l->attachedConsole.store (nullptr, std::memory_order_release);

    // The card-input head amplifiers are not in the tree, so the tree does not free them.
    for (auto* headamp : headamps)
        if (headamp != nullptr && headamp->getParent() == nullptr)
            delete headamp;
}

void Croot::buildStrips (Cnode* groups[6])
{
    static_assert (stripFamilyCount == 5, "five strip groups and the main pair make the six groups");
    // Strip indexes run on across families. If the first family holds 32 strips, the second
    // family's "01" gets index 32.
    int stripIndex = 0;
    for (int f = 0; f < stripFamilyCount; ++f)
    {
        const auto& family = stripFamilies[f];
        groups[f] = new Cnode (family.name, KindGroup, 0);
        for (int n = 1; n <= family.count; ++n, ++stripIndex)
            strips[stripIndex] = groups[f]->add (new Cchannel ("%02d", n, stripIndex, family.kind));
    }

    // The main pair takes the fixed indexes StripIndex::mainSt and StripIndex::mainM in the sixth
    // group, after the families.
    groups[5] = new Cnode ("main", KindMain, 0);
    mainSt = strips[StripIndex::mainSt] = groups[5]->add (new Cchannel ("st", StripIndex::mainSt, KindMain));
    mainM = strips[StripIndex::mainM] = groups[5]->add (new Cchannel ("m", StripIndex::mainM, KindMain));

    // Every strip is given this root, which the strips' change hooks reach the settings through.
    for (auto* strip : strips)
        strip->setRoot (this);
}

void Croot::buildHiddenSubtrees()
{
    prefs = add (new Cprefs());
    mixerShow = add (new Cshow());
    libs = add (new Clibs());
    stat = add (new Cstate());
    action = add (new Caction());
    insert = add (new Cinshelper());
    // The book reads strips through this array, so it must be set before any slot or insert change
    // reaches the book.
    insert->attachStrips (strips);
    urec = add (new Curechelper());
    editShow = add (new Cshow());
    guiprefs = add (new Clocalprefs());
}

void Croot::resolveSettings()
{
    // Gives null when the path is missing or names a node that is not a parameter.
    auto param = [this] (const char* path) -> Cparam* {
        auto* node = findPath (path);
        return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
    };

    remoteEnable = param ("-prefs/remote/enable");
    hardmute = param ("-prefs/hardmute");
    dcamute = param ("-prefs/dcamute");
    selidx = param ("-stat/selidx");
    sendsonfader = param ("-stat/sendsonfader");
}

void Croot::attachLocalTree (Clocal* l) noexcept
{
    // A second Local tree built for this one takes over: the first no longer names it.
    if (auto* before = local.exchange (l, std::memory_order_acq_rel); before != nullptr && before != l)
        before->attachedConsole.store (nullptr, std::memory_order_release);
}

// Clears the link only while it still names l, so a replaced Local tree that goes away leaves its
// successor linked.
void Croot::detachLocalTree (Clocal* l) noexcept
{
    local.compare_exchange_strong (l, nullptr, std::memory_order_acq_rel);
}

// Off when the node is missing.
bool Croot::remoteOn() const { return remoteEnable != nullptr && remoteEnable->getValue() != 0; }

int Croot::selectedStrip() const { return selidx != nullptr ? selidx->getValue() : -1; }

// 0 when the node is missing.
int Croot::sendsOnFaderValue() const { return sendsonfader != nullptr ? sendsonfader->getValue() : 0; }

Croot* Croot::rootOf (const Cnode* node)
{
    return node != nullptr ? dynamic_cast<Croot*> (node->treeTop()) : nullptr;
}

// A Local tree at the top resolves to the console that the Local tree names; any other top must
// itself be a root, or the result is null.
Croot* Croot::consoleOf (const Cnode* node)
{
    auto* top = node != nullptr ? node->treeTop() : nullptr;
    if (auto* local = dynamic_cast<const Clocal*> (top))
        return local->consoleTree();
    return dynamic_cast<Croot*> (top);
}

bool Croot::remoteOnFor (const Cnode* node)
{
    auto* root = rootOf (node);
    return root != nullptr && root->remoteOn();
}
