// The console show's safes: the ten show-wide masks that keep parameter groups and channels
// out of a scene recall, one tick per mask bit, and an "All" button per mask. The console's show
// is only ever changed by the user here: a tick or an "All" writes its mask, computed from the
// mask as it is at that moment, and sends it to the console at once (the console show's
// addresses are never sent by the change queue); a mask the console reports only moves the
// ticks. The editor's own show has masks of the same names, which this page never shows.
#pragma once

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/TablePage.h"

class SceneSafes : public TablePage
{
public:
    explicit SceneSafes (const PageContext& context);

    /** The tick of bit `bit` of mask `group` (0 "inputs" .. 9 "effects"); null for none. */
    MaskBitTick* getToggle (int group, int bit) const;
    /** The "All" button of mask `group`. */
    xButton* getAllButton (int group) const;

private:
    void allClicked (int group);
    void send (Cparam* mask);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneSafes)
};
