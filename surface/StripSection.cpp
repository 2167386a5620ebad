// The bus, matrix and DCA sections (see StripSection.h).
#include "surface/StripSection.h"

#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CeqCurve.h"
#include "controls/curves/EqCurveFeed.h"
#include "controls/look/Palette.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/RowPlacement.h"
#include "controls/sliders/xFader.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "surface/ChannelStripLayout.h"
#include "surface/MixerStrip.h"
#include "surface/StripSwitches.h"

namespace
{
// The frame colour fills the section's 2-pixel border behind the black interior.
constexpr juce::uint32 frameColour = Palette::windowFrame;
// Points given to each dynamics thumbnail's Cdyngraph.
constexpr int graphPoints = 32;
constexpr int thumbnailMeterType = 5;
// Band count passed to feedEqCurve for every equaliser thumbnail.
constexpr int equaliserBands = 6;
} // namespace

// Only the fixed size and the record places are set up here; the strips wait for the first
// windowOpened.
StripSection::StripSection (const PageContext& context, const StripSectionTable& sectionTable)
    : Page (context), table (sectionTable)
{
    setName (table.name);
    setOpaque (true);
    setSize (table.width, table.height);

    // Beside the strips': the sends-on-fader bus, the selection and, where a strip's config
    // rebinds every strip, every config.
    std::vector<ParamLocator> places { ParamLocator (local().busmaster), ParamLocator (console().selidx) };
    if (table.rebindsOnConfig)
    {
        for (auto* strip : console().strips)
            if (strip != nullptr)
                places.emplace_back (strip->config);
        for (auto* dca : console().dcas)
            if (dca != nullptr)
                places.emplace_back (dca->config);
    }
    takeRecordsOf (std::move (places));
}

StripSection::~StripSection() = default;

// Linear search over the eight columns, first match wins; e.g. on the matrix section columnOf (70)
// is 7 because strip 71 is listed before it.
int StripSection::columnOf (int strip) const noexcept
{
    for (int c = 0; c < columnCount; ++c)
        if (table.columns[(size_t) c].strip == strip)
            return c;
    return -1;
}

// build runs once, but the rebinding, the refresh and the reactions run at every opening.
void StripSection::windowOpened()
{
    if (! built)
        build();
    // Records reached the section only while its window was open: show everything again.
    bindStrips();
    getBoundControls().refreshAll();
    runAllReactions();
    repaint();
}

void StripSection::build()
{
    // Set before the parts exist, so update can act on records that arrive while the parts are
    // being made.
    built = true;
    for (int c = 0; c < columnCount; ++c)
    {
        auto& column = columns[(size_t) c];
        // Each column's ChannelStrip is made for the table's desk strip and held as part c, in
        // column order.
        column.strip = std::make_unique<ChannelStrip> (console(), &local(), table.columns[(size_t) c].strip, &actions());
        addAndMakeVisible (*column.strip);
        holdPart (*column.strip, c);
        if (table.heads)
            buildHeads (c);
    }
    // One registration per route, keyed by that route's bank; each calls feedMeters, which feeds
    // every bank of the table once.
    for (const auto& route : table.meters)
        onMeters ({ route.bank }, [this] { feedMeters(); });
    // Places the parts just made.
    resized();
}

void StripSection::buildHeads (int c)
{
    const auto& entry = table.columns[(size_t) c];
    auto* ch = stripOf (&console(), entry.strip);
    // A column whose desk strip has no channel gets no thumbnails, switches or pan bar.
    if (ch == nullptr)
        return;
    auto& column = columns[(size_t) c];
    if (ch->eq != nullptr)
    {
        column.eq = std::make_unique<CeqCurve> (console(), local());
        column.eq->setThumbnailLook();
        // The thumbnails ignore the mouse so the switch laid over them takes the clicks.
        column.eq->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*column.eq);
        column.eqButton = makeThumbnailSwitch();
        bindControl (*column.eqButton, ch->eq->on, true);
        // Any record on the equaliser node redraws this column's curve.
        watch ({ ParamLocator (ch->eq) }, [this, c] { showEq (c); });
    }
    if (ch->dyn != nullptr)
    {
        column.dyn = std::make_unique<Cdyngraph> (console(), 1, graphPoints);
        column.dyn->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*column.dyn);
        column.dynMeter = std::make_unique<gMeter> (thumbnailMeterType);
        column.dynMeter->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*column.dynMeter);
        column.dynButton = makeThumbnailSwitch();
        bindControl (*column.dynButton, ch->dyn->on, true);
        watch ({ ParamLocator (ch->dyn) }, [this, c] { showDyn (c); });
    }
    // Skips a switch that was not made because its processor is absent; the click captures the tab
    // and the desk strip, not the column.
    auto takeClicks = [this, strip = entry.strip] (xButton* button, ChannelTab::Tab tab) {
        if (button == nullptr)
            return;
        addAndMakeVisible (*button);
        button->onClick = [this, button, tab, strip] { clickStripSwitch (*button, tab, strip, console(), &actions()); };
    };
    takeClicks (column.eqButton.get(), ChannelTab::eq);
    takeClicks (column.dynButton.get(), ChannelTab::dyn);
    // A pan bar needs both the table's flag and a mix with a pan.
    if (entry.panBar && ch->mix != nullptr && ch->mix->pan != nullptr)
    {
        column.pan = makeBarSlider (true);
        addAndMakeVisible (*column.pan);
        bindControl (*column.pan, ch->mix->pan);
        // Double-click returns to half the step count by integer division, e.g. 101 steps gives
        // 50.
        column.pan->setDoubleClickReturnValue (true, (double) (ch->mix->pan->stepCount() / 2));
    }
}

void StripSection::showEq (int c)
{
    auto& column = columns[(size_t) c];
    auto* ch = stripOf (&console(), table.columns[(size_t) c].strip);
    // Nothing to draw when the column has no thumbnail or no channel.
    if (column.eq == nullptr || ch == nullptr)
        return;
    feedEqCurve (*column.eq, *ch, equaliserBands);
    column.eq->repaint();
}

void StripSection::showDyn (int c)
{
    auto& column = columns[(size_t) c];
    auto* ch = stripOf (&console(), table.columns[(size_t) c].strip);
    if (column.dyn == nullptr || ch == nullptr)
        return;
    // The thumbnail is drawn lit while the dynamics on parameter exists and is non-zero.
    column.dyn->setThumbnailLook (ch->dyn->on != nullptr && ch->dyn->on->getValue() != 0);
    column.dyn->setCompCurve (table.columns[(size_t) c].strip);
}

void StripSection::bindStrips()
{
    for (int c = 0; c < columnCount; ++c)
        if (auto& strip = columns[(size_t) c].strip)
        {
            // The bus is set before setChannel so the channel binding shows the sends for the
            // current bus.
            strip->setSendsOnFaderBus (local().busmaster->getValue());
            strip->setChannel (table.columns[(size_t) c].strip);
        }
}

// ---- records --------------------------------------------------------------------------

void StripSection::update (const ChangeRecord& record)
{
    // Runs for every record, even before the build.
    Page::update (record); // the thumbnails' switches and pan bars, reactions, meters
    if (record.kind != ChangeLocal || ! built)
        return;

    const auto* node = static_cast<const Cnode*> (record.pointer);
    // Among local nodes only the sends-on-fader bus matters; other local records stop here.
    if (record.category == KindLocal)
    {
        // Sends on faders: the buses may show their mono/centre send.
        if (node == local().busmaster)
        {
            bindStrips();
            repaint();
        }
        return;
    }
    // On sections that rebind on config, a config record rebinds every strip and skips
    // updateParts.
    if (record.category == KindChConfig && table.rebindsOnConfig)
    {
        bindStrips();
        return;
    }
    updateParts (record);
    // A selection change redraws the frame when the section marks the selected column.
    if (record.category == KindGroup && node == console().selidx && table.framesSelection)
        repaint();
}

void StripSection::feedMeters()
{
    // A bit per bank fed in this call, so a bank shared by several routes is fed once; e.g. the
    // matrix routes (banks 0, 16, 5, 5, 2) give four calls.
    uint32_t fed = 0;
    for (const auto& route : table.meters)
        if ((fed >> route.bank & 1u) == 0)
        {
            fed |= 1u << route.bank;
            // The whole route table goes with each call, along with the bank being fed.
            feedStripMeters (meterWords(), table.meters, route.bank, *this);
        }
}

mFader* StripSection::faderOf (int strip)
{
    const int c = columnOf (strip);
    // Null when the section has no column for the strip or the column is not built.
    return c >= 0 && columns[(size_t) c].strip != nullptr ? &columns[(size_t) c].strip->getFader() : nullptr;
}

gMeter* StripSection::dynMeterOf (int strip)
{
    const int c = columnOf (strip);
    // Only dynamics meters are routed here; gate meters keep the base class's null.
    return c >= 0 ? columns[(size_t) c].dynMeter.get() : nullptr;
}

// ---- drawing --------------------------------------------------------------------------

void StripSection::resized()
{
    // A section keeps its own size, whatever its window gives it.
    if (getWidth() != table.width || getHeight() != table.height)
    {
        // setSize calls resized again at the table's size, so the placing below runs only once the
        // size is right.
        setSize (table.width, table.height);
        return;
    }
    for (int c = 0; c < columnCount; ++c)
    {
        auto& column = columns[(size_t) c];
        const int x0 = table.columns[(size_t) c].x0;
        if (column.strip != nullptr)
            column.strip->setBounds (x0, table.stripTop, columnWidth, ChannelStripLayout::height);
        // The rows are placed from the column's left edge; parts the column lacks are passed as
        // null.
        placeParts (sectionColumnRows(), { { "eq", column.eq.get() }, { "eqButton", column.eqButton.get() }, { "dyn", column.dyn.get() },
                                           { "dynMeter", column.dynMeter.get() }, { "dynButton", column.dynButton.get() }, { "pan", column.pan.get() } },
                    { x0, 0 });
        // The curve follows the graph's width.
        if (column.dyn != nullptr)
            column.dyn->setCompCurve (table.columns[(size_t) c].strip);
    }
}

void StripSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (frameColour));
    g.setColour (juce::Colours::black);
    // Leaves the frame colour as a 2-pixel border.
    g.fillRect (2, 2, getWidth() - 4, getHeight() - 4);
    if (! table.framesSelection)
        return;
    // Nothing is drawn when the selected strip is not in this section.
    const int c = columnOf (console().selectedStrip());
    if (c < 0)
        return;
    g.setColour (juce::Colour (Palette::accent));
    // The frame row's bounds are shifted by the selected column's left edge.
    g.drawRect (findRow (sectionColumnRows(), "selection").bounds.translated (table.columns[(size_t) c].x0, 0), 1);
}

// ---- the section windows' pages ---------------------------------------------------------

std::unique_ptr<Page> makeBusSection1to8 (const PageContext& context)
{
    // Each factory pairs the one StripSection class with its section table.
    return std::make_unique<StripSection> (context, busSection1to8);
}

std::unique_ptr<Page> makeBusSection9to16 (const PageContext& context)
{
    return std::make_unique<StripSection> (context, busSection9to16);
}

std::unique_ptr<Page> makeMatrixSection (const PageContext& context)
{
    return std::make_unique<StripSection> (context, matrixSection);
}

std::unique_ptr<Page> makeDcaSection (const PageContext& context)
{
    return std::make_unique<StripSection> (context, dcaSection);
}
