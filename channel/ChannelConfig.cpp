#include "channel/ChannelConfig.h"

#include "channel/ChannelPageLook.h"
#include "channel/StripChoices.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/pages/ChannelPageMakers.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/routing/ChannelSourceNames.h"
#include "model/settings/Cconfig.h"

#include <cmath>
#include <optional>

namespace
{
constexpr int effectSlots = 8;
constexpr int pairedStrips = 70; // the mains have no link


/** The strip's processing chain as a row of icons, lit while the stage is on; a stage the strip
    lacks has none. */
struct StageIcon
{
    int icon;            // the stage's icon pair (ImageNames::librarySectionIcons)
    const char* onParam; // what lights it (null: the head amplifier's phantom power)
    int x, xDynamicsFirst, width;
};
// clang-format off
constexpr StageIcon stageIcons[] = {
    // icon          lit by           x    x, dynamics first   width
    { 0 /*headamp*/, nullptr,         527, 527,                30 },
    { 1 /*delay*/,   "delay/on",      561, 561,                30 },
    { 2 /*lowcut*/,  "preamp/hpon",   595, 595,                30 },
    { 3 /*gate*/,    "gate/on",       629, 629,                30 },
    { 4 /*eq*/,      "eq/on",         663, 697,                63 },
    { 5 /*dyn*/,     "dyn/on",        731, 663,                30 },
};
// clang-format on

/** The delay as the distance sound travels in it (343 m/s): a distance per step of the
    delay's time, from the distance of its first step. */
struct Distance
{
    float first, last;
    const char* format;
    const char* unit;
};
constexpr Distance metres { 0.1029f, 171.5f, "%5.2f", " m" };
constexpr Distance feet { 0.3376087f, 562.68115f, "%5.1f", " ft" };

/** Shows the delay's time index as a distance; a typed distance sets the nearest index. Only
    a commit writes, so a refresh never writes the delay back. */
xTextbox::Conversion distanceConversion (const Distance& d)
{
    return { [d] (const Cparam& p)
             {
                 const int top = juce::jmax (1, p.stepCount() - 1);
                 const float distance = d.first + (d.last - d.first) * (float) p.getValue() / (float) top;
                 char text[32];
                 std::snprintf (text, sizeof (text), d.format, distance);
                 return juce::String (text).trim() + d.unit;
             },
             [d] (const juce::String& typed, const Cparam& p) -> std::optional<int>
             {
                 const auto number = typed.trim().initialSectionContainingOnly ("0123456789.");
                 if (number.isEmpty())
                     return std::nullopt;
                 const int top = juce::jmax (1, p.stepCount() - 1);
                 const float position = (number.getFloatValue() - d.first) / (d.last - d.first) * (float) top;
                 return juce::jlimit (0, top, (int) std::lround (position));
             } };
}
} // namespace

ChannelConfig::ChannelConfig (const ChannelPageContext& context) : ChannelPage (context, channelConfigRows())
{
    setBackground (ChannelPageLook::background);
    addPageHeader();
    setCaptionText ("effectName", [this] { return effect >= 0 ? juce::String (fxLongName (effect)) : juce::String(); });
    paintWhile ("effectName", [this] { return getTarget().node != nullptr && effect >= 0; });

    onAction ("link", [this]
    {
        auto* s = strip();
        if (auto* param = s != nullptr ? s->link : nullptr)
            StripChoices::toggleLink (*this, *param, boundStrip(), [this] { rebindRow ("link"); });
    });
    chooseParam ("link", [] (const PageTarget& t) -> Cparam* {
        auto* s = t.strip();
        return s != nullptr && t.index < pairedStrips ? s->link : nullptr;
    });
    // A head amplifier feeding the source shows its gain and phantom power, else the trim.
    auto headampParam = [this] (Cparam* Cheadamp::*which) {
        return [this, which] (const PageTarget& t) -> Cparam* {
            auto* headamp = StripChoices::feedingHeadamp (console(), t.strip());
            return headamp != nullptr ? headamp->*which : nullptr;
        };
    };
    for (const char* id : { "gain", "gainText" })
        chooseParam (id, headampParam (&Cheadamp::gain));
    chooseParam ("phantom", headampParam (&Cheadamp::phantom));
    for (int v = 0; v < channelSourceCount; ++v)
        sourceSelector().addItem (juce::String (v), v + 1);
    onAction ("insertSel", [this]
    {
        if (auto* s = strip())
            StripChoices::chooseInsert (*this, *s, boundStrip(), insertSelector().getSelectedId() - 1, [this] { refreshInsert(); });
    });
    ChannelPageLook::styleBoxes (*this);
    if (auto* box = get<xTextbox> ("delayMetres"))
        box->setConversion (distanceConversion (metres));
    if (auto* box = get<xTextbox> ("delayFeet"))
        box->setConversion (distanceConversion (feet));

    // The source's texts and head amplifier follow the routing; the insert's texts the effects.
    std::vector<ParamLocator> routing { "config/source" };
    if (auto* config = context.console.config)
    {
        routing.emplace_back (config->routswitch);
        for (auto* block : config->blocks)
            routing.emplace_back (block);
        for (auto* slot : config->inSlots)
            routing.emplace_back (slot);
    }
    watch (std::move (routing), [this] { refreshSource(); });
    std::vector<ParamLocator> inserts { "insert/sel", "/fx/1/source", "/fx/2/source", "/fx/3/source", "/fx/4/source" };
    for (int u = 1; u <= effectSlots; ++u)
        inserts.emplace_back ("/fx/" + std::to_string (u) + "/type");
    for (int a = 1; a <= 6; ++a)
        inserts.emplace_back ("/outputs/aux/0" + std::to_string (a) + "/src");
    watch (std::move (inserts), [this] { refreshInsert(); });
    // The stage icons and the insert's position arrows.
    watch ({ "preamp/hpon", "delay/on", "gate/on", "eq/on", "dyn/on", "dyn/pos" }, [this] { repaint(); });
}

ChannelConfig::~ChannelConfig() = default;

Cchannel* ChannelConfig::strip() const { return getTarget().strip(); }

iButton& ChannelConfig::linkSwitch() { return *get<iButton> ("link"); }
iButton& ChannelConfig::phantomSwitch() { return *get<iButton> ("phantom"); }
xFader& ChannelConfig::gainSlider() { return *get<xFader> ("gain"); }
xCombobox& ChannelConfig::sourceSelector() { return *get<xCombobox> ("source"); }
xCombobox& ChannelConfig::insertSelector() { return *get<xCombobox> ("insertSel"); }

void ChannelConfig::bind (int s)
{
    ChannelPage::bind (s);
    // The link's picture points to the partner strip.
    const bool odd = (boundStrip() & 1) != 0;
    linkSwitch().setImages (getBuiltinImage (odd ? ImageNames::detailLinkRight : ImageNames::detailLinkLeft),
                            getBuiltinImage (odd ? ImageNames::detailLinkRightDown : ImageNames::detailLinkLeftDown));
    restoreRowBounds ("link"); // the pictures sized it to theirs
    setRowShown ("linkCaption", linkSwitch().getParam() != nullptr);
    repaint();
}

void ChannelConfig::update (const ChangeRecord& record)
{
    ChannelPage::update (record);
    // The head amplifier's stage icon lights with the phantom power the page shows.
    if (record.kind == ChangeLocal && record.pointer != nullptr && record.pointer == phantomSwitch().getParam())
        repaint();
}

void ChannelConfig::refreshSource()
{
    auto* s = strip();
    auto* sourceParam = s != nullptr && s->config != nullptr ? s->config->source : nullptr;
    if (sourceParam != nullptr && console().config != nullptr)
        for (int v = 0; v < channelSourceCount; ++v)
            sourceSelector().changeItemText (v + 1, channelSourceName (*console().config, v, actions().consoleModel()));

    // Bound again after the texts change, so the box shows the new text of its value.
    for (const char* id : { "source", "gain", "gainText", "phantom" })
        rebindRow (id);
    const bool headamp = StripChoices::feedingHeadamp (console(), s) != nullptr;
    for (const char* id : { "gainScale", "gainCaption", "phantomCaption" })
        setRowShown (id, headamp);
    for (const char* id : { "trim", "trimText", "trimScale", "trimCaption" })
        setRowShown (id, ! headamp);
    repaint();
}

void ChannelConfig::refreshInsert()
{
    auto& box = insertSelector();
    auto* selection = box.getBinding().getParam();
    effect = -1;
    if (selection == nullptr)
        return;
    StripChoices::showInsertChoices (box, console());
    // The effect slot of the insert (selections 1..16 are the sides of slots 1..8).
    const int slot = (int) std::floor ((selection->getValue() - 1) / 2.0);
    if (slot >= 0 && slot < effectSlots && console().fxUnits[slot] != nullptr)
        effect = console().fxUnits[slot]->currentType();
    repaint();
}

void ChannelConfig::paint (juce::Graphics& g)
{
    ChannelPage::paint (g);
    if (getTarget().node == nullptr)
        return;
    paintStages (g);
    if (effect >= 0)
        drawEffectRackTile (g, effect, rowBounds ("effectTile").getPosition());
}

void ChannelConfig::paintStages (juce::Graphics& g)
{
    // The dynamics come before or after the equaliser as dyn/pos says (0: before).
    const bool dynamicsFirst = valueOr (locateParam ("dyn/pos")) == 0;
    // The head amplifier's stage is the one whose phantom power the page shows.
    auto& phantom = phantomSwitch();
    for (const auto& stage : stageIcons)
    {
        auto* param = stage.onParam != nullptr ? locateParam (stage.onParam) : phantom.isVisible() ? phantom.getParam() : nullptr;
        if (param == nullptr)
            continue;
        const auto picture = getBuiltinImage (ImageNames::librarySectionIconName (stage.icon, param->getValue() != 0).c_str());
        const int x = dynamicsFirst ? stage.xDynamicsFirst : stage.x;
        g.drawImage (picture, juce::Rectangle<float> ((float) x, 42.0f, (float) stage.width, 27.0f), juce::RectanglePlacement::stretchToFit);
    }
}

std::unique_ptr<ChannelPage> makeChannelConfig (const ChannelPageContext& context)
{
    return std::make_unique<ChannelConfig> (context);
}
