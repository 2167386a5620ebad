#include "model/console/Cgrpmap.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"

Cgrpmap::Cgrpmap (int i)
    : Cnode ("grp", KindChMix, i)
{
    dca = add (new Cparam ("dca", i, 0, 255, "%%%08b"));
    mute = add (new Cparam ("mute", i, 0, 63, "%%%06b"));
}

void Cgrpmap::changed()
{
    auto* strip = Cchannel::ofSection (this);
    if (strip == nullptr)
        return;

    // The mute LED blinks by group membership.
    if (strip->mix != nullptr)
        strip->mix->changed();

    // The mixer rules recompute the group mutes when they hear of hardmute again.
    if (auto* root = strip->getRoot())
    {
        auto* hardmute = root->hardmute;
        const bool dcamuteOn = root->dcamute != nullptr && root->dcamute->getValue() != 0;
        if (hardmute != nullptr && (dcamuteOn || hardmute->getValue() != 0))
            hardmute->postChange (hardmute);
    }
}
