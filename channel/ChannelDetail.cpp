/*
 * Builds the one-page channel view from the rows in channelDetailRows. The constructor binds rows
 * to parameters of the current target strip through chooseParam lambdas, styles controls and
 * registers watch callbacks. Those callbacks rerun layOut or one of the refresh methods when the
 * listed parameter paths change. layOut reads the strip's insert and dynamics positions into
 * insertPos and dynPos, and equaliserX, dynamicsX and insertX turn those into the column offsets
 * that placeColumns, panels and paint use. Row visibility follows from which StripIndex range the
 * strip index falls in.
 */
#include "channel/ChannelDetail.h"

#include "channel/ChannelDetailTable.h"
#include "channel/ChannelPageLook.h"
#include "channel/StripChoices.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "controls/curves/EqCurveFeed.h"
#include "controls/look/Palette.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/sliders/mFader.h"
#include "controls/strips/ChannelInputfield.h"
#include "controls/strips/GroupSwitchColours.h"
#include "controls/strips/StripColours.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cdca.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/console/StripLongNames.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cprefs.h"

#include <algorithm>

namespace
{
using namespace ChannelDetailLook;

// lit colours switched-on curves and send knobs; off colours those switched off or with no target
// colour.
constexpr juce::uint32 lit = Palette::accent, off = 0xff808080, panelColour = Palette::panel, captionColour = Palette::caption;
// The value of a send's type parameter that marks a send to a group bus; it is compared only when
// the strip shows the 16 bus sends.
constexpr int sendGroupType = 5;
constexpr int mainStereo = StripIndex::mainSt;

// A negative index, meaning no strip is targeted, falls in none of these ranges.
bool isInput (int s) { return s >= 0 && s < StripIndex::firstAuxin; }
bool isAuxOrReturn (int s) { return s >= StripIndex::firstAuxin && s < StripIndex::firstBus; }
bool isMatrix (int s) { return s >= StripIndex::firstMatrix && s < StripIndex::mainSt; }
// Everything from firstBus upward, with no upper bound, so it also covers the indices the later
// tests single out.
bool isBusSide (int s) { return s >= StripIndex::firstBus; }
// A missing parameter reads as off, so callers can pass a possibly null member straight in.
bool on (const Cparam* p) { return p != nullptr && p->getValue() != 0; }

// Row ids are 1-based: send row 0 has the id "send1", matching the table's ids.
std::string sendId (int i) { return "send" + std::to_string (i + 1); }
std::string sendOnId (int i) { return "sendOn" + std::to_string (i + 1); }
std::string sendPanId (int k) { return "sendPan" + std::to_string (k + 1); }

// Expands every prefix with the numbers 1 to count, padded to two digits, then appends the suffix,
// one prefix after another; ({"/bus/"}, 16, "/config/color") gives "/bus/01/config/color" through
// "/bus/16/config/color".
std::vector<ParamLocator> pathsOf (std::initializer_list<const char*> prefixes, int count, const char* suffix)
{
    std::vector<ParamLocator> all;
    for (const char* prefix : prefixes)
        for (int i = 1; i <= count; ++i)
            all.emplace_back ((juce::String (prefix) + juce::String (i).paddedLeft ('0', 2) + suffix).toStdString());
    return all;
}
} // namespace

std::unique_ptr<ChannelPage> makeChannelDetail (const ChannelPageContext& context)
{
    return std::make_unique<ChannelDetail> (context);
}

// The base is built with the table rows first, so the get<> lookups below can find the row
// controls by id.
ChannelDetail::ChannelDetail (const ChannelPageContext& context)
    : ChannelPage (context, channelDetailRows()),
      gateCurve (context.console, 0, 100),
      dynCurve (context.console, 1, 100),
      eqCurve (context.console, context.local)
{
    setName ("ChannelDetail");
    addPageHeader();

    // Strips at or past mainSt get no link parameter. Both link rows use the same chooser, and
    // refreshLink shows only the one whose picture fits the strip's parity.
    auto linkOf = [] (const PageTarget& t) -> Cparam* {
        auto* s = t.strip();
        return s != nullptr && t.index < StripIndex::mainSt ? s->link : nullptr;
    };
    chooseParam ("linkLeft", linkOf);
    chooseParam ("linkRight", linkOf);
    onAction ("linkLeft", [this] { linkClicked(); });
    onAction ("linkRight", [this] { linkClicked(); });
    // Gain and phantom bind to the head amplifier feeding the strip, not to the strip itself. With
    // no feeding head amplifier they bind to nothing, and layOut shows the trim rows instead.
    chooseParam ("gain", [this] (const PageTarget& t) {
        auto* headamp = StripChoices::feedingHeadamp (console(), t.strip());
        return headamp != nullptr ? headamp->gain : nullptr;
    });
    chooseParam ("phantom", [this] (const PageTarget& t) {
        auto* headamp = StripChoices::feedingHeadamp (console(), t.strip());
        return headamp != nullptr ? headamp->phantom : nullptr;
    });
    // Hidden until layOut knows whether a head amplifier feeds the strip.
    setRowShown ("gainScale", false);

    auto& insertBox = insertSelector();
    insertBox.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    insertBox.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
    insertBox.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
    // The selector's row has ownerClicks set, so a choice reaches insertChosen rather than being
    // written to the parameter directly.
    onAction ("insertSel", [this] { insertChosen(); });

    for (const char* id : { "automixX", "automixY" })
        GroupSwitchColours::colourAutomixSwitch (*get<GroupKey> (id));
    // For each send row, the level and the group switch both go through sendChoice, which returns
    // a parameter for at most one of the two. The row's mark is painted only while the level row
    // shows.
    for (int i = 0; i < sends; ++i)
    {
        auto& level = sendLevel (i);
        level.setName (juce::String (i + 1));
        level.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::outline));
        chooseParam (sendId (i), [this, i] (const PageTarget& t) { return sendChoice (t, i, false); });
        paintWhile ("sendMark" + std::to_string (i + 1), [this, i] { return isRowShown (sendId (i)); });
        chooseParam (sendOnId (i), [this, i] (const PageTarget& t) { return sendChoice (t, i, true); });
    }
    // Pan bar k belongs to the pair of sends 2k and 2k+1, so 8 bars cover the 16 send rows.
    for (int k = 0; k < sendPans; ++k)
    {
        ChannelPageLook::makePanBar (sendPan (k));
        chooseParam (sendPanId (k), [this, k] (const PageTarget& t) { return sendPanChoice (t, k); });
    }
    if (auto* pan = get<xFader> ("panBar"))
        ChannelPageLook::makePanBar (*pan);
    for (const char* id : { "mute1", "mute2", "mute3", "mute4", "mute5", "mute6" })
        if (auto* mute = get<MaskBitButton> (id))
            GroupSwitchColours::colourMuteSwitch (*mute);

    for (const char* id : { "gateGr", "dynGr" })
        if (auto* meter = get<gMeter> (id))
        {
            // resized runs after light is set, so the meter lays itself out again with the new
            // setting.
            meter->light = true;
            meter->resized();
        }

    // The gate's and the dynamics' curves show for the strips that have the processor.
    placeComponent ("gateCurve", gateCurve);
    // Each curve stays hidden until layOut has decided, from the strip type, whether the strip has
    // that processor.
    setRowShown ("gateCurve", false);
    placeComponent ("dynCurve", dynCurve);
    setRowShown ("dynCurve", false);
    placeComponent ("eqCurve", eqCurve);
    // The curve starts with no bands; refreshEqCurve feeds it from the strip.
    eqCurve.setBandCount (0);
    // Clicks pass through the curve to whatever lies beneath it.
    eqCurve.setInterceptsMouseClicks (false, false);
    // Both curve channels share the lit stroke and a half-transparent fill.
    for (int c = 0; c < 2; ++c)
    {
        eqCurve.setStrokeColour (c, juce::Colour (lit));
        eqCurve.setFillColour (c, juce::Colour (0x8063a9ff));
    }

    // What moves the panels or changes which controls a strip shows.
    std::vector<ParamLocator> structure { "insert/pos", "dyn/pos", "config/source", "/config/routing/IN",
                                          "/fx/1/source", "/fx/2/source", "/fx/3/source", "/fx/4/source" };
    // Insert and dynamics positions move the columns, the source and routing paths decide whether
    // a head amplifier feeds the strip, and the effect sources decide insertSideIsIns; each of
    // these reruns the full layout.
    watch (structure, [this] { layOut(); });
    std::vector<ParamLocator> links { "/config/chlink", "/config/auxlink", "/config/fxlink", "/config/buslink", "/config/mtxlink" };
    // Link settings decide which link picture shows and its state.
    watch (links, [this] { refreshLink(); });
    watch ({ "gate" }, [this] { refreshGateCurve(); });
    watch ({ "dyn" }, [this] { refreshDynamics(); });
    // The low cut parameters live in the preamp but change the equaliser curve, so they are
    // watched here too.
    watch ({ "eq", "preamp/hpf", "preamp/hpon" }, [this] { refreshEqCurve(); });
    // The 16 bus and 16 matrix colours give the send knob colours, links decide whether pair pans
    // show, and "mix" covers the send parameters themselves.
    auto sendPlaces = pathsOf ({ "/bus/", "/mtx/" }, 16, "/config/color");
    sendPlaces.insert (sendPlaces.end(), links.begin(), links.end());
    sendPlaces.emplace_back ("mix");
    watch (sendPlaces, [this] { refreshSends(); });
    std::vector<ParamLocator> dcaColours;
    // DCA paths are numbered 1 to 8 without padding, unlike the padded bus and matrix paths.
    for (int d = 1; d <= 8; ++d)
        dcaColours.emplace_back ("/dca/" + std::to_string (d) + "/config/color");
    watch (dcaColours, [this] { refreshDcaColours(); });
    // The insert's choices depend on the six aux output sources, all eight effect types, the
    // strip's own insert choice and the effect sources.
    auto choices = pathsOf ({ "/outputs/aux/" }, 6, "/src");
    for (int u = 1; u <= 8; ++u)
        choices.emplace_back ("/fx/" + std::to_string (u) + "/type");
    choices.insert (choices.end(), { "insert/sel", "/fx/1/source", "/fx/2/source", "/fx/3/source", "/fx/4/source" });
    watch (choices, [this] { refreshInsertChoices(); });

    // Each update of the input meter bank feeds both the page header and the meter rows.
    onMeters ({ ChannelInputfield::meterBank }, [this] {
        getPageHeader()->feedMeters (meterWords());
        feedMeterRows();
    });
    setSize (pageWidth, pageHeight);
}

ChannelDetail::~ChannelDetail() = default;

// Null when the target has no strip; most refreshers return early on that.
Cchannel* ChannelDetail::strip() const { return getTarget().strip(); }

void ChannelDetail::bind (int s)
{
    ChannelPage::bind (s);
    // Runs after the base has bound the new strip, resetting the meter rows.
    resetMeterRows();
}

// Effect return strips sit in pairs per effect unit, from firstFxReturn up to firstBus. The unit
// is (s - firstFxReturn) / 2, and the parity of s picks the unit's left or right source. For
// example s = firstFxReturn + 3 reads unit 1 and, for an odd s, its sourceR. A source value of 0
// counts as the insert case.
bool ChannelDetail::insertSideIsIns() const
{
    // An effect return whose effect takes that side as an insert feeds nothing to the mains.
    const int s = stripIndex();
    if (s < StripIndex::firstFxReturn || s >= StripIndex::firstBus)
        return false;
    const auto* unit = console().fxUnits[(s - StripIndex::firstFxReturn) / 2];
    const auto* source = unit != nullptr ? ((s & 1) == 0 ? unit->sourceL : unit->sourceR) : nullptr;
    return source != nullptr && source->getValue() == 0;
}

int ChannelDetail::equaliserX() const noexcept
{
    // Aux ins and returns have a fixed equaliser column at 347; other strips take it from the
    // column table for the current positions.
    return isAuxOrReturn (stripIndex()) ? 347 : columnsFor (insertPos, dynPos).eq;
}
int ChannelDetail::dynamicsX() const noexcept { return columnsFor (insertPos, dynPos).dyn; }
int ChannelDetail::insertX() const noexcept { return columnsFor (insertPos, dynPos).insert; }

// The two positions must be set before placeColumns, panels and paint read them through the column
// getters.
void ChannelDetail::layOut()
{
    auto* s = strip();
    if (s == nullptr)
        return;
    const int index = stripIndex();
    const bool auxOrReturn = isAuxOrReturn (index);
    // -1 means no insert column. Aux ins and returns never get one, and their dynamics position is
    // forced to 1.
    insertPos = auxOrReturn || s->insert == nullptr ? -1 : s->insert->pos->getValue();
    dynPos = auxOrReturn || s->dyn == nullptr ? 1 : s->dyn->pos->getValue();

    // The input gain: the head amplifier that feeds the strip, else the strip's own trim.
    auto* headamp = StripChoices::feedingHeadamp (console(), s);
    rebindRow ("gain");
    rebindRow ("phantom");
    setRowShown ("gainScale", headamp != nullptr);
    setRowShown ("trim", headamp == nullptr);
    setRowShown ("trimScale", headamp == nullptr);
    setRowShown ("phantomText", headamp != nullptr && isInput (index));
    setRowShown ("gainText", headamp != nullptr && isInput (index));
    // Trim's caption shows for inputs with no head amplifier and for the strips from firstAuxin up
    // to firstFxReturn.
    setRowShown ("trimText", (headamp == nullptr && isInput (index)) || (index >= StripIndex::firstAuxin && index < StripIndex::firstFxReturn));
    setRowShown ("polarityText", isInput (index) || auxOrReturn || isMatrix (index));
    setRowShown ("lowcutOn", isInput (index));
    setRowShown ("lowcutFreq", isInput (index));
    setRowShown ("lowcutScale", isInput (index));

    // Main assignment and pan.
    const bool ins = insertSideIsIns();
    // A return side that feeds an insert sends nothing to the mains, so its assignment switches
    // and pan are hidden.
    setRowShown ("mainSt", ! ins);
    setRowShown ("mainMono", ! ins);
    setRowShown ("mainStText", ! ins && index < StripIndex::firstMatrix);
    setRowShown ("mainMonoText", ! ins && index < StripIndex::firstMatrix);
    // Matrices and the mono main get no pan.
    const bool pan = ! ins && ! isMatrix (index) && index != StripIndex::mainM;
    setRowShown ("panBar", pan);
    setRowShown ("panText", pan);
    setRowShown ("balanceText", index == mainStereo);
    // The console mixes automatically only the first eight channels.
    for (const char* id : { "automixText", "automixX", "automixY" })
        setRowShown (id, index < 8);

    setRowShown ("insertOn", insertPos >= 0);

    const bool inputs = isInput (index), busSide = isBusSide (index);
    // Only inputs have a gate; dynamics show for inputs and the bus side, so aux ins and returns
    // show neither curve.
    setRowShown ("gateCurve", inputs);
    setRowShown ("dynCurve", inputs || busSide);
    if (auto* dynOn = get<xButton> ("dynOn"))
        dynOn->setButtonText (s->dyn != nullptr && s->dyn->mode->getValue() != 0 ? "Exp" : "Comp");
    // The columns move only after the positions are read; the link and insert choices are
    // refreshed because the strip, and so its parity and insert, may have changed.
    placeColumns();
    refreshLink();
    refreshInsertChoices();
    repaint();
}

// Eq and dynamics rows are defined in the table with x measured from their column's left edge;
// move shifts each row's bounds from getRows by the column's x. For example, with the equaliser at
// 347, eqOn's x of 34 becomes 381.
void ChannelDetail::placeColumns()
{
    const int e = equaliserX(), y = dynamicsX();
    auto move = [this] (const char* id, int x) {
        for (const auto& row : getRows())
            if (row.id != nullptr && std::string_view (row.id) == id)
                setRowBounds (id, row.bounds.translated (x, 0));
    };
    for (const char* id : eqColumnIds)
        move (id, e);
    for (const char* id : dynColumnIds)
        move (id, y);
    // The threshold fader stands 10 pixels further left when the insert comes after the equaliser.
    if (insertPos > 0)
        move ("dynThr", y - 10);
    // The insert switch's table x is 0, so it lands exactly on the insert column's left edge.
    move ("insertOn", insertX());
}

void ChannelDetail::refreshLink()
{
    // The link row's caption shows only when the strip has a link parameter.
    const int index = stripIndex();
    auto* s = strip();
    auto* param = s != nullptr && index < StripIndex::mainSt ? s->link : nullptr;
    setRowShown ("linkText", param != nullptr);
    // The picture points to the partner strip: right from an odd strip, left from an even one.
    const bool odd = (index & 1) != 0;
    // Index 3 is odd, so it shows linkRight; index 2 shows linkLeft.
    setRowShown ("linkLeft", ! odd);
    setRowShown ("linkRight", odd);
    // dontSendNotification keeps the displayed state from firing the click handler.
    linkSwitch().setToggleState (on (param), juce::dontSendNotification);
}

void ChannelDetail::linkClicked()
{
    auto* s = strip();
    if (auto* param = s != nullptr ? s->link : nullptr)
        StripChoices::toggleLink (*this, *param, stripIndex(), [this] { refreshLink(); });
}

void ChannelDetail::refreshGateCurve()
{
    auto* s = strip();
    // The curve is drawn only for input strips that have a gate; for others it stays as last
    // drawn, hidden by layOut.
    if (s == nullptr || s->gate == nullptr || ! isInput (stripIndex()))
        return;
    gateCurve.setGateCurve (stripIndex());
    // Lit while the gate is on, grey while off.
    gateCurve.setCurveColour (juce::Colour (on (s->gate->on) ? lit : off));
    gateCurve.repaint();
}

void ChannelDetail::refreshDynamics()
{
    auto* s = strip();
    if (s == nullptr || s->dyn == nullptr)
        return;
    if (auto* dynOn = get<xButton> ("dynOn"))
        dynOn->setButtonText (s->dyn->mode->getValue() != 0 ? "Exp" : "Comp");
    dynCurve.setCompCurve (stripIndex());
    dynCurve.setCurveColour (juce::Colour (on (s->dyn->on) ? lit : off));
    dynCurve.repaint();
}

void ChannelDetail::refreshEqCurve()
{
    auto* s = strip();
    if (s == nullptr || s->eq == nullptr)
        return;
    // feedEqCurve fills the curve from the strip's equaliser.
    feedEqCurve (eqCurve, *s);
    eqCurve.repaint();
}

namespace
{
/** How many sends a strip shows: strips below the buses send to the 16 buses, buses and mains
    to the 6 matrices. */
int sendCount (const Cchannel* s, int index)
{
    // No mix or a matrix strip gives 0 sends. Strips below firstBus give 16, and every other strip
    // gives 6.
    const auto* mix = s != nullptr ? s->mix : nullptr;
    return mix == nullptr || isMatrix (index) ? 0 : index < StripIndex::firstBus ? 16 : 6;
}
// Send i targets strips[firstSendTarget (index) + i]: the buses for strips below firstBus, the
// matrices for the rest.
int firstSendTarget (int index) { return index < StripIndex::firstBus ? StripIndex::firstBus : StripIndex::firstMatrix; }
} // namespace

Cparam* ChannelDetail::sendChoice (const PageTarget& t, int i, bool groupSwitch) const
{
    const auto* s = t.strip();
    const int count = sendCount (s, t.index);
    // Rows at or past the strip's send count bind to nothing; for a bus, rows 6 to 15 do.
    auto* send = i < count && s->mix->sends != nullptr ? s->mix->sends[i] : nullptr;
    // A send to a group bus shows only its switch.
    const bool group = send != nullptr && send->type != nullptr && send->type->getValue() == sendGroupType && count == 16;
    if (groupSwitch)
        return group ? send->on : nullptr;
    return send != nullptr && ! group ? send->level : nullptr;
}

// Pair k takes sends 2k and 2k+1 and needs both to exist. It shows a pan only when the first
// send's target strip is linked and the first send is not a group send. For example, with bus
// sends and k = 3, sends 6 and 7 pair up and strips[firstBus + 6] must be linked. While the first
// send follows the strip's pan, the strip's own mix pan is returned instead.
Cparam* ChannelDetail::sendPanChoice (const PageTarget& t, int k) const
{
    const auto* s = t.strip();
    const int count = sendCount (s, t.index);
    auto* first = 2 * k + 1 < count ? s->mix->sends[2 * k] : nullptr;
    const auto* target = first != nullptr ? console().strips[firstSendTarget (t.index) + 2 * k] : nullptr;
    const bool firstIsGroup = count == 16 && first->type != nullptr && first->type->getValue() == sendGroupType;
    if (target == nullptr || ! on (target->link) || firstIsGroup)
        return nullptr;
    return on (first->panFollow) ? s->mix->pan : first->pan;
}

void ChannelDetail::refreshSends()
{
    auto* s = strip();
    const int index = stripIndex();
    const int count = sendCount (s, index);
    // Every send row is rebound and shown again first, so rows that a pair's pan hid for the
    // previous strip come back.
    for (int i = 0; i < sends; ++i)
    {
        rebindRow (sendId (i));
        rebindRow (sendOnId (i));
        setRowShown (sendId (i), true);
        setRowShown (sendOnId (i), true);
        if (i < count && s->mix->sends != nullptr && s->mix->sends[i] != nullptr)
        {
            const auto* send = s->mix->sends[i];
            // A send's knob takes its target strip's colour while the send is on, and grey while
            // it is off or the target has no config.
            const auto* target = console().strips[firstSendTarget (index) + i];
            const auto colour = target != nullptr && target->config != nullptr ? stripColour (target->config->color->getValue()) : off;
            sendLevel (i).setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (on (send->on) ? colour : off));
        }
    }
    for (int k = 0; k < sendPans; ++k)
    {
        rebindRow (sendPanId (k));
        // Pairs whose pan row isn't shown keep both rows.
        if (! isRowShown (sendPanId (k)))
            continue;
        // A linked pair is one row: the second row gives way to the pair's pan.
        setRowShown (sendId (2 * k + 1), false);
        setRowShown (sendOnId (2 * k + 1), false);
        auto& bar = sendPan (k);
        const bool follows = on (s->mix->sends[2 * k]->panFollow);
        // While the pair follows the strip's pan, the bar shows that pan and is disabled.
        bar.setEnabled (! follows);
    }
    // Only the sends panel is repainted, which covers the send marks that depend on row
    // visibility.
    repaint (sendsX, 0, panelWidth, getHeight());
}

void ChannelDetail::refreshDcaColours()
{
    static constexpr const char* ids[] = { "dca1", "dca2", "dca3", "dca4", "dca5", "dca6", "dca7", "dca8" };
    // dca1 to dca8 match console().dcas[0] to [7]; a missing button, DCA or config is skipped.
    for (int k = 0; k < 8; ++k)
    {
        auto* button = get<MaskBitButton> (ids[k]);
        const auto* dca = console().dcas[k];
        if (button != nullptr && dca != nullptr && dca->config != nullptr)
            GroupSwitchColours::colourDcaSwitch (*button, dca->config->color->getValue());
    }
}

void ChannelDetail::refreshInsertChoices()
{
    // The choices are filled only while the selector is bound to a parameter.
    if (auto& box = insertSelector(); box.getBinding().getParam() != nullptr)
        StripChoices::showInsertChoices (box, console());
}

void ChannelDetail::insertChosen()
{
    if (auto* s = strip())
        StripChoices::chooseInsert (*this, *s, stripIndex(), insertSelector().getSelectedId() - 1, [this] { refreshInsertChoices(); });
}

// Without a strip only the input panel remains. Aux ins and returns get a fixed list. Other strips
// get their panels sorted by x, so the equaliser and dynamics panels appear in the strip's
// processing order. The main panel is untitled at or past firstMatrix except for the main stereo.
// Matrices get no sends panel.
std::vector<ChannelDetail::Panel> ChannelDetail::panels() const
{
    const int index = stripIndex();
    std::vector<Panel> all { { inputX, "Channel Input" } };
    if (index < 0)
        return all;
    if (isAuxOrReturn (index))
        return { { inputX, "Channel Input" }, { 347, "Equalizer" }, { mainX, "Main Out" }, { sendsX, "Bus Sends" } };
    if (isInput (index))
        all.push_back ({ gateX, "Noise Gate" });
    all.push_back ({ equaliserX(), "Equalizer" });
    all.push_back ({ dynamicsX(), "Dynamics" });
    const bool mainTitled = index < StripIndex::firstMatrix || index == mainStereo;
    all.push_back ({ mainX, mainTitled ? "Main Out" : "" });
    if (index < StripIndex::firstBus)
        all.push_back ({ sendsX, "Bus Sends" });
    else if (! isMatrix (index))
        all.push_back ({ sendsX, "Matrix Sends" });
    std::sort (all.begin(), all.end(), [] (const Panel& a, const Panel& b) { return a.x < b.x; });
    return all;
}

juce::StringArray ChannelDetail::panelTitles() const
{
    juce::StringArray titles;
    for (const auto& p : panels())
        titles.add (p.title);
    return titles;
}

// Panel backgrounds and titles are painted first, then the base paints the rows, and finally the
// moving columns' frames and captions go on top.
void ChannelDetail::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::tab));
    const int h = getHeight();
    const auto titleFont = juce::Font ("Arial", 14.0f, juce::Font::bold);
    for (const auto& p : panels())
    {
        g.setColour (juce::Colour (panelColour));
        g.fillRect (p.x, 3, panelWidth, h - 6);
        g.setColour (juce::Colour (captionColour));
        g.setFont (titleFont);
        g.drawText (p.title, p.x, 6, panelWidth, 18, juce::Justification::centred, false);
    }
    const int index = stripIndex();
    // The insert column is painted for every strip except aux ins and returns, and strips with no
    // index.
    if (index >= 0 && ! isAuxOrReturn (index))
    {
        g.setColour (juce::Colour (panelColour));
        g.fillRect (insertX(), 3, insertWidth, h - 6);
        g.setColour (juce::Colour (captionColour));
        g.setFont (titleFont);
        g.drawText ("Ins", insertX(), 6, insertWidth, 18, juce::Justification::centred, false);
    }
    TablePage::paint (g);

    // The moving columns' frames and captions.
    g.setColour (juce::Colour (Palette::outline));
    const int e = equaliserX(), y = dynamicsX();
    // The equaliser's frame needs the strip to have an equaliser; the dynamics frame follows
    // dynCurve's visibility as set by layOut.
    if (strip() != nullptr && strip()->eq != nullptr)
        g.drawRect (e + 6, 55, 104, 77, 1);
    if (dynCurve.isVisible())
        g.drawRect (y + 6, 55, 104, 104, 1);
    g.setColour (juce::Colour (captionColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // The low cut captions show only for inputs, matching the low cut rows.
    if (isInput (index))
    {
        g.drawText ("Low Cut", e + 2, 139, 95, 18, juce::Justification::centredRight, false);
        g.drawText ("Frequency", e + 2, 274, 80, 18, juce::Justification::centred, false);
    }
    if (dynCurve.isVisible())
    {
        g.drawText ("Threshold", y + 2, 274, 60, 18, juce::Justification::centred, false);
        g.drawText ("GR", y + 74, 274, 30, 18, juce::Justification::centredLeft, false);
    }
}

// Uses the same parity rule as refreshLink, so it returns the link switch that is shown.
iButton& ChannelDetail::linkSwitch() { return *get<iButton> ((stripIndex() & 1) != 0 ? "linkRight" : "linkLeft"); }
iButton& ChannelDetail::phantomSwitch() { return *get<iButton> ("phantom"); }
xFader& ChannelDetail::gainSlider() { return *get<xFader> ("gain"); }
iButton& ChannelDetail::insertSwitch() { return *get<iButton> ("insertOn"); }
xCombobox& ChannelDetail::insertSelector() { return *get<xCombobox> ("insertSel"); }
// Send accessors take the 0-based row; the ids they look up are 1-based.
xFader& ChannelDetail::sendLevel (int i) { return *get<xFader> (sendId (i)); }
iButton& ChannelDetail::sendSwitch (int i) { return *get<iButton> (sendOnId (i)); }
xFader& ChannelDetail::sendPan (int k) { return *get<xFader> (sendPanId (k)); }
