// The preferences the controls obey themselves (see EditorPreferences.h).
#include "controls/sliders/EditorPreferences.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"

namespace EditorPreferences
{
// Each reader finds the console through Croot::consoleOf and answers false when there is no
// console or no preferences block, so a control bound to nothing keeps the wheel on and the coarse
// drag.
bool mouseWheelOff (const Cnode* near)
{
    auto* root = Croot::consoleOf (near);
    return root != nullptr && root->guiprefs != nullptr && isSwitchOn (root->guiprefs->mousewheeloff);
}

bool fineFaderDrag (const Cnode* near)
{
    auto* root = Croot::consoleOf (near);
    return root != nullptr && root->guiprefs != nullptr && isSwitchOn (root->guiprefs->fdrfine);
}

bool selectStripOnFaderMove (const Cnode* near)
{
    auto* root = Croot::consoleOf (near);
    // Unlike the two readers above, this one reads the console's prefs block, not guiprefs.
    return root != nullptr && root->prefs != nullptr && isSwitchOn (root->prefs->autosel);
}

int stripOfMixFader (const Cparam* fader)
{
    auto* root = Croot::consoleOf (fader);
    if (root == nullptr || fader == nullptr)
        return -1;
    // Matches by pointer identity, not by value, and the first match wins; a fader that no strip's
    // mix holds gives -1.
    for (int s = 0; s < Croot::stripCount; ++s)
        if (auto* strip = root->strips[s]; strip != nullptr && strip->mix != nullptr && strip->mix->fader == fader)
            return s;
    return -1;
}
} // namespace EditorPreferences
