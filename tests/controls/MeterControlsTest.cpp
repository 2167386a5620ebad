// The meters on screen: gMeter and mFader turn the console's words into bar heights by their
// type's or mode's floor and mapping, rest at their floors offline, print their scales beside
// their bars, and lamps and scales draw what their kind says.
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/meters/FaderScale.h"
#include "controls/meters/gMeter.h"
#include "controls/meters/gui_meter_led.h"
#include "controls/sliders/mFader.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/SnapshotProbe.h"

#include <cmath>
#include <set>
#include <vector>

class MeterControlsTest : public ConsoleControlFixture
{
protected:
    static float fromDb (float db) { return std::pow (10.0f, db / 20.0f); }
    ConsoleLinkFlag link { true };
};

TEST_F (MeterControlsTest, MeterBarsFollowTheirTypes)
{
    struct Case { int type; float start; float v; float level; };
    const Case cases[] = {
        { 0, -20, fromDb (-40), -23 },   // falls 3 dB a step
        { 0, -20, fromDb (-21.5f), -21 },
        { 1, -70, fromDb (-80), -70 },   // nothing below the floor
        { 3, -18, 0.5f, -11.98f },       // a third of the reduction bar
        { 3, -18, 2.0f, -18 },           // gain above unity: empty
        { 2, -60, std::nanf (""), 0 },   // a broken word reads as silence: full reduction
    };
    for (const auto& c : cases)
    {
        gMeter meter (c.type);
        meter.setSize (40, 145);
        if (c.start > -70 && meter.getType() <= 1)
            meter.setLevel (fromDb (c.start), 0);
        meter.setLevel (c.v, 0);
        EXPECT_NEAR (meter.getLevel (0), c.level, 0.01) << "type " << c.type;
    }
}

TEST_F (MeterControlsTest, MeterBarPixelsAndReductionWords)
{
    gMeter level (0);
    level.setSize (40, 145);
    level.setLevel (1.0f, 0);
    EXPECT_EQ (level.getBar (0).getUnlit(), 0.0f);
    auto& bar = level.getBar (0);
    level.setLevel (0.5f, 0); // -6.02 dB falls 3 dB per step to -3, shown at -6
    EXPECT_NEAR (bar.getUnlit(), (float) bar.getHeight() * 6.0f / 70.0f, 0.01f);

    gMeter reduction (3);
    reduction.setSize (30, 100);
    reduction.setLevel (0.5f, 0);
    const auto& red = reduction.getBar (0);
    EXPECT_NEAR (red.getUnlit(), (float) red.getHeight() * 11.98f / 18.0f, 0.05f);
    const SnapshotProbe shot (reduction);
    EXPECT_NE (shot.at (15, 5), shot.at (15, 90)) << "lit from the top only";

    gMeter automix (4);
    automix.setSize (30, 100);
    automix.setGainReduction (-1536);
    EXPECT_NEAR (automix.getBar (0).getUnlit(), (float) automix.getBar (0).getHeight() * 0.5f, 0.01f);
}

TEST_F (MeterControlsTest, OfflineMetersRestAtTheirFloors)
{
    link.set (false);
    gMeter meter (0);
    meter.setSize (40, 145);
    meter.setLevel (1.0f, 0);
    EXPECT_EQ (meter.getLevel (0), -70.0f);
    EXPECT_EQ (meter.getBar (0).getUnlit(), (float) meter.getBar (0).getHeight());
    meter.setGainReduction (-3072);
    EXPECT_EQ (meter.getBar (0).getUnlit(), (float) meter.getBar (0).getHeight());

    mFader fader (0);
    fader.setSize (40, 300);
    fader.setLevel (1.0f, 0);
    EXPECT_EQ (fader.getLevelBar (0).getUnlit(), (float) fader.getLevelBar (0).getHeight());
}

TEST_F (MeterControlsTest, StripFaderScalePositionsByMode)
{
    // The dark part of level bar 0 for a level in dB, per mode: the three-segment modes map
    // -20 dB to -30 and -40 dB to -45 on a -60 dB bar, modes 1 and 2 show dB as they are.
    struct Case { int mode; float db; float unlitShare; };
    const Case cases[] = {
        { 0, 0, 0 },          { 0, -20, 30.0f / 60 }, { 0, -40, 45.0f / 60 }, { 0, -69, 59.5f / 60 },
        { 1, -40, 40.0f / 80 }, { 1, -79, 79.0f / 80 }, { 2, -30, 30.0f / 60 }, { 2, -65, 1 },
        { 3, -10, 20.0f / 60 }, { 4, -30, 40.0f / 60 },
    };
    for (const auto& c : cases)
    {
        mFader fader (c.mode);
        fader.setSize (40, 300);
        fader.setLevel (fromDb (c.db), 0);
        const auto& bar = fader.getLevelBar (0);
        EXPECT_NEAR (bar.getUnlit(), (float) bar.getHeight() * c.unlitShare, 0.05f) << "mode " << c.mode << ", " << c.db << " dB";
    }
}

TEST_F (MeterControlsTest, StripFaderFallsThreeDbAndHoldsLess)
{
    mFader fader (0);
    fader.setSize (40, 300);
    fader.setLevel (fromDb (-30), 0);
    fader.setLevel (fromDb (-31), 0);
    EXPECT_NEAR (fader.getLevel (0), -30, 1e-3);
    fader.setLevel (fromDb (-40), 0);
    EXPECT_NEAR (fader.getLevel (0), -33, 1e-3);
}

TEST_F (MeterControlsTest, FineFaderDragAndSelectOnMove)
{
    for (int fine : { 1, 0 })
    {
        console.guiprefs->fdrfine->setValueIncoming (fine);
        mFader fader (0);
        fader.attachParam (&param ("ch/01/mix/fader"));
        fader.setSize (40, 300);
        EXPECT_EQ (fader.getMainSlider().getMouseDragSensitivity(), fine ? 600 : 264);
    }

    for (int autosel : { 1, 0 })
    {
        console.prefs->autosel->setValueIncoming (autosel);
        param ("-stat/selidx").setValueIncoming (0);
        mFader fader (0);
        fader.attachParam (&param ("ch/05/mix/fader"));
        takeRecords();
        fader.getMainSlider().setValue (700.0, juce::sendNotificationSync);
        EXPECT_EQ (param ("ch/05/mix/fader").getValue(), 700);
        EXPECT_EQ (param ("-stat/selidx").getValue(), autosel ? 4 : 0);
    }
}

// A fader obeys the tree of the parameter it is bound to, from the moment it is bound and
// whatever the process-wide tree says; bound to none it obeys none.
TEST_F (MeterControlsTest, AFaderObeysThePreferencesOfItsParametersTree)
{
    ConsoleFixture process;
    process.root->guiprefs->fdrfine->setValueIncoming (1);
    process.root->guiprefs->mousewheeloff->setValueIncoming (1);
    console.guiprefs->mousewheeloff->setValueIncoming (0);

    mFader fader (0);
    fader.setSize (40, 300); // laid out while bound to nothing
    EXPECT_EQ (fader.getMainSlider().getMouseDragSensitivity(), 264);
    auto& slider = fader.getMainSlider();
    const auto middle = fader.getLocalPoint (&slider, slider.getLocalBounds().getCentre());
    DesktopMouse mouse (fader);
    const double unboundBefore = slider.getValue();
    mouse.wheel (middle, 0.0f, 0.5f);
    EXPECT_NE (slider.getValue(), unboundBefore) << "bound to nothing, the wheel turns it";

    console.guiprefs->fdrfine->setValueIncoming (1);
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (500);
    fader.attachParam (&level);
    EXPECT_EQ (fader.getMainSlider().getMouseDragSensitivity(), 600);
    mouse.wheel (middle, 0.0f, 0.5f);
    EXPECT_NE (level.getValue(), 500) << "its own tree's wheel is on";
}

// Both sliders of a fader, the level and the automix weight, take the wheel as the preference
// is at the turn: switched off or on after the fader was bound and laid out, never moved.
TEST_F (MeterControlsTest, AFadersWheelFollowsThePreferenceFromTheMomentItChanges)
{
    console.guiprefs->mousewheeloff->setValueIncoming (0);
    auto& level = param ("ch/01/mix/fader");
    auto& weight = param ("ch/01/automix/weight");
    level.setValueIncoming (500);
    weight.setValueIncoming (10);
    mFader fader (0);
    fader.showAutomix = true;
    fader.setSize (40, 300);
    fader.attachParam (&level);
    fader.attachAutoParam (&weight);
    // The weight's thumbs open to its whole range once the user has moved it (before that the
    // slider holds its value between them).
    fader.getAutoSlider().setMinAndMaxValues (0.0, (double) (weight.stepCount() - 1), juce::dontSendNotification);
    takeRecords();

    DesktopMouse mouse (fader);
    struct Slider
    {
        const char* name;
        juce::Slider& slider;
        Cparam& param;
    };
    const Slider sliders[] = { { "level", fader.getMainSlider(), level }, { "weight", fader.getAutoSlider(), weight } };
    for (bool off : { true, false, true, false })
        for (const auto& s : sliders)
        {
            SCOPED_TRACE (juce::String (s.name) + (off ? ", wheel off" : ", wheel on"));
            console.guiprefs->mousewheeloff->setValueIncoming (off ? 1 : 0);
            const int before = s.param.getValue();
            mouse.wheel (fader.getLocalPoint (&s.slider, s.slider.getLocalBounds().getCentre()), 0.0f, 0.5f);
            EXPECT_EQ (s.param.getValue() != before, ! off);
            int writes = 0;
            for (const auto& r : takeRecords())
                writes += r.pointer == &s.param ? 1 : 0;
            EXPECT_EQ (writes, off ? 0 : 1) << "one step, one write";
        }
}

TEST_F (MeterControlsTest, LampsDrawTheirState)
{
    gui_meter_led red (3, 7);
    red.setSize (6, 6);
    EXPECT_EQ (SnapshotProbe (red).at (3, 3), 0xff4d0000u);
    red.setOn (true);
    EXPECT_EQ (SnapshotProbe (red).at (3, 3), 0xffff0000u);
    EXPECT_EQ (red.getTag(), 7);

    // A sibilance lamp: the upper frame of its picture when off, the lower one when on.
    const auto picture = getBuiltinImage (ImageNames::meterLedName (12, false).c_str());
    ASSERT_EQ (picture.getHeight(), 16);
    gui_meter_led lamp (12, 0);
    lamp.setSize (8, 8);
    EXPECT_EQ (SnapshotProbe (lamp).at (4, 4), picture.getPixelAt (4, 4).getARGB());
    lamp.setOn (true);
    EXPECT_EQ (SnapshotProbe (lamp).at (4, 4), picture.getPixelAt (4, 12).getARGB());
    EXPECT_NE (picture.getPixelAt (4, 4).getARGB(), picture.getPixelAt (4, 12).getARGB());
}

TEST_F (MeterControlsTest, ScaleDivisionsAndTheLongerTick)
{
    FaderScale scale (6);
    scale.setSize (40, 170);
    EXPECT_EQ (scale.getDivisions(), 8);
    EXPECT_FLOAT_EQ (scale.getDivisionHeight(), 20.0f);
    const SnapshotProbe shot (scale);
    const int y2 = 2 * 20 + 5, y3 = 3 * 20 + 5;
    EXPECT_EQ (shot.at (36, y3), 0xff8a8a8au);
    EXPECT_EQ (shot.at (6, y2), 0xff8a8a8au) << "the 0 dB mark reaches further left";
    EXPECT_NE (shot.at (6, y3), 0xff8a8a8au);

    static const char* const labels[] = { "a", "b", "c" };
    scale.setLabels (3, labels);
    EXPECT_EQ (scale.getScaleType(), 10);
    EXPECT_FLOAT_EQ (scale.getDivisionHeight(), 160.0f / 3.0f);
}

TEST_F (MeterControlsTest, ScaleLabelsStayInsideTheMeterClearOfItsBars)
{
    // Each meter that prints its dB labels, as the pages lay it out: every label stays between
    // the meter's sides and a pixel clear of its bars. The meter is painted unclipped with room
    // around it, so a label running past its side shows; labels are told from ticks by colour.
    struct Case
    {
        const char* where;
        int type;
        bool twoBars;
        int width, height;
    };
    const Case cases[] = {
        { "an effect window's level meter", 0, true, 41, 140 },
        { "the main meter", 0, false, 41, 200 },
        { "a meter page's level meter with the scale", 1, false, 34, 100 },
        { "a meter page's gate reduction with labels", 2, false, 38, 100 },
        { "a meter page's dynamics reduction with labels", 3, false, 38, 100 },
    };
    constexpr int margin = 10;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        gMeter meter (c.type);
        meter.light = true; // labels light, ticks grey
        meter.labelsLevel = meter.labelsReduction = true;
        meter.setSize (c.width, c.height);
        meter.setStereo (c.twoBars);

        juce::Image image (juce::Image::ARGB, c.width + 2 * margin, c.height + 2 * margin, true);
        {
            juce::Graphics g (image);
            g.setOrigin (margin, margin);
            meter.paint (g);
        }
        std::vector<juce::Rectangle<int>> bars { meter.getBar (0).getBounds() };
        if (c.twoBars)
            bars.push_back (meter.getBar (1).getBounds());
        int labelPixels = 0;
        std::set<juce::String> faults;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto colour = image.getPixelAt (x, y);
                if (colour.getAlpha() == 0 || colour.getRed() < 0xc0)
                    continue; // nothing, or a tick
                ++labelPixels;
                const juce::Point<int> p (x - margin, y - margin);
                if (p.x < 0 || p.x >= meter.getWidth())
                    faults.insert ("past the meter's side at " + p.toString());
                for (const auto& bar : bars)
                    if (bar.expanded (1, 0).contains (p))
                        faults.insert ("on the bar at " + bar.toString() + " or touching it, at " + p.toString());
            }
        EXPECT_GT (labelPixels, 0);
        EXPECT_TRUE (faults.empty()) << juce::StringArray ([&] {
            juce::StringArray all;
            for (const auto& f : faults)
                all.add (f);
            return all;
        }()).joinIntoString ("; ");
    }
}
