/*
 * Builds a page's controls from a table of rows and keeps, beside each row, a Built record of its
 * control, binding and state. Each row kind either makes a control or is painted by paint.
 * setTarget binds every row again for a target. A row is visible only when its parameter exists,
 * the page has not hidden it, and it has a place in the current layout (full or compact). Page
 * code reaches rows by id to attach actions, hold repeats, captions and moved bounds; unknown ids
 * are asserted and recorded.
 */
#include "controls/pages/TablePage.h"

#include "controls/images/BuiltinImages.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "model/core/Cparam.h"

#include <algorithm>
#include <optional>

namespace
{
// The colour a painted row uses when it has no colour of its own.
constexpr juce::uint32 captionColour = Palette::caption;

/** A made control and its type. */
struct MadeControl
{
    std::unique_ptr<juce::Component> component;
    // The same control kept as a RowControl, so rowControlAs can find it in its concrete type;
    // null when nothing was made.
    RowControl typed = nullptr;
};

template <typename Control>
MadeControl made (std::unique_ptr<Control> control)
{
    // Taken before the move, since `control` is empty afterwards.
    RowControl typed = control.get();
    return { std::move (control), typed };
}

std::unique_ptr<rButton> makeRadio (const ControlRow& row)
{
    RadioGroupSpec group;
    group.vertical = row.look.vertical;
    group.labels = row.look.items.data();
    // At least one button and no more than rButton::maxButtons: an empty items list still makes
    // one button, and extra items are left out.
    group.count = juce::jlimit (1, rButton::maxButtons, (int) row.look.items.size());
    group.spacing = row.look.spacing;
    if (row.look.colour != 0)
        group.textColour = row.look.colour;
    return std::make_unique<rButton> (group);
}

std::unique_ptr<xCombobox> makeCombo (const ControlRow& row)
{
    auto box = std::make_unique<xCombobox>();
    box->selectByValue (row.look.selectsByValue);
    // Ids start at 1 and separators take none: items {"A", null, "B"} give A id 1, a separator,
    // then B id 2.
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

std::unique_ptr<xButton> makeTextSwitch (const ControlRow& row)
{
    // A colour of 0 means the row sets none, so the button keeps its defaults; the same holds for
    // offColour and offText below.
    auto button = row.look.colour != 0 ? std::make_unique<xButton> (row.text != nullptr ? row.text : "", juce::Colour (row.look.colour))
                                       : std::make_unique<xButton>();
    if (row.text != nullptr)
        button->setButtonText (row.text);
    if (row.look.offColour != 0)
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (row.look.offColour));
    if (row.look.offText != 0)
        button->setColour (juce::TextButton::textColourOffId, juce::Colour (row.look.offText));
    return button;
}

std::unique_ptr<talkButton> makePressKey (const ControlRow& row)
{
    return std::make_unique<talkButton> (row.text != nullptr ? row.text : "", juce::Colour (row.look.colour != 0 ? row.look.colour : Palette::accent));
}

std::unique_ptr<iButton> makePictureButton (const ControlRow& row)
{
    auto button = std::make_unique<iButton>();
    // Without a second picture the lit state uses the same image; a row without any picture leaves
    // the button with no images.
    if (row.look.picture != nullptr)
        button->setImages (getBuiltinImage (row.look.picture),
                           getBuiltinImage (row.look.picture2 != nullptr ? row.look.picture2 : row.look.picture));
    return button;
}

/** A holdKey row's key: the page hears its release too. */
class HoldKey final : public holdButton
{
public:
    using holdButton::holdButton;

    std::function<void()> onRelease;

    void mouseUp (const juce::MouseEvent&) override
    {
        if (onRelease)
            onRelease();
    }
};

std::unique_ptr<HoldKey> makeHoldKey (const ControlRow& row)
{
    auto image = [] (const char* name) { return name != nullptr ? getBuiltinImage (name) : juce::Image(); };
    // A name that is missing gives a null image instead of a builtin lookup.
    return std::make_unique<HoldKey> (image (row.look.picture), image (row.look.picture2 != nullptr ? row.look.picture2 : row.look.picture));
}

std::unique_ptr<gMeter> makeMeter (const ControlRow& row)
{
    auto meter = std::make_unique<gMeter> (row.look.number);
    // The three flags are applied only when MeterFlag::set is present; otherwise the meter keeps
    // its own defaults.
    if ((row.look.meterFlags & MeterFlag::set) != 0)
    {
        meter->labelsLevel = (row.look.meterFlags & MeterFlag::leftScale) != 0;
        meter->light = (row.look.meterFlags & MeterFlag::showTicks) != 0;
        meter->labelsReduction = (row.look.meterFlags & MeterFlag::rightLabels) != 0;
    }
    return meter;
}

std::unique_ptr<xFader> makeFader (const ControlRow& row)
{
    auto fader = std::make_unique<xFader> (row.look.number);
    if (row.look.colour != 0)
        fader->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (row.look.colour));
    return fader;
}

std::unique_ptr<xTextbox> makeReadout()
{
    auto box = std::make_unique<xTextbox>();
    box->setDisplayOnly();
    return box;
}

/** The control a row's kind makes (nothing for a painted row). */
MadeControl makeRowControl (const ControlRow& row)
{
    using K = ControlKind;
    // Kinds that show text get an empty string when the row has none.
    const char* text = row.text != nullptr ? row.text : "";
    switch (row.kind)
    {
        case K::textSwitch:
        case K::textButton:
            return made (makeTextSwitch (row));
        case K::tickBox:
            return made (std::make_unique<tButton> (text));
        case K::pictureSwitch:
        case K::pictureButton:
            return made (makePictureButton (row));
        case K::holdKey:
            return made (makeHoldKey (row));
        case K::maskBit:
            return made (std::make_unique<MaskBitButton> (text, row.look.number));
        case K::maskTick:
            return made (std::make_unique<MaskBitTick> (text, row.look.number));
        case K::groupKey:
            return made (std::make_unique<GroupKey> (text, row.look.number));
        case K::radio:
            return made (makeRadio (row));
        case K::stripFader:
            return made (std::make_unique<mFader> (row.look.number));
        case K::fader:
            return made (makeFader (row));
        case K::rotary:
            return made (std::make_unique<xRotary>());
        case K::valueText:
            return made (std::make_unique<xTextbox>());
        case K::readout:
            return made (makeReadout());
        case K::pressKey:
            return made (makePressKey (row));
        case K::combo:
            return made (makeCombo (row));
        case K::meter:
            return made (makeMeter (row));
        case K::scale:
            return made (std::make_unique<FaderScale> (row.look.number));
        // These kinds return an empty MadeControl, so build makes nothing for them.
        case K::component: // the page's own, placed by placeComponent
        case K::place:
        case K::caption:
        case K::panel:
        case K::frame:
        case K::picture:
            return {};
    }
    return {};
}
} // namespace

struct TablePage::Built
{
    std::unique_ptr<juce::Component> component;
    RowControl typed = nullptr;
    BoundControl* bound = nullptr;  // a bound row's control
    gMeter* meter = nullptr;        // a meter row's meter
    Cparam* colouredBy = nullptr;   // a caption with an off colour: its parameter
    std::function<juce::String()> captionText; // a caption's text, the page's
    std::function<bool()> paintedWhile;        // a painted row painted only while this holds
    std::function<Cparam* (const PageTarget&)> chosen; // the page's choice of parameter
    // Set again by bindRow each time the target changes.
    bool exists = true; // the target has the row's parameter, or the row needs none
    // False while the page hides the row with setRowShown.
    bool pageShown = true;
    std::optional<juce::Rectangle<int>> moved; // where the page put it instead of the table's place
    juce::Component* placed = nullptr;  // a component row's: the page's own component
    HoldKey* hold = nullptr;            // a holdKey row's key,
    std::function<void()> repeat;       // what the page's tick runs while it is held,
    int repeatAfter = 0, heldTicks = 0; // after so many ticks held

    /** The row's component: made by the table or placed by the page (null for painted rows). */
    juce::Component* view() const noexcept { return component != nullptr ? component.get() : placed; }
};

TablePage::TablePage (const PageContext& pageContext, std::span<const ControlRow> tableRows)
    : Page (pageContext), rows (tableRows), built (tableRows.size())
{
    // `built` is sized to match `rows`, so the same index addresses a row and its record.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        build (rows[i], built[i]);
        // A caption coloured by its parameter is painted again when the parameter changes.
        if (rows[i].kind == ControlKind::caption && rows[i].look.offColour != 0 && ! rows[i].param.isEmpty())
            watch ({ rows[i].param }, [this, i] { repaint (paintedBoundsOf (i)); });
    }
    // Controls of console-wide parameters are bound at once; a page with a target binds again.
    setTarget ({});
}

TablePage::~TablePage() = default;

void TablePage::build (const ControlRow& row, Built& b)
{
    // Painted rows and component rows return here with no component.
    auto control = makeRowControl (row);
    if (control.component == nullptr)
        return;
    b.component = std::move (control.component);
    b.typed = control.typed;
    b.meter = rowControlAs<gMeter> (b.typed);
    if (row.kind == ControlKind::holdKey)
        b.hold = static_cast<HoldKey*> (rowControlAs<holdButton> (b.typed));
    if (isBoundKind (row.kind))
        b.bound = rowControlAs<BoundControl> (b.typed);
    if (row.id != nullptr)
        b.component->setComponentID (row.id);
    // Added hidden: bindRow's applyShown decides whether the control is shown.
    addChildComponent (*b.component);
    b.component->setBounds (row.bounds);
}

void TablePage::setTarget (const PageTarget& newTarget)
{
    // The base first looks the watched paths up again; the reactions then see the new bindings.
    for (size_t i = 0; i < rows.size(); ++i)
        bindRow (i, newTarget);
    Page::setTarget (newTarget);
    // Painted rows may have changed existence or colouring parameter, and they have no component
    // to repaint themselves.
    repaint();
}

void TablePage::bindRow (size_t i, const PageTarget& target)
{
    auto& b = built[i];
    const auto& row = rows[i];
    const auto& context = getContext();
    if (isBoundKind (row.kind) && ! b.chosen && row.param.isEmpty())
    {
        // A bound kind that names no parameter and has none chosen is the page's own display
        // (a readout the page writes, a fader that shows a position): always there, unbound.
        b.exists = true;
    }
    else if (isBoundKind (row.kind))
    {
        // A parameter chosen by the page takes precedence over the row's path; a null result
        // leaves the control bound to nothing and the row hidden.
        auto* p = b.chosen ? b.chosen (target) : row.param.findParam (context, target);
        b.exists = p != nullptr;
        if (b.bound != nullptr)
            bindControl (*b.bound, p, row.look.ownerClicks);
    }
    else
    {
        // A row that names nothing always exists; one that names a path exists only when the
        // target has it.
        b.exists = row.param.isEmpty() || row.param.find (context, target) != nullptr;
        if (row.look.offColour != 0)
            b.colouredBy = row.param.findParam (context, target);
    }
    applyShown ((int) i);
}

template <typename Function>
void TablePage::forEachRow (std::string_view id, Function&& function)
{
    // Every row with the id is affected, for example a strip's eight buttons that share one id; an
    // id with no row is recorded only once.
    bool matched = false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != nullptr && id == rows[i].id)
        {
            matched = true;
            function (i);
        }
    if (! matched)
        noteUnmatched (id);
}

void TablePage::onAction (std::string_view id, std::function<void()> action)
{
    forEachRow (id, [&] (size_t i) {
        // Buttons get the action on click and combo boxes on change; other kinds are skipped
        // without complaint.
        if (auto* button = rowControlAs<juce::Button> (built[i].typed))
            button->onClick = action;
        else if (auto* box = rowControlAs<juce::ComboBox> (built[i].typed))
            box->onChange = action;
    });
}

void TablePage::onPress (std::string_view id, std::function<void (bool pressed)> press)
{
    forEachRow (id, [&] (size_t i) {
        if (auto* key = rowControlAs<talkButton> (built[i].typed))
        {
            // Reports true when pressed and false when released; a release outside the key reports
            // false through onReleasedAway.
            key->onClick = [key, press] { press (key->isDown()); };
            key->onReleasedAway = [press] { press (false); };
        }
    });
}

void TablePage::onHold (std::string_view id, int afterTicks, std::function<void()> repeat)
{
    forEachRow (id, [&] (size_t i) {
        // Stored for any row, but tickHeldKeys acts only on rows that have a hold key.
        built[i].repeat = repeat;
        built[i].repeatAfter = afterTicks;
    });
}

void TablePage::onRelease (std::string_view id, std::function<void()> released)
{
    forEachRow (id, [&] (size_t i) {
        if (auto* key = built[i].hold)
            key->onRelease = released;
    });
}

void TablePage::tickHeldKeys()
{
    for (auto& b : built)
    {
        if (b.hold == nullptr || ! b.repeat)
            continue;
        // With afterTicks 3, the first three ticks held only count up, then every further tick
        // runs the repeat; releasing resets the count to 0.
        if (! b.hold->isMouseButtonDown())
            b.heldTicks = 0;
        else if (b.heldTicks < b.repeatAfter)
            ++b.heldTicks;
        else
            b.repeat();
    }
}

void TablePage::placeComponent (std::string_view id, juce::Component& component)
{
    const int i = indexOf (id);
    jassert (i < 0 || rows[(size_t) i].kind == ControlKind::component);
    // Only a component row takes a page component; the page keeps ownership and `placed` only
    // points to it.
    if (i < 0 || rows[(size_t) i].kind != ControlKind::component)
        return;
    built[(size_t) i].placed = &component;
    addChildComponent (component);
    // boundsOf takes account of moved bounds and the compact layout.
    component.setBounds (boundsOf ((size_t) i));
    applyShown (i);
}

void TablePage::chooseParam (std::string_view id, std::function<Cparam* (const PageTarget&)> choose)
{
    forEachRow (id, [&] (size_t i) {
        built[i].chosen = choose;
        // The row is bound at once with the current target, not at the next setTarget.
        bindRow (i, getTarget());
    });
}

void TablePage::rebindRow (std::string_view id)
{
    forEachRow (id, [this] (size_t i) { bindRow (i, getTarget()); });
}

juce::Rectangle<int> TablePage::paintedBoundsOf (size_t i) const
{
    // A row whose compact bounds are empty has no place in the compact layout.
    return compactLayout ? rows[i].look.compact : rows[i].bounds;
}

bool TablePage::placedInLayout (size_t i) const
{
    return ! paintedBoundsOf (i).isEmpty();
}

juce::Rectangle<int> TablePage::boundsOf (size_t i) const
{
    // Bounds set by the page take precedence over the table, in both layouts.
    return built[i].moved.value_or (paintedBoundsOf (i));
}

void TablePage::applyShown (int index)
{
    auto& b = built[(size_t) index];
    if (auto* c = b.view())
        c->setVisible (b.exists && b.pageShown && placedInLayout ((size_t) index));
}

int TablePage::rowIndex (std::string_view id) const noexcept
{
    // Returns the first matching row only; functions that go through indexOf therefore affect just
    // that row.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != nullptr && id == rows[i].id)
            return (int) i;
    return -1;
}

int TablePage::indexOf (std::string_view id) const
{
    const int i = rowIndex (id);
    if (i < 0)
        noteUnmatched (id);
    return i;
}

void TablePage::noteUnmatched (std::string_view id) const
{
    // The page names a row its table lacks: whatever it meant to do with it would be lost.
    jassertfalse;
    // Each unknown id is recorded once, however often it is used.
    if (std::find (unmatchedIds.begin(), unmatchedIds.end(), id) == unmatchedIds.end())
        unmatchedIds.emplace_back (id);
}

juce::Component* TablePage::find (std::string_view id) const
{
    const int i = indexOf (id);
    return i >= 0 ? built[(size_t) i].view() : nullptr;
}

juce::Component* TablePage::controlAt (int row) const
{
    return row >= 0 && row < (int) built.size() ? built[(size_t) row].view() : nullptr;
}

RowControl TablePage::typedControl (int row) const
{
    return row >= 0 && row < (int) built.size() ? built[(size_t) row].typed : RowControl (nullptr);
}

void TablePage::setRowShown (std::string_view id, bool shown)
{
    forEachRow (id, [&] (size_t i) {
        // Returns early when nothing changes, which avoids a repaint.
        if (built[i].pageShown == shown)
            return;
        built[i].pageShown = shown;
        applyShown ((int) i);
        if (isPaintedKind (rows[i].kind))
            repaint (paintedBoundsOf (i));
    });
}

void TablePage::setRowBounds (std::string_view id, juce::Rectangle<int> bounds)
{
    const int i = indexOf (id);
    if (i < 0)
        return;
    // Moved bounds stay in force through resized and setCompactLayout until restoreRowBounds.
    built[(size_t) i].moved = bounds;
    if (auto* c = built[(size_t) i].view())
        c->setBounds (bounds);
}

void TablePage::restoreRowBounds (std::string_view id)
{
    const int i = indexOf (id);
    if (i < 0)
        return;
    built[(size_t) i].moved.reset();
    if (auto* c = built[(size_t) i].view())
        c->setBounds (boundsOf ((size_t) i));
}

void TablePage::moveRowTo (std::string_view id, std::string_view place)
{
    const int p = indexOf (place);
    jassert (p < 0 || rows[(size_t) p].kind == ControlKind::place);
    // The place row's bounds are copied now, in the current layout; a later layout switch does not
    // move the row again.
    if (p >= 0)
        setRowBounds (id, paintedBoundsOf ((size_t) p));
}

juce::Rectangle<int> TablePage::rowBounds (std::string_view id) const
{
    const int i = indexOf (id);
    return i >= 0 ? boundsOf ((size_t) i) : juce::Rectangle<int>();
}

void TablePage::setCaptionText (std::string_view id, std::function<juce::String()> text)
{
    forEachRow (id, [&] (size_t i) {
        // Only caption rows paint text, so on other kinds this text would never be shown.
        jassert (rows[i].kind == ControlKind::caption);
        built[i].captionText = text;
    });
}

void TablePage::paintWhile (std::string_view id, std::function<bool()> when)
{
    forEachRow (id, [&] (size_t i) {
        jassert (isPaintedKind (rows[i].kind));
        built[i].paintedWhile = when;
    });
}

void TablePage::setCompactLayout (bool compact)
{
    if (compact == compactLayout)
        return;
    compactLayout = compact;
    // Every row is placed again and its visibility recomputed, since switching layout changes
    // whether a row has a place.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (auto* c = built[i].view())
            c->setBounds (boundsOf (i));
        applyShown ((int) i);
    }
    repaint();
}

bool TablePage::isRowShown (std::string_view id) const
{
    const int i = indexOf (id);
    return i >= 0 && built[(size_t) i].exists && built[(size_t) i].pageShown && placedInLayout ((size_t) i);
}

const char* TablePage::hidingRule (const juce::Component& control) const
{
    for (size_t i = 0; i < built.size(); ++i)
    {
        if (built[i].view() != &control)
            continue;
        // The reasons are checked in the same order as applyShown; a control hidden by none of
        // them is left to the base.
        if (! built[i].exists)
            return HidingRule::noParameter;
        if (! built[i].pageShown)
            return HidingRule::pageMode;
        if (! placedInLayout (i))
            return HidingRule::notInCompactLayout;
    }
    return Page::hidingRule (control);
}

void TablePage::feedMeterRows()
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* meter = built[i].meter; meter != nullptr && rows[i].look.meterBank >= 0)
            meter->setLevel (meterWords().level (rows[i].look.meterBank, rows[i].look.meterValue), 0);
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
        const auto bounds = paintedBoundsOf (i);
        // Rows outside the clip are skipped, so a meter's small repaint does not redraw the whole
        // table.
        if (! isPaintedKind (row.kind) || ! built[i].exists || ! built[i].pageShown || ! bounds.intersects (clip)
            || (built[i].paintedWhile && ! built[i].paintedWhile()))
            continue;
        const auto* by = built[i].colouredBy;
        const bool off = by != nullptr && by->getValue() == 0;
        // A colouring parameter with value 0 selects offColour; otherwise the row's colour is
        // used, or captionColour when the row has none.
        const auto colour = juce::Colour (off ? row.look.offColour : row.look.colour != 0 ? row.look.colour : captionColour);
        g.setColour (colour);
        switch (row.kind)
        {
            case ControlKind::panel:
                // A positive number gives a corner radius; 0 fills a plain rectangle.
                if (row.look.number > 0)
                    g.fillRoundedRectangle (bounds.toFloat(), (float) row.look.number);
                else
                    g.fillRect (bounds);
                break;
            case ControlKind::frame:
                // The frame is at least one pixel thick, even when the number is 0.
                g.drawRect (bounds, std::max (1, row.look.number));
                break;
            case ControlKind::caption:
            {
                const int style = (row.look.bold ? juce::Font::bold : 0) | (row.look.italic ? juce::Font::italic : 0);
                g.setFont (juce::Font (row.look.typeface != nullptr ? row.look.typeface : "Arial", row.look.fontSize, style));
                const auto& text = built[i].captionText;
                g.drawText (text ? text() : juce::String (row.text != nullptr ? row.text : ""), bounds,
                            juce::Justification (row.look.justification), row.look.ellipsis);
                break;
            }
            case ControlKind::picture:
            {
                const juce::Graphics::ScopedSaveState cut (g);
                // The picture is drawn at its own size from the row's top-left corner and cut off
                // at the row's bounds.
                g.reduceClipRegion (bounds);
                g.setOpacity (1.0f);
                g.drawImageAt (getBuiltinImage (row.look.picture), bounds.getX(), bounds.getY());
                break;
            }
            default:
                break;
        }
    }
}

void TablePage::resized()
{
    // Table positions are fixed, so resizing the page only applies each row's current bounds
    // again.
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* c = built[i].view())
            c->setBounds (boundsOf (i));
}
