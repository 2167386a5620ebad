// The preferences the controls obey themselves (see EditorPreferences.h).
#include "controls/sliders/EditorPreferences.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"

namespace EditorPreferences
{
Croot* rootNear (const Cnode* near)
{
    if (near == nullptr)
        return nullptr;
    const Cnode* top = near;
    while (top->getParent() != nullptr)
        top = top->getParent();
    if (auto* local = dynamic_cast<const Clocal*> (top))
        return Croot::rootOf (local->consoleRoot);
    return Croot::rootOf (top);
}

bool mouseWheelOff (const Cnode* near)
{
    auto* root = rootNear (near);
    return root != nullptr && root->guiprefs != nullptr && isSwitchOn (root->guiprefs->mousewheeloff);
}

bool fineFaderDrag (const Cnode* near)
{
    auto* root = rootNear (near);
    return root != nullptr && root->guiprefs != nullptr && isSwitchOn (root->guiprefs->fdrfine);
}

bool selectStripOnFaderMove (const Cnode* near)
{
    auto* root = rootNear (near);
    return root != nullptr && root->prefs != nullptr && isSwitchOn (root->prefs->autosel);
}

int stripOfMixFader (const Cparam* fader)
{
    auto* root = rootNear (fader);
    if (root == nullptr || fader == nullptr)
        return -1;
    for (int s = 0; s < Croot::stripCount; ++s)
        if (auto* strip = root->strips[s]; strip != nullptr && strip->mix != nullptr && strip->mix->fader == fader)
            return s;
    return -1;
}
} // namespace EditorPreferences
