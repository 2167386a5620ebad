/*
 * Keeps grouped personal-monitor loudspeakers in step. followSpeakerGroup finds the loudspeaker
 * node of output 22 + k and checks that the changed parameter belongs to it. An equaliser change
 * is then copied to every other group member that has a loudspeaker, and a model change to the
 * members of the same type. A loudspeaker joining a group, or changing type, pulls its settings
 * from the members instead. forEachOtherInGroup walks the 16 outputs and matches members by an
 * equal group value.
 */
#include "model/rules/SpeakerGroups.h"

#include "model/console/Coutputs.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"

namespace
{
constexpr int speakerCount = 16;
constexpr int firstMonitorOutput = 22;
constexpr int noSpeaker = 0;

// Loudspeaker k is the speaker node of output firstMonitorOutput + k, so k = 3 reads outputs[25].
// An index outside 0..15, or an output without a node, gives null.
SONEXspeaker* speakerAt (const Croot& root, int k) noexcept
{
    auto* output = k >= 0 && k < speakerCount ? root.outputs[firstMonitorOutput + k] : nullptr;
    return output != nullptr ? output->speaker : nullptr;
}

// The number of models this loudspeaker type offers. A type outside the table counts as one model,
// so any model above 0 is then reset.
int modelCountOf (int type) noexcept
{
    constexpr int typeCount = (int) (sizeof (SpeakerModelCounts) / sizeof (SpeakerModelCounts[0]));
    return type >= 0 && type < typeCount ? SpeakerModelCounts[type] : 1;
}

template <typename Visit>
void forEachOtherInGroup (const Croot& root, const SONEXspeaker& node, Visit&& visit)
{
    const int group = node.group->getValue();
    for (int k = 0; k < speakerCount; ++k)
        if (auto* other = speakerAt (root, k); other != nullptr && other != &node && other->group->getValue() == group)
            visit (*other);
}

// A loudspeaker joining a group, or changing its type, takes the group's settings. Only members
// that have a loudspeaker keep the group's equaliser, so only they are asked for it.
void takeGroupSettings (const Croot& root, SONEXspeaker& node)
{
    // Members are taken in output order and each qualifying one overwrites the last, so the values
    // that remain are those of the last qualifying member.
    forEachOtherInGroup (root, node, [&] (SONEXspeaker& other) {
        if (other.speaker->getValue() == noSpeaker)
            return;
        node.eq->copyValuesFrom (other.eq);
        if (other.speaker->getValue() == node.speaker->getValue())
            node.model->copyValuesFrom (other.model);
    });
}
} // namespace

void followSpeakerGroup (const Croot& console, int speaker, Cparam* p)
{
    auto* node = speakerAt (console, speaker);
    // Only a parameter whose direct parent is this loudspeaker node is followed.
    if (node == nullptr || p == nullptr || p->getParent() != node)
        return;
    // An output without a loudspeaker neither gives nor takes group settings.
    if (node->speaker->getValue() == noSpeaker)
        return;

    // Group 0 is no group. A type change there only resets the model, because the old model index
    // may not exist for the new type.
    if (node->group->getValue() == 0)
    {
        if (p == node->speaker)
            node->model->setValue (0);
        return;
    }

    if (p == node->group || p == node->speaker)
    {
        takeGroupSettings (console, *node);
        // A model index the new type lacks falls back to 0. With a model count of 2, model 3
        // becomes 0.
        if (p == node->speaker && node->model->getValue() >= modelCountOf (node->speaker->getValue()))
            node->model->setValue (0);
    }
    else if (p == node->eq)
    {
        forEachOtherInGroup (console, *node, [&] (SONEXspeaker& other) {
            if (other.speaker->getValue() != noSpeaker)
                other.eq->copyValuesFrom (node->eq);
        });
    }
    else if (p == node->model)
    {
        forEachOtherInGroup (console, *node, [&] (SONEXspeaker& other) {
            if (other.speaker->getValue() == node->speaker->getValue())
                other.model->copyValuesFrom (node->model);
        });
    }
}
