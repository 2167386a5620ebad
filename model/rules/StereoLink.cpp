/*
 * Applies the stereo links of strip pairs. propagateLinkedChange sorts a change by record category
 * into solo switch, head amplifier, loudspeaker group or strip section. For a strip section it
 * copies the parameter at the same relative path in the partner strip (strip XOR 1), within what
 * LinkScope reads from config. linkChannelPair and copyStripToPartner handle linking itself: the
 * partner takes a scoped recall of the whole strip, pans go hard left and right, and sends to a
 * linked bus or matrix pair become stereo. Unlinking returns only those hard pans to the centre.
 * applyLinkConfig recopies one scope across every linked pair when that option is switched on.
 */
#include "model/rules/StereoLink.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdelay.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Cheadamp.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/core/FatalError.h"
#include "model/routing/HeadampLookup.h"
#include "model/rules/SpeakerGroups.h"

#include <cstring>

namespace
{
constexpr int pairedStripCount = 70; // the main strips have no partner

// The strip a parameter belongs to: the nearest strip above it. The record's index is not
// used for this, because the key filters report an index of their own.
Cchannel* stripHolding (const Cnode* node) noexcept
{
    // Walks up the parents until the first Cchannel. The walk ends with null once a node has no
    // parent.
    for (; node != nullptr; node = node->getParent())
        if (auto* strip = dynamic_cast<const Cchannel*> (node))
            return const_cast<Cchannel*> (strip);
    return nullptr;
}

// The head amplifier behind a strip's source; null for source 0 ("OFF"), an empty user slot
// or (with checkAvailable) one the editor may not control.
Cheadamp* headampOfStrip (const Croot& console, const Cchannel* strip, bool checkAvailable) noexcept
{
    if (strip == nullptr || strip->config == nullptr || strip->config->source == nullptr)
        return nullptr;
    // Source values count from 1, so source 5 asks for channel 4 and source 0 asks for -1.
    return headampOfChannel (consolePartsOf (console), strip->config->source->getValue() - 1, checkAvailable);
}

void copyValue (Cparam* target, const Cparam* source)
{
    // A null end, or a parameter copied onto itself, is skipped.
    if (target != nullptr && source != nullptr && target != source)
        target->copyValuesFrom (source);
}

void notifyLinked (Cnode* node)
{
    if (node != nullptr)
        node->changed();
}

void notifyDynamics (const Cchannel* strip)
{
    if (strip != nullptr)
    {
        notifyLinked (strip->gate);
        notifyLinked (strip->dyn);
    }
}


Cchsend* sendOf (const Cchannel* strip, int n) noexcept
{
    // A strip without a mix, or n outside 0..sendCount-1, gives null.
    if (strip == nullptr || strip->mix == nullptr || n < 0 || n >= strip->mix->sendCount)
        return nullptr;
    return strip->mix->sends[n];
}

// Only the on switch and the level are copied; the send's pan is left as it is.
void copySendOnAndLevel (const Cchannel* strip, int to, int from)
{
    auto* target = sendOf (strip, to);
    auto* source = sendOf (strip, from);
    if (target != nullptr && source != nullptr && target != source)
    {
        copyValue (target->on, source->on);
        copyValue (target->level, source->level);
    }
}

// Strips whose sends feed the buses (0-47) or the matrices (48-63 and the main strips).
template <typename Visit>
void forEachStripSendingTo (int destination, Visit&& visit)
{
    // A destination is a strip index. A bus (firstBus..firstMatrix-1) is fed by strips
    // 0..firstBus-1. A matrix is fed by the buses and the two main strips. Any other index visits
    // no strip.
    if (destination >= StripIndex::firstBus && destination < StripIndex::firstMatrix)
    {
        for (int s = 0; s < StripIndex::firstBus; ++s)
            visit (s);
    }
    else if (destination >= StripIndex::firstMatrix && destination < StripIndex::mainSt)
    {
        for (int s = StripIndex::firstBus; s < StripIndex::firstMatrix; ++s)
            visit (s);
        visit (StripIndex::mainSt);
        visit (StripIndex::mainM);
    }
}

bool isHardLeft (const Cparam* pan) noexcept { return pan != nullptr && pan->getValue() == pan->getMinValue(); }
bool isHardRight (const Cparam* pan) noexcept { return pan != nullptr && pan->getValue() == pan->getMaxValue(); }

void setPan (Cparam* pan, float position)
{
    if (pan != nullptr)
        pan->setFromFloat (position);
}

// A send to a linked bus or matrix pair is a stereo send: its odd partner follows.
void followPairedSend (const Croot& console, const Cchannel& strip, const Cparam& p)
{
    // Only a parameter whose parent is a Cchsend counts, and b is that send's number.
    auto* send = dynamic_cast<Cchsend*> (p.getParent());
    if (send == nullptr)
        return;
    const int b = send->send;
    // Strips below firstBus send to buses and the others to matrices, so a channel's send 4
    // addresses strip firstBus + 4. Its partner send is b ^ 1: send 4 pairs with 5, and 5 pairs
    // back with 4.
    const int destination = (strip.getIndex() < StripIndex::firstBus ? StripIndex::firstBus : StripIndex::firstMatrix) + b;
    if (destination < pairedStripCount && isStripLinked (&console, destination))
        copySendOnAndLevel (&strip, b ^ 1, b);
}

void followLinkedHeadamp (const Croot& console, int h, const Cparam& p)
{
    const auto* root = &console;
    // Head amplifiers follow only while the hadly option is on, and only their gain and phantom.
    if (h < 0 || h >= Croot::headampCount || ! LinkScope::of (root->config).hadly)
        return;
    auto* changed = root->headamps[h];
    if (changed == nullptr || (&p != changed->gain && &p != changed->phantom))
        return;

    // Each linked strip below the effects returns whose source uses the changed amplifier hands
    // the value to its partner's amplifier. The availability check leaves out amplifiers the
    // editor may not control, and a pair sharing one amplifier is skipped.
    for (int s = 0; s < StripIndex::firstFxReturn; ++s)
    {
        if (! isStripLinked (root, s) || headampOfStrip (console, stripOf (root, s), true) != changed)
            continue;
        auto* partner = headampOfStrip (console, stripOf (root, s ^ 1), true);
        if (partner == nullptr || partner == changed)
            continue;
        copyValue (&p == changed->gain ? partner->gain : partner->phantom, &p);
    }
}

void followLinkedStrip (const Croot& console, const Cchannel& strip, Cparam& p, int category)
{
    const int s = strip.getIndex();
    // Nothing follows for a strip from 70 up, an unlinked strip, a locked parameter, or a category
    // the link options leave out.
    if (s >= pairedStripCount || ! isStripLinked (&console, s) || p.isLocked())
        return;
    if (! LinkScope::of (console.config).covers (category))
        return;

    // The same parameter in the partner: the path below the strip is the same.
    const int stripPathLength = strip.getPathLength();
    // For a strip path of length L, the parameter path must share those L characters and have '/'
    // at position L. The text after that slash is then looked up under the partner, and a match
    // that is a container is ignored.
    if (p.getPathLength() <= stripPathLength + 1 || std::strncmp (p.getPath(), strip.getPath(), (size_t) stripPathLength) != 0
        || p.getPath()[stripPathLength] != '/')
        return;
    auto* partner = stripOf (&console, s ^ 1);
    auto* target = partner != nullptr ? partner->findPath (p.getPath() + stripPathLength + 1) : nullptr;
    if (target != nullptr && target->isParam())
        copyValue (static_cast<Cparam*> (target), &p);
}

// The link option that governs a strip section of this kind; null for the other kinds.
const bool* optionFor (const LinkScope& scope, int sectionKind) noexcept
{
    // The pointer returned points into scope, so it is valid only as long as scope is.
    switch (sectionKind)
    {
        case KindChDelay:
        case KindChPreamp:
            return &scope.hadly;
        case KindChEq:
        case KindEqBand:
            return &scope.eq;
        case KindChGate:
        case KindChDyn:
        case KindChInsert:
            return &scope.dyn;
        case KindChMix:
            return &scope.fdrmute;
        default:
            return nullptr;
    }
}

void recallInto (Cnode& target, const Cnode& source, const LinkScope& scope)
{
    // A parameter takes the value only when it is unlocked and its direct parent's section is
    // recalled, or when it has no parent. Trees of different shape are a programming error.
    if (target.isParam())
    {
        if (! source.isParam())
            fatalProgrammingError ("recalling a container onto a parameter");
        auto& param = static_cast<Cparam&> (target);
        const auto* parent = target.getParent();
        if (! param.isLocked() && (parent == nullptr || scope.recalls (parent->getKind())))
            param.copyValuesFrom (&source);
        return;
    }

    if (source.isParam())
        fatalProgrammingError ("recalling a parameter onto a container");

    auto* t = target.firstChild();
    auto* s = source.firstChild();
    // Children are paired in order, and the walk stops when either side comes back to its own
    // parent. When the child counts differ, the extra children are left alone.
    for (; t != &target && s != &source; t = t->nextSibling(), s = s->nextSibling())
        recallInto (*t, *s, scope);
}
} // namespace

LinkScope LinkScope::of (const Cconfig* config) noexcept
{
    LinkScope scope;
    // Without a config, all four options stay off.
    if (config != nullptr)
    {
        scope.hadly = isSwitchOn (config->linkHadly);
        scope.eq = isSwitchOn (config->linkEq);
        scope.dyn = isSwitchOn (config->linkDyn);
        scope.fdrmute = isSwitchOn (config->linkFdrmute);
    }
    return scope;
}

bool LinkScope::covers (int sectionKind) const noexcept
{
    // A key filter follows its gate and dynamics; configuration, sends and automix always link.
    if (sectionKind == KindChFilter)
        return dyn;
    if (const auto* option = optionFor (*this, sectionKind))
        return *option;
    // Any kind that is neither optioned nor one of these three is never linked.
    return sectionKind == KindChConfig || sectionKind == KindChSend || sectionKind == KindChAutomix;
}

bool LinkScope::recalls (int parentKind) const noexcept
{
    // A whole-strip copy takes everything outside the linked sections, the key filters too.
    const auto* option = optionFor (*this, parentKind);
    // A kind without an option is always recalled. KindChFilter, for example, has no entry in
    // optionFor, so a key filter is copied whatever dyn says.
    return option == nullptr || *option;
}

void Cnode::recallScoped (const Cnode* source)
{
    // Recalling from nothing or from itself does nothing. The scope comes from this node's own
    // root, and is all off outside a tree.
    if (source == nullptr || source == this)
        return;
    auto* root = Croot::rootOf (this);
    recallInto (*this, *source, LinkScope::of (root != nullptr ? root->config : nullptr));
}

bool isStripLinked (const Croot* console, int strip) noexcept
{
    auto* s = stripOf (console, strip);
    // Strips from 70 up count as unlinked whatever their link switch holds.
    return strip < pairedStripCount && s != nullptr && isSwitchOn (s->link);
}

void propagateLinkedChange (Croot& console, int index, int category, Cparam* p)
{
    auto* root = &console;
    if (p == nullptr)
        return;

    switch (category)
    {
        case KindSoloSwitch:
        {
            const int s = p->getIndex();
            // The switch number is the parameter's own index. Only a switch of this tree's stat
            // node on a linked pair strip is mirrored, so switch 7 sets switch 6.
            if (root->stat != nullptr && s >= 0 && s < pairedStripCount && p == root->stat->solosw[s] && isStripLinked (root, s))
                root->stat->solosw[s ^ 1]->setValue (p->getValue());
            return;
        }
        case KindHeadamp:
            followLinkedHeadamp (console, index, *p);
            return;
        case KindSpeaker:
            followSpeakerGroup (console, index, p);
            return;
        default:
            break;
    }

    // Only categories KindChannel..KindChAutomix are strip sections. A strip from another tree is
    // ignored.
    if (category < KindChannel || category > KindChAutomix)
        return;
    auto* strip = stripHolding (p);
    if (strip == nullptr || strip->getRoot() != root)
        return;

    // A send change first updates the paired send on the same strip, then the same send on the
    // partner strip.
    if (category == KindChSend)
        followPairedSend (console, *strip, *p);
    followLinkedStrip (console, *strip, *p, category);
}

void copyStripToPartner (Croot& console, int index)
{
    auto* strip = stripOf (&console, index);
    auto* partner = stripOf (&console, index + 1);
    if (strip == nullptr || partner == nullptr)
        return;

    // The scoped recall of the whole strip comes first; head amplifiers, pans and sends are
    // adjusted after it.
    partner->recallScoped (strip);

    // Head amplifiers are copied without the availability check, only below the effects returns
    // and only with hadly on.
    if (index < StripIndex::firstFxReturn && LinkScope::of (console.config).hadly)
    {
        auto* from = headampOfStrip (console, strip, false);
        auto* to = headampOfStrip (console, partner, false);
        if (from != nullptr && to != nullptr && from != to)
        {
            copyValue (to->gain, from->gain);
            copyValue (to->phantom, from->phantom);
        }
    }

    // Below the matrices the pair is spread: the main pan and each even send's pan go to -100 on
    // the strip and +100 on the partner.
    if (index < StripIndex::firstMatrix && strip->mix != nullptr && partner->mix != nullptr)
    {
        setPan (strip->mix->pan, -100.0f);
        setPan (partner->mix->pan, 100.0f);
        for (int n = 0; n < strip->mix->sendCount; n += 2)
        {
            if (auto* send = sendOf (strip, n))
                setPan (send->pan, -100.0f);
            if (auto* send = sendOf (partner, n))
                setPan (send->pan, 100.0f);
        }
    }

    // The sends to a newly linked bus or matrix pair become stereo sends.
    const int firstOfFamily = index < StripIndex::firstMatrix ? StripIndex::firstBus : StripIndex::firstMatrix;
    // When index is a bus or matrix, each strip feeding it copies its send to index onto the next
    // send. Linking matrix firstMatrix + 2 copies each feeder's send 2 onto send 3. A channel
    // index visits no strip.
    forEachStripSendingTo (index, [&] (int s) { copySendOnAndLevel (stripOf (&console, s), index - firstOfFamily + 1, index - firstOfFamily); });
}

void linkChannelPair (Croot& console, int index)
{
    // Only an even strip starts a pair.
    if ((index & 1) != 0)
        fatalProgrammingError ("a stereo link of an odd strip");
    auto* strip = stripOf (&console, index);
    auto* partner = stripOf (&console, index + 1);
    // A pair from 70 up, or a missing strip, is ignored.
    if (index >= pairedStripCount || strip == nullptr || partner == nullptr)
        return;

    if (isSwitchOn (strip->link))
    {
        copyStripToPartner (console, index);
        notifyDynamics (strip);

        auto* stat = console.stat;
        // If either strip was soloed, linking solos both.
        if (stat != nullptr && (isSwitchOn (stat->solosw[index]) || isSwitchOn (stat->solosw[index + 1])))
        {
            stat->solosw[index]->setValue (1);
            stat->solosw[index + 1]->setValue (1);
        }
    }
    else if (index < StripIndex::firstMatrix && strip->mix != nullptr && partner->mix != nullptr)
    {
        // Only a pan the link itself put hard left and right goes back to the centre.
        if (isHardLeft (strip->mix->pan) && isHardRight (partner->mix->pan))
        {
            setPan (strip->mix->pan, 0.0f);
            setPan (partner->mix->pan, 0.0f);
        }
        // Each even send pair is centred only while it is still hard left on the strip and hard
        // right on the partner.
        for (int n = 0; n < strip->mix->sendCount; n += 2)
        {
            auto* left = sendOf (strip, n);
            auto* right = sendOf (partner, n);
            if (left != nullptr && right != nullptr && isHardLeft (left->pan) && isHardRight (right->pan))
            {
                setPan (left->pan, 0.0f);
                setPan (right->pan, 0.0f);
            }
        }
        notifyDynamics (strip);
        notifyDynamics (partner);
    }

    // Linked or unlinked, the pair's mixes and those of every strip feeding the pair report a
    // change.
    notifyLinked (strip->mix);
    notifyLinked (partner->mix);
    forEachStripSendingTo (index, [&] (int s) {
        if (auto* sending = stripOf (&console, s))
            notifyLinked (sending->mix);
    });
}

void applyLinkConfig (Croot& console, int option, int on)
{
    auto* root = &console;
    // Options 0..3 stand for hadly, eq, dyn and fdrmute; any other value does nothing.
    if (option < 0 || option > 3)
        return;

    for (int s = 0; s < pairedStripCount; s += 2)
    {
        if (! isStripLinked (root, s))
            continue;
        auto* strip = root->strips[s];
        auto* partner = root->strips[s + 1];

        // Only switching an option on copies the even strip onto the odd one.
        if (on == 1)
        {
            auto recall = [] (Cnode* to, const Cnode* from) {
                if (to != nullptr && from != nullptr)
                    to->recallScoped (from);
            };
            switch (option)
            {
                case 0:
                    recall (partner->delay, strip->delay);
                    recall (partner->preamp, strip->preamp);
                    if (s < StripIndex::firstFxReturn)
                    {
                        // The head amplifier here takes all its values from the strip's amplifier,
                        // not just gain and phantom, and without the availability check.
                        auto* from = headampOfStrip (console, strip, false);
                        auto* to = headampOfStrip (console, partner, false);
                        if (from != nullptr && to != nullptr && from != to)
                            to->copyValuesFrom (from);
                    }
                    break;
                case 1:
                    recall (partner->eq, strip->eq);
                    break;
                case 2:
                    recall (partner->gate, strip->gate);
                    recall (partner->dyn, strip->dyn);
                    break;
                default:
                    recall (partner->mix, strip->mix);
                    recall (partner->grp, strip->grp);
                    break;
            }
        }

        // For the dyn option, both strips' gate and dynamics report a change on every linked pair,
        // whether the option went on or off.
        if (option == 2)
        {
            notifyDynamics (strip);
            notifyDynamics (partner);
        }
    }
}
