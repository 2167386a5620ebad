// The A/B link mirrors what the user edits in one half of a dual effect into the other half,
// keyed on the parameter the user edited: a knob turned or a switch clicked in an editor is
// copied to its partner; a change the console makes is never copied, whatever was edited
// before it; nothing is copied while the halves are not linked.
#include "controls/buttons/FxButton.h"
#include "controls/buttons/FxUserEdit.h"
#include "controls/sliders/FxRotary.h"
#include "controls/sliders/xFader.h"
#include "model/fx/Cfxunit.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/DispatchUntil.h"
#include "tests/effects/EffectTypes.h"

namespace
{
constexpr int dualSparkler = 34;  // has on/off switches in both halves

juce::Image plainStrip (int frames) { return juce::Image (juce::Image::ARGB, frames * 10, 10, true); }
} // namespace

class EffectUserEdit : public InstalledTreesFixture
{
protected:
    EffectUserEdit() : InstalledTreesFixture (false) {}

    Cfxunit& unitOfType (int slot, int type)
    {
        auto& unit = *console.fxUnits[slot];
        unit.type->setValue (positionOf (slot, type));
        return unit;
    }
};

TEST_F (EffectUserEdit, AKnobTurnedInOneHalfMovesItsPartnerWhileLinked)
{
    auto& unit = unitOfType (1, dualBandEq);
    const int p = 3, partner = fxDualPartner (dualBandEq, p);
    ASSERT_GE (partner, 0);
    FxRotary knob (plainStrip (8), 8);
    knob.attachParam (unit.pars[p]);

    unit.abLinked = true;
    knob.getRotary().setValue (knob.getRotary().getMaximum(), juce::sendNotificationSync);
    EXPECT_EQ (unit.pars[p]->getValue(), unit.pars[p]->getMaxValue());
    EXPECT_EQ (unit.pars[partner]->getValue(), unit.pars[p]->getValue());

    // An editor's fader is the user's edit as well.
    xFader fader (2);
    fader.attachParam (unit.pars[p]);
    fader.setValue (1.0, juce::sendNotificationSync);
    EXPECT_EQ (unit.pars[p]->getValue(), 1);
    EXPECT_EQ (unit.pars[partner]->getValue(), 1);

    // Turned back in the other half: the first one follows.
    FxRotary partnerKnob (plainStrip (8), 8);
    partnerKnob.attachParam (unit.pars[partner]);
    partnerKnob.getRotary().setValue (2.0, juce::sendNotificationSync);
    EXPECT_EQ (unit.pars[p]->getValue(), unit.pars[partner]->getValue());

    unit.abLinked = false;
    const int before = unit.pars[partner]->getValue();
    knob.getRotary().setValue (5.0, juce::sendNotificationSync);
    EXPECT_EQ (unit.pars[partner]->getValue(), before) << "unlinked halves stay apart";
}

TEST_F (EffectUserEdit, AChangeFromTheConsoleIsNeverMirroredEvenAfterAUserEdit)
{
    auto& unit = unitOfType (0, dualBandEq);
    unit.abLinked = true;
    const int p = 5, partner = fxDualPartner (dualBandEq, p);
    FxRotary knob (plainStrip (8), 8);
    knob.attachParam (unit.pars[p]);
    knob.getRotary().setValue (7.0, juce::sendNotificationSync);
    ASSERT_EQ (unit.pars[partner]->getValue(), 7) << "the user's edit is mirrored";

    // The console changes another parameter while the user's edit is still the last one.
    const int other = 9, otherPartner = fxDualPartner (dualBandEq, other);
    const int before = unit.pars[otherPartner]->getValue();
    unit.pars[other]->setValue (unit.pars[other]->getValue() + 3);
    EXPECT_EQ (unit.pars[otherPartner]->getValue(), before);
    EXPECT_EQ (unit.pars[partner]->getValue(), unit.pars[p]->getValue());
}

TEST_F (EffectUserEdit, ASwitchClickedIsMirroredAndOtherParametersAreLeftAlone)
{
    auto& unit = unitOfType (2, dualSparkler);
    unit.abLinked = true;
    int onSwitch = -1;
    for (int p = 0; p < fxParamCount (dualSparkler) && onSwitch < 0; ++p)
        if (unit.pars[p]->stepCount() == 2 && fxDualPartner (dualSparkler, p) >= 0)
            onSwitch = p;
    ASSERT_GE (onSwitch, 0);
    const int partner = fxDualPartner (dualSparkler, onSwitch);

    FxButton button (plainStrip (2), FxButton::Frames::sideBySide);
    button.attachParam (unit.pars[onSwitch]);
    const int before = unit.pars[onSwitch]->getValue();
    button.triggerClick();
    ASSERT_TRUE (dispatchPostedMessages()); // the click is posted
    ASSERT_NE (unit.pars[onSwitch]->getValue(), before);
    EXPECT_EQ (unit.pars[partner]->getValue(), unit.pars[onSwitch]->getValue());

    // Not an effect parameter at all: nothing to mirror, nothing breaks.
    noteFxUserEdit (*console.selidx);
}
