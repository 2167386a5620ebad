#include "controls/pages/TablePage.h"

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/images/BuiltinImages.h"
#include "controls/meters/FaderScale.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "controls/sliders/xRotary.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "model/core/Cparam.h"

#include <optional>

namespace
{
constexpr juce::uint32 captionColour = 0xffededed;

std::unique_ptr<juce::Component> makeRadio (const ControlRow& row)
{
    RadioGroupSpec group;
    group.vertical = row.look.vertical;
    group.labels = row.look.items.data();
    group.count = juce::jlimit (1, rButton::maxButtons, (int) row.look.items.size());
    group.spacing = row.look.spacing;
    if (row.look.colour != 0)
        group.textColour = row.look.colour;
    return std::make_unique<rButton> (group);
}

std::unique_ptr<juce::Component> makeCombo (const ControlRow& row)
{
    auto box = std::make_unique<xCombobox>();
    int id = 1;
    for (const char* item : row.look.items)
    {
        if (item == nullptr)
            box->addSeparator();
        else
            box->addItem (item, id++);
    }
    return box;
}

std::unique_ptr<juce::Component> makeTextSwitch (const ControlRow& row)
{
    auto button = row.look.colour != 0 ? std::make_unique<xButton> (row.text != nullptr ? row.text : "", juce::Colour (row.look.colour))
                                       : std::make_unique<xButton>();
    if (row.text != nullptr)
        button->setButtonText (row.text);
    return button;
}
} // namespace

std::unique_ptr<juce::Component> makeRowControl (const ControlRow& row)
{
    using K = ControlKind;
    switch (row.kind)
    {
        case K::textSwitch:
            return makeTextSwitch (row);
        case K::tickBox:
            return std::make_unique<tButton> (row.text != nullptr ? row.text : "");
        case K::pictureSwitch:
        {
            auto button = std::make_unique<iButton>();
            if (row.look.picture != nullptr)
                button->setImages (getBuiltinImage (row.look.picture),
                                   getBuiltinImage (row.look.picture2 != nullptr ? row.look.picture2 : row.look.picture));
            return button;
        }
        case K::maskBit:
            return std::make_unique<MaskBitButton> (row.text != nullptr ? row.text : "", row.look.number);
        case K::maskTick:
            return std::make_unique<MaskBitTick> (row.text != nullptr ? row.text : "", row.look.number);
        case K::radio:
            return makeRadio (row);
        case K::stripFader:
            return std::make_unique<mFader> (row.look.number);
        case K::fader:
        {
            auto fader = std::make_unique<xFader> (row.look.number);
            if (row.look.colour != 0)
                fader->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (row.look.colour));
            return fader;
        }
        case K::rotary:
            return std::make_unique<xRotary>();
        case K::valueText:
            return std::make_unique<xTextbox>();
        case K::readout:
        {
            auto box = std::make_unique<xTextbox>();
            box->setDisplayOnly();
            return box;
        }
        case K::combo:
            return makeCombo (row);
        case K::meter:
        {
            auto meter = std::make_unique<gMeter> (row.look.number);
            if ((row.look.meterFlags & MeterFlag::set) != 0)
            {
                meter->labelsLevel = (row.look.meterFlags & MeterFlag::leftScale) != 0;
                meter->light = (row.look.meterFlags & MeterFlag::showTicks) != 0;
                meter->labelsReduction = (row.look.meterFlags & MeterFlag::rightLabels) != 0;
            }
            return meter;
        }
        case K::scale:
            return std::make_unique<FaderScale> (row.look.number);
        case K::caption:
        case K::panel:
        case K::frame:
            return nullptr;
    }
    return nullptr;
}

struct TablePage::Built
{
    std::unique_ptr<juce::Component> component;
    ParamBinding* binding = nullptr;
    std::function<void (Cparam*)> attach;
    gMeter* meter = nullptr;       // a meter row's meter
    Cparam* colouredBy = nullptr;  // a caption with an off colour: its parameter
    bool exists = true; // the target has the row's parameter, or the row needs none
    bool pageShown = true;
    std::optional<juce::Rectangle<int>> moved; // where the page put it instead of the table's place
};

namespace
{
template <typename Control>
bool fillBinding (juce::Component* component, ParamBinding*& binding, std::function<void (Cparam*)>& attach,
                  void (*attachTo) (Control&, Cparam*), ParamBinding& (*bindingOf) (Control&))
{
    auto* control = dynamic_cast<Control*> (component);
    if (control == nullptr)
        return false;
    binding = &bindingOf (*control);
    attach = [control, attachTo] (Cparam* p) { attachTo (*control, p); };
    return true;
}

template <typename Control>
void attachParamOf (Control& control, Cparam* p)
{
    control.attachParam (p);
}

template <typename Control>
ParamBinding& bindingOfControl (Control& control)
{
    return control.getBinding();
}

template <typename Control>
void showParamOf (Control& control, Cparam* p)
{
    control.setParam (p);
}

void attachStripFader (mFader& fader, Cparam* p) { fader.attachFaderParam (p); }
ParamBinding& stripFaderBinding (mFader& fader) { return fader.getFaderBinding(); }

/** The binding and attach function of a row whose clicks the page takes itself: the control
    only shows its parameter. */
bool findShowingBinding (juce::Component* c, ParamBinding*& binding, std::function<void (Cparam*)>& attach)
{
    return fillBinding<xButton> (c, binding, attach, showParamOf<xButton>, bindingOfControl<xButton>)
           || fillBinding<iButton> (c, binding, attach, showParamOf<iButton>, bindingOfControl<iButton>)
           || fillBinding<xCombobox> (c, binding, attach, showParamOf<xCombobox>, bindingOfControl<xCombobox>);
}

/** The binding and attach function of a bound row's control. */
void findBinding (juce::Component* c, ParamBinding*& binding, std::function<void (Cparam*)>& attach)
{
    fillBinding<xButton> (c, binding, attach, attachParamOf<xButton>, bindingOfControl<xButton>)
        || fillBinding<tButton> (c, binding, attach, attachParamOf<tButton>, bindingOfControl<tButton>)
        || fillBinding<iButton> (c, binding, attach, attachParamOf<iButton>, bindingOfControl<iButton>)
        || fillBinding<MaskBitButton> (c, binding, attach, attachParamOf<MaskBitButton>, bindingOfControl<MaskBitButton>)
        || fillBinding<MaskBitTick> (c, binding, attach, attachParamOf<MaskBitTick>, bindingOfControl<MaskBitTick>)
        || fillBinding<rButton> (c, binding, attach, attachParamOf<rButton>, bindingOfControl<rButton>)
        || fillBinding<mFader> (c, binding, attach, attachStripFader, stripFaderBinding)
        || fillBinding<xFader> (c, binding, attach, attachParamOf<xFader>, bindingOfControl<xFader>)
        || fillBinding<xRotary> (c, binding, attach, attachParamOf<xRotary>, bindingOfControl<xRotary>)
        || fillBinding<xTextbox> (c, binding, attach, attachParamOf<xTextbox>, bindingOfControl<xTextbox>)
        || fillBinding<xCombobox> (c, binding, attach, attachParamOf<xCombobox>, bindingOfControl<xCombobox>);
}
} // namespace

TablePage::TablePage (const PageContext& pageContext, std::span<const ControlRow> tableRows)
    : Page (pageContext), rows (tableRows), built (tableRows.size())
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        build (rows[i], built[i]);
        // A caption coloured by its parameter is painted again when the parameter changes.
        if (rows[i].kind == ControlKind::caption && rows[i].look.offColour != 0 && ! rows[i].param.isEmpty())
            watch ({ rows[i].param }, [this, area = rows[i].bounds] { repaint (area); });
    }
    // Controls of console-wide parameters are bound at once; a page with a target binds again.
    setTarget ({});
}

TablePage::~TablePage() = default;

void TablePage::build (const ControlRow& row, Built& b)
{
    b.component = makeRowControl (row);
    if (b.component == nullptr)
        return;
    b.meter = dynamic_cast<gMeter*> (b.component.get());
    if (row.id != nullptr)
        b.component->setComponentID (row.id);
    if (isBoundKind (row.kind))
    {
        if (! row.look.ownerClicks || ! findShowingBinding (b.component.get(), b.binding, b.attach))
            findBinding (b.component.get(), b.binding, b.attach);
        if (b.binding != nullptr)
            getBoundControls().add (*b.binding);
    }
    addChildComponent (*b.component);
    b.component->setBounds (row.bounds);
}

bool TablePage::exists (const ControlRow& row) const
{
    return row.param.isEmpty() || locate (row.param) != nullptr;
}

void TablePage::setTarget (const PageTarget& newTarget)
{
    // The base first looks the watched paths up again; the reactions then see the new bindings.
    const auto& context = getContext();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& b = built[i];
        const auto& row = rows[i];
        if (isBoundKind (row.kind))
        {
            auto* p = row.param.findParam (context, newTarget);
            b.exists = p != nullptr;
            if (b.attach)
                b.attach (p);
        }
        else
        {
            b.exists = row.param.isEmpty() || row.param.find (context, newTarget) != nullptr;
            if (row.look.offColour != 0)
                b.colouredBy = row.param.findParam (context, newTarget);
        }
        applyShown ((int) i);
    }
    Page::setTarget (newTarget);
    repaint();
}

void TablePage::applyShown (int index)
{
    auto& b = built[(size_t) index];
    if (b.component != nullptr)
        b.component->setVisible (b.exists && b.pageShown);
}

int TablePage::indexOf (std::string_view id) const
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != nullptr && id == rows[i].id)
            return (int) i;
    return -1;
}

juce::Component* TablePage::find (std::string_view id) const
{
    const int i = indexOf (id);
    return i >= 0 ? built[(size_t) i].component.get() : nullptr;
}

juce::Component* TablePage::controlAt (int row) const
{
    return row >= 0 && row < (int) built.size() ? built[(size_t) row].component.get() : nullptr;
}

void TablePage::setRowShown (std::string_view id, bool shown)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].id == nullptr || id != rows[i].id || built[i].pageShown == shown)
            continue;
        built[i].pageShown = shown;
        applyShown ((int) i);
        if (isPaintedKind (rows[i].kind))
            repaint (rows[i].bounds);
    }
}

void TablePage::setRowBounds (std::string_view id, juce::Rectangle<int> bounds)
{
    const int i = indexOf (id);
    if (i < 0)
        return;
    built[(size_t) i].moved = bounds;
    if (auto* c = built[(size_t) i].component.get())
        c->setBounds (bounds);
}

void TablePage::restoreRowBounds (std::string_view id)
{
    const int i = indexOf (id);
    if (i < 0)
        return;
    built[(size_t) i].moved.reset();
    if (auto* c = built[(size_t) i].component.get())
        c->setBounds (rows[(size_t) i].bounds);
}

bool TablePage::isRowShown (std::string_view id) const
{
    const int i = indexOf (id);
    return i >= 0 && built[(size_t) i].exists && built[(size_t) i].pageShown;
}

void TablePage::feedMeterRows()
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* meter = built[i].meter; meter != nullptr && rows[i].look.meterBank >= 0)
            meter->setLevel (MeterBankWords::level (rows[i].look.meterBank, rows[i].look.meterValue), 0);
}

void TablePage::resetMeterRows()
{
    for (auto& b : built)
        if (b.meter != nullptr)
            b.meter->reset();
}

void TablePage::paint (juce::Graphics& g)
{
    if (background != 0)
        g.fillAll (juce::Colour (background));

    // A meter's bar repaints only the part of the page under it: rows elsewhere are skipped.
    const auto clip = g.getClipBounds();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        if (! isPaintedKind (row.kind) || ! built[i].exists || ! built[i].pageShown || ! row.bounds.intersects (clip))
            continue;
        const auto* by = built[i].colouredBy;
        const bool off = by != nullptr && by->getValue() == 0;
        const auto colour = juce::Colour (off ? row.look.offColour : row.look.colour != 0 ? row.look.colour : captionColour);
        g.setColour (colour);
        switch (row.kind)
        {
            case ControlKind::panel:
                g.fillRect (row.bounds);
                break;
            case ControlKind::frame:
                g.drawRect (row.bounds, 1);
                break;
            case ControlKind::caption:
                g.setFont (juce::Font ("Arial", row.look.fontSize, row.look.bold ? juce::Font::bold : juce::Font::plain));
                g.drawText (row.text != nullptr ? row.text : "", row.bounds, juce::Justification (row.look.justification), false);
                break;
            default:
                break;
        }
    }
}

void TablePage::resized()
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* c = built[i].component.get())
            c->setBounds (built[i].moved.value_or (rows[i].bounds));
}
