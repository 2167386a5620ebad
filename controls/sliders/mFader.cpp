// The strip fader (see mFader.h).
#include "controls/sliders/mFader.h"

#include "controls/look/Palette.h"
#include "controls/sliders/EditorPreferences.h"
#include "controls/meters/MeterLaw.h"
#include "controls/binding/ParamIndexRange.h"
#include "model/console/Croot.h"
#include "model/seams/ConsoleConnection.h"

namespace
{
const juce::Colour scaleGrey (Palette::buttonOff);
const juce::Colour scaleWhite (Palette::caption);

// A slider shows its parameter's index without notifying its listener.
void showIndex (juce::Slider& slider, const Cparam& p)
{
    // The range is reset on every showing, so a parameter with a different step count maps its top
    // index to the slider's top. No notification is sent, so the listener does not write back what
    // was just read.
    slider.setRange (0.0, (double) ParamIndexRange::topIndex (p), 1.0);
    slider.setValue ((double) ParamIndexRange::indexOf (p), juce::dontSendNotification);
}

// A one-pixel line from x0 up to, but not including, x1.
void tick (juce::Graphics& g, int x0, int x1, int y)
{
    g.fillRect (x0, y, x1 - x0, 1);
}
} // namespace

// mode and faderMode both fall back to 0 for an out-of-range m, but light is true only for a
// literal 0. Both level memories start at the mode's floor.
mFader::mFader (int m)
    : light (m == 0),
      mode (m >= 0 && m < stripFaderModeCount ? m : 0),
      faderMode (stripFaderMode (m)),
      levels { faderMode.levelFloorDb, faderMode.levelFloorDb },
      main (faderMode.sliderName),
      faderBinding ([this] (const Cparam& p) { showIndex (main, p); }),
      autoBinding ([this] (const Cparam& p) { showIndex (autoSlider, p); })
{
    // Both level bars take the mode's colour and show from its bar floor up to 0 dB.
    for (auto* bar : { &level0, &level1 })
    {
        bar->setColour (juce::Colour (faderMode.barColour));
        bar->setRange (faderMode.barFloorDb, 0.0f);
    }
    reductionBar.setColour (juce::Colour (0xff2070ff));
    reductionBar.setRange (MeterLaw::reductionFloorDb, 0.0f);
    for (auto* bar : { &level0, &level1, &reductionBar })
    {
        addAndMakeVisible (*bar);
        bar->setEnabled (false);
        // Every bar starts at -80 dB, which is at or below every floor in the mode table.
        bar->setLevel (-80.0f);
    }

    autoSlider.setSliderStyle (juce::Slider::ThreeValueVertical);
    autoSlider.setRange (0.0, 4096.0, 1.0);
    // The handles start at the far ends; autoMoved moves them to 0 and the top index after each
    // accepted write.
    autoSlider.setMaxValue (0.0, juce::dontSendNotification);
    autoSlider.setMinValue (4096.0, juce::dontSendNotification);
    autoSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    autoSlider.setSliderSnapsToMousePosition (false);
    autoSlider.addListener (this);
    // The automix slider stays hidden until layoutChannelFader shows it, and that happens only
    // when the automix is shown.
    addChildComponent (autoSlider);

    // This is the mode's range (4096, or 161 for the pan mode) until a bound parameter's showing
    // replaces it.
    main.setRange (0.0, (double) faderMode.rangeTop, 1.0);
    main.setSliderStyle (juce::Slider::LinearVertical);
    main.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::accent));
    main.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    main.setSliderSnapsToMousePosition (false);
    main.setVelocityBasedMode (false);
    // Velocity mode is off, but with key swapping allowed, holding Ctrl or Alt during a drag
    // switches to it with these settings.
    main.setVelocityModeParameters (0.2, 1, 0.0, true,
                                    (juce::ModifierKeys::Flags) (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier));
    main.addListener (this);
    addAndMakeVisible (main);
    // The binding is read at each wheel turn, so after a rebind the new parameter's tree decides,
    // with no rewiring.
    main.preferenceNode = [this] { return faderBinding.getParam(); };
    autoSlider.preferenceNode = [this] { return autoBinding.getParam(); };
}

mFader::~mFader()
{
    main.removeListener (this);
    autoSlider.removeListener (this);
}

void mFader::attachParam (Cparam* p)
{
    // Binding shows the value. Only a real parameter makes the fader visible; unbinding leaves
    // visibility as it is.
    faderBinding.bind (p);
    if (p != nullptr)
        setVisible (true);
    // The parameter's tree hands the fader its drag preference (the wheel reads its own at
    // every turn).
    applyDragPreference();
}

void mFader::attachAutoParam (Cparam* p) { autoBinding.bind (p); }
void mFader::updateFader() { faderBinding.refresh(); }
void mFader::updateAuto() { autoBinding.refresh(); }
void mFader::setFaderValue (int v) { main.setValue ((double) v, juce::dontSendNotification); }
void mFader::setAutoValue (int v) { autoSlider.setValue ((double) v, juce::dontSendNotification); }
void mFader::setThumbColour (juce::Colour colour) { main.setColour (juce::Slider::thumbColourId, colour); }

void mFader::setAutoVisible (bool show)
{
    // An unchanged setting returns early, because resized also resets the level bars.
    if (show == showAutomix)
        return;
    showAutomix = show;
    resized();
    repaint();
}

void mFader::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &autoSlider)
        autoMoved();
    else if (slider == &main)
        mainMoved();
}

// Any slider other than main is taken to be the automix slider.
void mFader::sliderDragStarted (juce::Slider* slider)
{
    (slider == &main ? faderBinding : autoBinding).beginGesture();
}

void mFader::sliderDragEnded (juce::Slider* slider)
{
    (slider == &main ? faderBinding : autoBinding).endGesture();
}

void mFader::autoMoved()
{
    auto* p = autoBinding.getParam();
    // Nothing changes unless the automix is shown and the binding accepts the write.
    if (! showAutomix || p == nullptr || ! autoBinding.write (ParamIndexRange::valueAt (*p, (int) autoSlider.getValue())))
        return;
    autoSlider.setMinValue (0.0, juce::dontSendNotification);
    autoSlider.setMaxValue ((double) ParamIndexRange::topIndex (*p), juce::dontSendNotification);
}

void mFader::mainMoved()
{
    auto* p = faderBinding.getParam();
    // A refused write ends here, and strip selection is skipped with it.
    if (p == nullptr || ! faderBinding.write (ParamIndexRange::valueAt (*p, (int) main.getValue())))
        return;
    // Moving a strip's fader selects the strip when the console asks for it.
    if (! EditorPreferences::selectStripOnFaderMove (p))
        return;
    // Not null here, since the preference read above answers true only when consoleOf finds a
    // console.
    auto* root = Croot::consoleOf (p);
    // Only a strip's mix fader selects anything: strip 5's mix fader sets selidx to 5.
    if (const int strip = EditorPreferences::stripOfMixFader (p); strip >= 0 && root->selidx != nullptr)
        root->selidx->setValue (strip);
}

void mFader::setLevel (float v, int bar)
{
    // Any odd number feeds level1 and any even number feeds level0; for example, bar 3 becomes 1.
    bar &= 1;
    // Offline the bars rest at the floor whatever they are fed, also a bank that holds
    // the same words as the last step (which would move nothing below).
    if (! isConsoleLinkConnected())
        return resetLevels();
    // An empty step means the level has not moved, so the bar is not redrawn.
    const auto next = MeterLaw::stripLevelStep (levels[bar], MeterLaw::levelToDb (v), faderMode.levelFloorDb);
    if (! next)
        return;
    levels[bar] = *next;
    // Three-segment modes pass the dB through the display curve; the others show the dB as they
    // are.
    const float y = faderMode.threeSegment ? MeterLaw::stripThreeSegmentDisplay (*next) : *next;
    getLevelBar (bar).setLevel (y);
}

void mFader::setGainReduction (int32_t word)
{
    // Compared with the last word received, so a repeat does not redraw. Offline, the value is
    // still remembered while the bar shows the floor.
    const float g = MeterLaw::gainReductionDb (word);
    if (g == reduction)
        return;
    reduction = g;
    reductionBar.setLevel (isConsoleLinkConnected() ? g : MeterLaw::reductionFloorDb);
}

void mFader::resetLevels()
{
    levels[0] = levels[1] = faderMode.levelFloorDb;
    level0.setLevel (-80.0f);
    level1.setLevel (-80.0f);
}

// Every layout places main and level0, and only mode 0 keeps level1 visible.
void mFader::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    switch (mode)
    {
        case 0: layoutChannelFader (w, h); break;
        case 1:
        case 2:
            level0.setBounds (22, 9, 8, h - 18);
            main.setBounds (11, 0, w - 14, h);
            break;
        case 3:
            // This differs from modes 1 and 2 only in main being 2 pixels wider.
            level0.setBounds (22, 9, 8, h - 18);
            main.setBounds (11, 0, w - 12, h);
            break;
        default:
            level0.setBounds (12, 9, 8, h - 18);
            main.setBounds (0, 0, w, h);
            break;
    }
    if (mode != 0)
        level1.setVisible (false);
    // Each layout puts the bars back at their floors, since their old heights no longer fit.
    resetLevels();
    reductionBar.setLevel (MeterLaw::reductionFloorDb);
}

void mFader::layoutChannelFader (int w, int h)
{
    // With w = 50 and h = 300, the bars start at x 40 and y 90.
    const int x = (int) (0.8 * w);
    const int y = (int) (0.3 * h);
    const bool two = barCount == 2;
    // With two bars, level0 moves one pixel left: at w = 50 it sits at 39 and level1 at 42.
    level0.setBounds (two ? x - 1 : x, y, 2, 123);
    level1.setBounds (x + 2, y, 2, 123);
    level1.setVisible (two);
    autoSlider.setBounds (x, 6, (int) (0.2 * w), 106);
    reductionBar.setBounds (x, 12, 2, 47);
    autoSlider.setVisible (showAutomix);
    reductionBar.setVisible (showAutomix);
    main.setBounds ((int) (0.2 * w), 1, (int) (0.6 * w), h);
    // The drag sensitivity depends on the height, so it is worked out again on every layout.
    applyDragPreference();
}

void mFader::applyDragPreference()
{
    // Only the channel fader's drag follows the preference: fine, twice its height per range.
    const int h = getHeight();
    // Only mode 0 at heights above 36. At h = 200, fine drag needs 400 pixels for the whole range
    // and coarse drag needs 164.
    if (mode == 0 && h > 36)
        main.setMouseDragSensitivity (EditorPreferences::fineFaderDrag (faderBinding.getParam()) ? 2 * h : h - 36);
}

void mFader::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::bold));
    switch (mode)
    {
        case 0: paintChannelScale (g, w, h); break;
        case 1:
        case 2: paintDivisionScale (g, w, h); break;
        case 3: paintSendScale (g, w, h); break;
        default: paintPanScale (g, w, h); break;
    }
}

// Right-aligned in a box 11 pixels high.
void mFader::drawLabel (juce::Graphics& g, const char* text, int x, int y, int width)
{
    g.drawText (text, x, y, width, 11, juce::Justification::centredRight, false);
}

void mFader::paintChannelScale (juce::Graphics& g, int w, int h)
{
    // This centres a 166-pixel scale: at h = 300, top = 67.
    const int top = (int) ((h - 166) * 0.5);
    g.setColour (juce::Colour (0xff000000));
    const int stripWidth = barCount == 2 ? 3 : 2;
    // A black strip sits behind the level bars. It reaches higher when the automix slider and the
    // reduction bar are shown above them.
    if (showAutomix)
        g.fillRect ((int) (0.8 * w), top - 6, stripWidth, h - 2 * top + 5);
    else
        g.fillRect ((int) (0.8 * w), top + 41, stripWidth, h - 2 * top - 40);

    // An out-of-range mode falls back to the channel layout but draws grey ticks, because light is
    // false for it.
    g.setColour (light ? scaleWhite : scaleGrey);
    for (int i = 0; i < 16; ++i)
        tick (g, 10, i == 4 ? w - 3 : w - 11, (int) (i * 10.375 + top));
    tick (g, 0, w - 3, (int) (16 * 10.375 + top));
    if (showLabels)
        for (int j = 0; j < faderMode.labelCount; ++j)
            drawLabel (g, faderMode.labels[j], 0, top + (int) (j * 20.75) - 5, 9);

    g.setColour (juce::Colour (0xff000000));
    // The dark groove the thumb runs in, with two thin lines on either side.
    g.fillRoundedRectangle (0.5f * (float) w - 2.0f, 8.0f, 3.0f, (float) (h - 16), 2.0f);
    g.setColour (juce::Colour (0xff2f2f2f));
    g.fillRect (w / 2 - 3, 9, 1, h - 18);
    g.setColour (juce::Colour (0xff3b3b3b));
    g.fillRect (w / 2 + 1, 9, 1, h - 18);
}

void mFader::paintDivisionScale (juce::Graphics& g, int w, int h)
{
    const int f = faderMode.labelCount;
    // At h = 218 and 8 labels, the steps are 25 pixels, ticks fall at y 34 to 209, and tick l
    // carries label l - 1.
    const float step = (float) (h - 18) / (float) f;
    for (int l = 1; l <= f; ++l)
    {
        g.setColour (scaleGrey);
        tick (g, 13, w - 2, (int) ((float) l * step + 9.0f));
        if (showLabels)
        {
            g.setColour (scaleWhite);
            drawLabel (g, faderMode.labels[l - 1], 0, (int) ((float) l * step) + 4, 12);
        }
    }
    g.setColour (scaleGrey);
    // The top tick at y 9 spans the full width.
    tick (g, 0, w, 9);
}

void mFader::paintSendScale (juce::Graphics& g, int w, int h)
{
    // Eight half-steps: labelled ticks at the even ones and shorter unlabelled ticks at the odd
    // ones. Labels 0 to 4 are read, so the mode needs five.
    const float step = (float) (h - 18) / 8.0f;
    for (int i = 0; i <= 4; ++i)
    {
        g.setColour (scaleGrey);
        tick (g, 14, w - 2, (int) (2.0f * step * (float) i + 9.0f));
        if (i > 0)
            tick (g, 16, w - 4, (int) ((float) (2 * i - 1) * step + 9.0f));
        if (showLabels)
        {
            g.setColour (scaleWhite);
            // The last label gets a box one pixel wider.
            drawLabel (g, faderMode.labels[i], 0, 4 + (int) (2.0f * step * (float) i), i == 4 ? 13 : 12);
        }
    }
}

void mFader::paintPanScale (juce::Graphics& g, int w, int h)
{
    // The same tick pattern as the send scale, but all grey, wider and without labels.
    const float step = (float) (h - 18) / 8.0f;
    g.setColour (scaleGrey);
    for (int i = 0; i <= 4; ++i)
    {
        tick (g, 0, w, (int) (2.0f * step * (float) i + 9.0f));
        if (i > 0)
            tick (g, 2, w - 2, (int) ((float) (2 * i - 1) * step + 9.0f));
    }
}
