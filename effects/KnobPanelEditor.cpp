// The editor of every effect that is a fixed panel (see KnobPanelEditor.h).
#include "effects/KnobPanelEditor.h"

#include "controls/buttons/FxButton.h"
#include "controls/buttons/FxUserEdit.h"
#include "controls/digits/SevenSegmentDisplay.h"
#include "controls/images/BuiltinImages.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/MadeRows.h"
#include "controls/sliders/FxRotary.h"
#include "effects/FramePicture.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/local/LocalPageNodes.h"

using namespace juce;

namespace
{
// Every display's row has this fixed size, whatever its rule; captions sit in strips captionHeight
// high, widened by captionMargin on each side of their control.
constexpr int displayWidth = 48, displayHeight = 18;
constexpr int captionHeight = 12, captionMargin = 14;
// The effect's name at the top right, ending clear of the screw in the faceplate's corner
// (its head lies 6 to 12 pixels in from the edge).
constexpr int titleWidth = 328, titleRightMargin = 18;
const Colour captionColour (0xffb9bec8);
const Colour titleColour (Palette::caption);

// The size of one frame: the width is split for a strip laid across, the height for one laid down;
// 300x40 across with 6 frames gives 50x40. An invalid picture or no frames gives an empty size
// rather than a division by zero.
Point<int> frameSizeOf (const Image& strip, int frames, FrameLayout layout)
{
    if (! strip.isValid() || frames < 1)
        return {};
    return layout == FrameLayout::across ? Point<int> { strip.getWidth() / frames, strip.getHeight() }
                                         : Point<int> { strip.getWidth(), strip.getHeight() / frames };
}

/** A switch from the first two frames of a picture (dark, lit), or the other way round. */
std::unique_ptr<FxButton> makeSwitch (const char* name, int frames, FrameLayout layout, bool exchanged)
{
    // Frames 0 and 1 of the strip; exchanged hands them to FxButton in the other order.
    const auto strip = getBuiltinImage (name);
    const auto dark = getImageFrame (strip, frames, 0, layout);
    const auto lit = getImageFrame (strip, frames, 1, layout);
    return exchanged ? std::make_unique<FxButton> (lit, dark) : std::make_unique<FxButton> (dark, lit);
}

constexpr const char* layerId = "layer";

/** A panel's rows: its knobs ("knob1".."knobN"), switches ("switch1"..), pictures
    ("picture1"..), displays ("display1"..) and half switch ("layer"), in that order, and its
    faceplate. */
const MadeRows& rowsOf (const KnobPanelRow& row)
{
    // rowsOf backs both the static rows() and every id lookup below, so the ids a control is
    // placed under and the layout come from the same names in the same order.
    return madeRowsOf (row, [&row] (MadeRows& panel) {
        panel.name ("knob", row.knobs.size());
        panel.name ("switch", row.switches.size());
        panel.name ("picture", row.pictures.size());
        panel.name ("display", row.displays.size());
        // Each control gets a component row at its position with one frame's size, so the row's
        // bounds are also its click area.
        const auto add = [&panel] (Point<int> at, Point<int> size) { panel.addComponent (Rectangle<int> (size.x, size.y).withPosition (at)); };
        for (const auto& k : row.knobs)
        {
            // A knob without its own strip uses the panel's shared knob strip.
            const auto& strip = k.strip != nullptr ? *k.strip : row.knobStrip;
            add (k.at, frameSizeOf (getBuiltinImage (strip.picture), strip.frames, FrameLayout::across));
        }
        for (const auto& s : row.switches)
        {
            const auto size = frameSizeOf (getBuiltinImage (s.picture), 2, s.layout);
            // A clickHeight above zero replaces the frame's height as the switch's click area.
            add (s.at, { size.x, s.clickHeight > 0 ? s.clickHeight : size.y });
        }
        for (const auto& p : row.pictures)
            add (p.at, p.clickSize.x > 0 ? p.clickSize : frameSizeOf (getBuiltinImage (p.picture), p.frames, p.layout));
        for (const auto& d : row.displays)
            add (d.at, { displayWidth, displayHeight });
        if (row.layer.picture != nullptr)
        {
            const auto size = frameSizeOf (getBuiltinImage (row.layer.picture), row.layer.frames, FrameLayout::across);
            // The half switch is pushed under the fixed id "layer" rather than named by count.
            panel.rows.push_back ({ ControlKind::component, layerId, nullptr, Rectangle<int> (size.x, size.y).withPosition (row.layer.at) });
        }
        // The faceplate row comes after every control row.
        panel.rows.push_back (CEffectContent::facePicture (row.faceplate));
    });
}
} // namespace

std::span<const ControlRow> KnobPanelEditor::rows (const KnobPanelRow& row) { return rowsOf (row).rows; }

const char* KnobPanelEditor::knobId (size_t i) const { return rowsOf (row).idOf ("knob", i); }
const char* KnobPanelEditor::switchId (size_t i) const { return rowsOf (row).idOf ("switch", i); }
const char* KnobPanelEditor::pictureId (size_t i) const { return rowsOf (row).idOf ("picture", i); }
const char* KnobPanelEditor::displayId (size_t i) const { return rowsOf (row).idOf ("display", i); }

KnobPanelEditor::KnobPanelEditor (const PageContext& context, const KnobPanelRow& panelRow)
    : CEffectContent (context, rows (panelRow)), row (panelRow), faceplate (getBuiltinImage (panelRow.faceplate))
{
    build();
    // build places the components in the rows the base class was given; the all-off records are
    // taken after that, with an empty list of places that bindSwitches fills at each attach.
    allOffReads = takeRecordsOf ({});
}

KnobPanelEditor::~KnobPanelEditor() = default;

// Each control hidden until the panel is attached to a type that uses it.
void KnobPanelEditor::build()
{
    // Controls are made once, in row order, so knobs[i] matches row.knobs[i] and knobId
    // (knobs.size()) names the row of the knob being added.
    for (const auto& k : row.knobs)
    {
        const auto& strip = k.strip != nullptr ? *k.strip : row.knobStrip;
        auto knob = std::make_unique<FxRotary> (getBuiltinImage (strip.picture), strip.frames, strip.range, strip.offset);
        if (k.selector)
            knob->setVerticalDrag();
        placeComponent (knobId (knobs.size()), *knob);
        setRowShown (knobId (knobs.size()), false);
        knobs.push_back (std::move (knob));
    }

    for (int i = 0; i < (int) row.switches.size(); ++i)
    {
        const auto& s = row.switches[(size_t) i];
        auto button = makeSwitch (s.picture, 2, s.layout, s.exchanged);
        // A lamp only shows its parameter and takes no clicks; choice and allOff switches route
        // clicks to switchClicked, while a toggle gets no onClick here.
        if (s.rule == SwitchRule::lamp)
            button->setInterceptsMouseClicks (false, false);
        if (s.rule == SwitchRule::choice)
            button->setLitValue (s.value);
        if (s.rule == SwitchRule::choice || s.rule == SwitchRule::allOff)
            button->onClick = [this, i] { switchClicked (i); };
        placeComponent (switchId ((size_t) i), *button);
        setRowShown (switchId ((size_t) i), false);
        switches.push_back (std::move (button));
    }

    for (const auto& p : row.pictures)
    {
        auto picture = std::make_unique<FramePicture> (getBuiltinImage (p.picture), p.frames, p.layout, p.cyclesOnClick);
        placeComponent (pictureId (pictures.size()), *picture);
        setRowShown (pictureId (pictures.size()), false);
        pictures.push_back (std::move (picture));
    }

    for (const auto& d : row.displays)
    {
        auto display = std::make_unique<SevenSegmentDisplay> (d.rule, SevenSegmentDisplay::smallGreen);
        placeComponent (displayId (displays.size()), *display);
        setRowShown (displayId (displays.size()), false);
        displays.push_back (std::move (display));
    }

    if (row.layer.picture != nullptr)
    {
        layerSwitch = makeSwitch (row.layer.picture, row.layer.frames, FrameLayout::across, false);
        placeComponent (layerId, *layerSwitch);
        setRowShown (layerId, false);
        // The stereo label is frame 2 of the half-switch picture, painted in its place when the
        // type has one channel.
        if (row.layer.labelsStereo)
            stereoLabel = getImageFrame (getBuiltinImage (row.layer.picture), row.layer.frames, 2, FrameLayout::across);
    }
}

bool KnobPanelEditor::twoChannel() const noexcept
{
    // Two halves need both the catalogue flag and more than one page: type 43 is two-channel with
    // one page, so it counts as one channel here.
    const auto* entry = effectTypeEntry (getEffectType());
    return entry != nullptr && entry->twoChannel && entry->pages > 1;
}

Cfxpar* KnobPanelEditor::paramOfHalf (int param) const noexcept
{
    // Half B reads the parameter halfStride further on: with halfStride 8, parameter 2 on half 1
    // is parameter 10. A negative parameter means none.
    return param < 0 ? nullptr : effectParam (param + half * row.halfStride);
}

void KnobPanelEditor::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    // With no slot after the base attach, nothing is rebound.
    if (getSlot() < 0)
        return;
    // Page 1 or beyond of a two-channel type is half B; a panel with no stride or a one-channel
    // type stays on half A.
    half = row.halfStride > 0 && twoChannel() && getEffectPage() > 0 ? 1 : 0;
    bindKnobs();
    bindSwitches();
    bindPictures();
    bindDisplays();
    bindLayerSwitch();
    // Lettering comes after binding because captions are made only for controls left visible.
    letter();
    repaint();
}

// A control whose parameter the type does not use is bound to nothing and hidden: it never
// writes a parameter the type lacks, nor keeps the one of an earlier half.
void KnobPanelEditor::bindKnobs()
{
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto* p = paramOfHalf (row.knobs[i].param);
        bindControl (*knobs[i], p);
        setRowShown (knobId (i), p != nullptr);
    }
}

void KnobPanelEditor::bindSwitches()
{
    // Every parameter the allOff switches cover on this half, gathered for the all-off records.
    std::vector<ParamLocator> allOffParams;
    for (size_t i = 0; i < switches.size(); ++i)
    {
        const auto& s = row.switches[i];
        auto& button = *switches[i];
        if (s.rule == SwitchRule::allOff)
        {
            bool any = false;
            // An allOff switch covers value parameters in a row from param; it shows when the type
            // has any one of them.
            for (int k = 0; k < s.value; ++k)
                if (auto* p = paramOfHalf (s.param + k))
                {
                    allOffParams.emplace_back (p);
                    any = true;
                }
            setRowShown (switchId (i), any);
            continue;
        }
        auto* p = paramOfHalf (s.param);
        if (s.rule == SwitchRule::toggle)
        {
            bindControl (button, p);
        }
        else
        {
            // Lamps and choices show their parameter; their clicks are the panel's.
            bindControl (button, p, true);
        }
        setRowShown (switchId (i), p != nullptr);
    }
    setRecordPlaces (allOffReads, std::move (allOffParams));
    // Each lamp is lit again from the parameters of the new half or type.
    showAllOffLamps();
}

void KnobPanelEditor::bindPictures()
{
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const int param = row.pictures[i].param;
        auto* p = paramOfHalf (param);
        bindControl (*pictures[i], p);
        // A picture with no parameter (param below zero) is always shown; one whose parameter the
        // type lacks hides.
        setRowShown (pictureId (i), param < 0 || p != nullptr);
    }
}

void KnobPanelEditor::bindDisplays()
{
    for (size_t i = 0; i < displays.size(); ++i)
    {
        auto* p = paramOfHalf (row.displays[i].param);
        bindControl (*displays[i], p);
        setRowShown (displayId (i), p != nullptr);
    }
}

void KnobPanelEditor::bindLayerSwitch()
{
    if (layerSwitch == nullptr)
        return;
    // The half switch writes the local fxlayer node, the page value the slot follows, and shows
    // only for two-halved types.
    const bool shown = twoChannel() && effectsNode() != nullptr;
    bindControl (*layerSwitch, shown ? effectsNode()->fxlayer : nullptr);
    setRowShown (layerId, shown);
}

// The lamp that stands for "all off" is lit from its parameters; a console change of one of
// them lights or darkens it, and nothing is written back.
void KnobPanelEditor::showAllOffLamps()
{
    for (size_t i = 0; i < switches.size(); ++i)
    {
        const auto& s = row.switches[i];
        if (s.rule != SwitchRule::allOff)
            continue;
        bool allOff = true;
        // Parameters at 0, 0, 2 leave the lamp dark; all at zero light it; a missing parameter
        // does not darken it.
        for (int k = 0; k < s.value; ++k)
            if (auto* p = paramOfHalf (s.param + k); p != nullptr && p->getValue() != 0)
                allOff = false;
        switches[i]->setToggleState (allOff, dontSendNotification);
    }
}

void KnobPanelEditor::switchClicked (int index)
{
    const auto& s = row.switches[(size_t) index];
    // A choice writes its own value; a click on the choice already selected writes nothing.
    if (s.rule == SwitchRule::choice)
    {
        if (auto* p = switches[(size_t) index]->getParam(); p != nullptr && p->getValue() != s.value)
        {
            p->setValue (s.value);
            noteFxUserEdit (*p);
        }
        return;
    }
    // allOff zeroes each covered parameter of this half that is not zero yet, noting each as a
    // user edit; the lamp follows when the changes come back through update.
    for (int k = 0; k < s.value; ++k)
    {
        if (auto* p = paramOfHalf (s.param + k); p != nullptr && p->getValue() != 0)
        {
            p->setValue (0);
            noteFxUserEdit (*p);
        }
    }
}

void KnobPanelEditor::update (const ChangeRecord& record)
{
    CEffectContent::update (record);
    // Only local records with a pointer can be one of the covered parameters.
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    for (const auto& s : row.switches)
        for (int k = 0; s.rule == SwitchRule::allOff && k < s.value; ++k)
            if (record.pointer == paramOfHalf (s.param + k))
                return showAllOffLamps();
}

// The panel's lettering: the effect's name at the top right, and under (or beside) each shown
// control the name of the parameter it shows on this half.
void KnobPanelEditor::letter()
{
    captions.clear();
    const int type = getEffectType();
    // The title is placed from the faceplate's width, or the component's when the faceplate is
    // missing; a 700 wide faceplate puts it from 354 to 682.
    const int width = faceplate.isValid() ? faceplate.getWidth() : getWidth();
    // The title is always captions[0]; paint draws it apart from the rest.
    captions.push_back ({ { width - titleRightMargin - titleWidth, 4, titleWidth, 16 }, fxLongName (type), Justification::centredRight });

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        const auto& k = row.knobs[i];
        if (knobs[i]->isVisible())
            addCaption (*knobs[i], k.caption != nullptr ? String (k.caption) : String (fxParamName (type, k.param + half * row.halfStride)),
                        k.captionAt);
    }
    for (size_t i = 0; i < switches.size(); ++i)
    {
        const auto& s = row.switches[i];
        if (! switches[i]->isVisible())
            continue;
        String text = s.caption != nullptr ? String (s.caption) : String (fxParamName (type, s.param + half * row.halfStride));
        // An uncaptioned choice is labelled with the item text of the value it selects instead of
        // the parameter's name.
        if (s.caption == nullptr && s.rule == SwitchRule::choice && switches[i]->getParam() != nullptr)
            text = switches[i]->getParam()->itemText (s.value);
        addCaption (*switches[i], text, s.captionAt);
    }
}

void KnobPanelEditor::addCaption (const Component& control, const String& text, CaptionAt where)
{
    if (text.isEmpty() || where == CaptionAt::none)
        return;
    // The caption areas follow the control's current bounds, so the control must already be
    // placed.
    const auto b = control.getBounds();
    switch (where)
    {
        case CaptionAt::below:
            captions.push_back ({ { b.getX() - captionMargin, b.getBottom() + 1, b.getWidth() + 2 * captionMargin, captionHeight }, text, Justification::centred });
            break;
        case CaptionAt::above:
            captions.push_back ({ { b.getX() - captionMargin, b.getY() - captionHeight - 1, b.getWidth() + 2 * captionMargin, captionHeight }, text, Justification::centred });
            break;
        case CaptionAt::right:
            // A right caption is a fixed 80 pixels wide, centred on the control's vertical middle.
            captions.push_back ({ { b.getRight() + 4, b.getCentreY() - captionHeight / 2, 80, captionHeight }, text, Justification::centredLeft });
            break;
        case CaptionAt::none:
            break;
    }
}

void KnobPanelEditor::paint (Graphics& g)
{
    TablePage::paint (g);
    // The stereo label fills the half switch's place while that switch hides for a one-channel
    // type.
    if (stereoLabel.isValid() && ! twoChannel())
        g.drawImageAt (stereoLabel, row.layer.at.x, row.layer.at.y);
    if (captions.empty())
        return;
    g.setColour (titleColour);
    g.setFont (uiFont (14.0f, Font::bold));
    // captions.front() is the title, in bold at 14; the rest follow at 11 in the caption colour.
    g.drawText (captions.front().text, captions.front().area, captions.front().justification, false);
    g.setColour (captionColour);
    g.setFont (uiFont (11.0f));
    for (size_t i = 1; i < captions.size(); ++i)
        g.drawText (captions[i].text, captions[i].area, captions[i].justification, false);
}
