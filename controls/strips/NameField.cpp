// The name plate (see NameField.h).
#include "controls/strips/NameField.h"

#include "controls/buttons/jButton.h"
#include "controls/images/ScribbleIcons.h"
#include "controls/look/UiFont.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/console/StripLabels.h"
#include "model/local/Clocalprefs.h"
#include "controls/pages/PageActions.h"
#include "controls/strips/DeskStrips.h"
#include "controls/strips/StripColours.h"

namespace
{
// A drag more than this many pixels from the press stops the hold timer, so dragging a plate never
// opens the selector.
constexpr int dragSlop = 5;
// The bank a DCA plate jumps to when spill jump is on; only banks below it are remembered in
// lastbank.
constexpr int spillBank = 8;

// Colour 0 gives a grey plate and 1..7 a black one; 8..15 fill with stripColour (c), so 12 fills
// with stripColour (4).
juce::Colour plateFill (int c)
{
    if (c == 0)
        return juce::Colour (0xff606060);
    return c < 8 ? juce::Colour (0xff000000) : juce::Colour (stripColour (c));
}

// 8 draws grey text on the black fill of stripColour (0), 9..15 draw black text on the colour, and
// 0..7 draw the colour itself, so colour 0 draws black on grey.
juce::Colour textColour (int c)
{
    if (c == 8)
        return juce::Colour (0xff808080);
    return c > 8 ? juce::Colour (0xff000000) : juce::Colour (stripColour (c));
}
} // namespace

NameField::NameField (Croot& consoleRoot, int stripIndex, bool icons, bool asButton)
    : clickable (! asButton), console (consoleRoot), strip (stripIndex), iconMode (icons), buttonMode (asButton)
{
    if (buttonMode)
    {
        hotSpot = std::make_unique<jButton>();
        // The button toggles on each click, and paint darkens the plate while the button is off.
        hotSpot->setClickingTogglesState (true);
        addAndMakeVisible (*hotSpot);
    }
}

NameField::~NameField() = default;

Cchconfig* NameField::configOf (Croot& root, int s)
{
    // Strips 72..79 map to dcas[0..7]; a missing DCA or strip node gives null.
    if (DeskStrips::isDca (s))
        return root.dcas[s - DeskStrips::firstDca] != nullptr ? root.dcas[s - DeskStrips::firstDca]->config : nullptr;
    if (DeskStrips::isConsoleStrip (s) && root.strips[s] != nullptr)
        return root.strips[s]->config;
    return nullptr;
}

void NameField::setChannel (int s)
{
    if (s < 0 || s >= DeskStrips::count)
        return;
    strip = s;
    if (auto* config = configOf (console, s); config != nullptr && config->name != nullptr)
    {
        const auto name = juce::String (config->name->textCopy());
        // An empty name falls back to the default label, and the colour value is clamped to 0..15.
        text = name.isEmpty() ? juce::String (stripLabel (s)) : name;
        colourIndex = juce::jlimit (0, 15, config->color->getValue());
    }
    else
    {
        text = stripLabel (s);
        colourIndex = 0;
    }
    repaint();
}

void NameField::setText (const juce::String& t)
{
    text = t;
    repaint();
}

void NameField::setColourIndex (int c)
{
    colourIndex = juce::jlimit (0, 15, c);
    repaint();
}

void NameField::setHasSource (bool hasSource)
{
    source = hasSource;
    repaint();
}

void NameField::resized()
{
    if (hotSpot != nullptr)
        hotSpot->setBounds (getLocalBounds());
}

void NameField::paint (juce::Graphics& g)
{
    const int c = colourIndex;
    // A plate without a source is plain black with no name or icon.
    if (! source)
    {
        g.fillAll (juce::Colours::black);
        return;
    }
    g.setColour (plateFill (c));
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);
    // Only colours 0..7 get an outline in the strip colour; 8..15 already fill the plate with it.
    if (c < 8)
    {
        g.setColour (juce::Colour (stripColour (c)));
        g.drawRect (getLocalBounds(), 1);
    }
    const auto ink = textColour (c);
    g.setColour (ink);
    g.setFont (uiFont (14.0f, juce::Font::bold));
    if (iconMode)
    {
        paintIcon (g, ink);
        // paintIcon may return before setting a colour, so the ink is set again before the name is
        // drawn.
        g.setColour (ink);
        g.drawText (text, 0, getHeight() - 20, getWidth(), 20, juce::Justification::centred, true);
    }
    else
        g.drawFittedText (text, getLocalBounds().reduced (3), juce::Justification::centred, 2);

    // The translucent black wash goes over everything drawn so far, dimming an untoggled plate.
    if (buttonMode && hotSpot != nullptr && ! hotSpot->getToggleState())
        g.fillAll (juce::Colour (0x8f000000));
}

void NameField::paintIcon (juce::Graphics& g, juce::Colour colour)
{
    auto* config = configOf (console, strip);
    if (config == nullptr || config->icon == nullptr)
        return;
    const int icon = config->icon->getValue();
    // Icon values 1..74 pick images 0..73; 0 or any other value draws no icon.
    if (icon < 1 || icon > 74)
        return;
    const auto image = colourIndex > 8 ? getScribbleIconInverted (icon - 1) : getScribbleIcon (icon - 1);
    if (! image.isValid())
        return;
    g.setColour (colour);
    // The last argument tints the icon with the text colour only for colours 0..7; 9..15 use the
    // inverted image and 8 uses the plain image, both untinted.
    g.drawImageWithin (image, 0, 0, getWidth(), 36,
                       juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                       colourIndex < 8);
}

void NameField::mouseDown (const juce::MouseEvent& e)
{
    if (! clickable)
        return;
    // An icon plate opens the icon selector and selects. A Ctrl-click or popup click opens the
    // name selector at once and skips selecting, while a plain click starts the hold timer and
    // selects.
    if (iconMode)
    {
        if (deskActions != nullptr)
            deskActions->openIconSelector (*this, strip);
    }
    else if (e.mods.isCtrlDown() || e.mods.isPopupMenu())
    {
        timerCallback();
        return;
    }
    else
        startTimer (holdMs);
    select();
}

void NameField::mouseDrag (const juce::MouseEvent& e)
{
    if (e.getDistanceFromDragStart() > dragSlop)
        stopTimer();
}

void NameField::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

// Runs after holdMs of an undisturbed press, or is called directly for a Ctrl-click or popup
// click; stopping the timer first makes each hold open the selector once.
void NameField::timerCallback()
{
    stopTimer();
    if (deskActions != nullptr)
        deskActions->openNameSelector (*this, strip);
}

void NameField::select()
{
    if (DeskStrips::isConsoleStrip (strip))
    {
        if (console.selidx == nullptr)
            return;
        // Selected in the editor, as the keys and the other ways of selecting do: the console
        // keeps its own selection, and the meters of the selected strip follow.
        console.selidx->setValue (strip);
        return;
    }
    auto* prefs = console.guiprefs;
    if (! DeskStrips::isDca (strip) || prefs == nullptr)
        return;
    prefs->activedca->setValue (strip - DeskStrips::firstDca);
    // With spill jump on, the DCA plate jumps to bank 8. From bank 3, lastbank becomes 3; a second
    // click, already on bank 8, leaves lastbank at 3.
    if (isSwitchOn (prefs->dcaspilljump))
    {
        if (prefs->activebank->getValue() < spillBank)
            prefs->lastbank->setValue (prefs->activebank->getValue());
        prefs->activebank->setValue (spillBank);
    }
}
