/*
 * Builds one dynamics page from a DynamicsPageLayout, so the same code serves the gate and the
 * compressor, each from its own table. The constructor places the three curve components into the
 * table's component rows. It then registers watches on groups of the section's parameters: the
 * shape parameters recolour and recompute the transfer curve, the timing parameters repaint the
 * envelope, the key filter parameters redraw the key curve, and the automatic-timing switch (where
 * the layout has one) hides or shows the timing rows. bind hides the page for a strip without the
 * section and otherwise resets the meters and follows the key solo. The key solo value, the
 * console's channel screen and toldStrip together decide when the console's screen is turned.
 */
#include "channel/ChannelDynamics.h"

#include "channel/ChannelPageLook.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/mFader.h"
#include "controls/strips/ChannelInputfield.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"

#include <vector>

namespace
{
// The value written to the console's screen selector to show its channel screen; followKeySolo
// compares against the same value to tell whether the console still shows this page.
constexpr int channelScreen = 0;
// The meter bank this page asks for; it matches the .meterBank = 6 of the "gr" rows in both
// tables.
constexpr int selectedStripBank = 6;

// Joins each name onto the section in the given order: section "gate" with { "attack", "hold" }
// gives "gate/attack" and "gate/hold".
std::vector<ParamLocator> pathsOf (const std::string& section, std::initializer_list<const char*> names)
{
    std::vector<ParamLocator> paths;
    for (const char* name : names)
        paths.emplace_back (section + "/" + name);
    return paths;
}
} // namespace

// curveKind (0 or 1) goes to all three curve components, so one value picks gate or dynamics
// drawing everywhere; transfer also gets curvePoints for its resolution.
ChannelDynamics::ChannelDynamics (const ChannelPageContext& context, const DynamicsPageLayout& pageLayout)
    : ChannelPage (context, pageLayout.rows),
      layout (pageLayout),
      transfer (context.console, pageLayout.curveKind, curvePoints),
      envelope (context.console, pageLayout.curveKind),
      keyCurve (pageLayout.curveKind)
{
    setBackground (ChannelPageLook::background);
    // The header is captured by reference in the meter reaction below, which feeds it the same
    // meter words as the rows.
    auto& header = addPageHeader();
    // These ids match the K::component rows of both tables, which give the three curves their
    // bounds inside the frames.
    placeComponent ("transferCurve", transfer);
    placeComponent ("envelope", envelope);
    placeComponent ("keyCurve", keyCurve);

    ChannelPageLook::styleBoxes (*this);
    // get returns null unless the table has a "gr" row of meter type, so the flag is set only
    // where that meter exists.
    if (auto* meter = get<gMeter> ("gr"))
        meter->light = true;
    // The "solo" row is marked ownerClicks in both tables, so its click comes here and
    // keySoloClicked does the toggling.
    onAction ("solo", [this] { keySoloClicked(); });

    const std::string section (layout.section);
    std::vector<ParamLocator> shape;
    // For the gate the shape names on, mode, thr and range become "gate/on", "gate/mode",
    // "gate/thr" and "gate/range".
    for (const char* name : layout.curveShape)
        shape.emplace_back (section + "/" + name);
    // A change to any one of the shape parameters recomputes the whole curve for the bound strip.
    watch (std::move (shape), [this] { reshapeTransferCurve(); });
    watch (pathsOf (section, { "attack", "hold", "release" }), [this] { envelope.repaint(); });
    watch (pathsOf (section, { "filter/on", "filter/type", "filter/f" }), [this] { redrawKeyCurve(); });
    // Only the dynamics layout names a switch ("auto"); the gate passes null, so its timing rows
    // are never hidden.
    if (layout.autoTime != nullptr)
        watch ({ path (layout.autoTime) }, [this] { showTiming(); });

    // The gain-reduction meter reads the same bank as the header.
    onMeters ({ selectedStripBank }, [this, &header]
    {
        header.feedMeters (meterWords());
        feedMeterRows();
    });
}

// A null result from locate for the section's node ("gate" or "dyn") means the page has no
// processor to show.
bool ChannelDynamics::hasProcessor() const { return locate (layout.section) != nullptr; }

void ChannelDynamics::bind (int strip)
{
    // A strip without the processor binds every row to nothing: no control keeps another
    // strip's parameter, and the reactions find nothing to draw.
    ChannelPage::bind (strip);
    // This runs after ChannelPage::bind, so the rows are already bound to the new strip when the
    // page is hidden.
    const bool shown = hasProcessor();
    setVisible (shown);
    if (! shown)
        return;
    envelope.setChannel (strip);
    resetMeterRows();
    // The threshold is found by its table id "thr", a stripFader in both tables; a null result
    // skips the reset.
    if (auto* threshold = get<mFader> ("thr"))
        threshold->resetLevels();
    // This runs on every bind, so with the key solo on, binding a new strip turns the console to
    // that strip.
    followKeySolo();
}

void ChannelDynamics::reshapeTransferCurve()
{
    // path("on") gives "gate/on" or "dyn/on"; without it the curve is left as drawn.
    auto* on = locateParam (path ("on"));
    if (on == nullptr)
        return;
    // Only a value of exactly 1 gives the lit colour; any other value gives the off colour.
    transfer.setCurveColour (juce::Colour (on->getValue() == 1 ? ChannelPageLook::lit : ChannelPageLook::off));
    // A curveKind of 0 draws the gate curve, and any other value draws the compressor curve.
    if (layout.curveKind == 0)
        transfer.setGateCurve (boundStrip());
    else
        transfer.setCompCurve (boundStrip());
    transfer.repaint();
}

void ChannelDynamics::redrawKeyCurve()
{
    auto* on = locateParam (path ("filter/on"));
    auto* type = locateParam (path ("filter/type"));
    auto* frequency = locateParam (path ("filter/f"));
    // All three parameters must resolve; if any is missing, the key curve keeps its last drawing.
    if (on == nullptr || type == nullptr || frequency == nullptr)
        return;
    const auto colour = juce::Colour (on->getValue() == 1 ? ChannelPageLook::lit : ChannelPageLook::off);
    keyCurve.setLineColour (colour);
    // The fill uses the line's colour at alpha 0x80, about half opacity.
    keyCurve.setFillColour (colour.withAlpha ((juce::uint8) 0x80));
    // The frequency is passed as a float and the filter type as its integer value.
    keyCurve.setFilter (frequency->toFloat(), type->getValue());
}

void ChannelDynamics::showTiming()
{
    auto* automatic = locateParam (path (layout.autoTime));
    // autoTime is true only when the switch exists and reads 1; a missing switch leaves the timing
    // rows shown.
    autoTime = automatic != nullptr && automatic->getValue() == 1;
    // For the dynamics page these are 14 ids: the faders, texts, scales and captions, plus the
    // "env" radio and the "envelope" curve.
    for (const char* id : layout.timingRows)
        setRowShown (id, ! autoTime);
}

void ChannelDynamics::moveConsoleScreen()
{
    auto* stat = console().stat;
    auto* page = stat->pages[ScreenChan];
    // The page value is written before the screen value, and both are written before anything is
    // sent.
    page->setValue (layout.consolePage); // clamped to the console's pages
    stat->screen->setValue (channelScreen);
    // The selection index, the page and the screen are sent in that order, each at once.
    actions().sendNodeNow (*console().selidx);
    actions().sendNodeNow (*page);
    actions().sendNodeNow (*stat->screen);
    // Recording the strip lets followKeySolo skip resending while the console stays on this strip
    // and page.
    toldStrip = boundStrip();
}

void ChannelDynamics::followKeySolo()
{
    auto* stat = console().stat;
    // A key solo that is off or missing clears toldStrip, so turning it on later moves the screen
    // again, even for the same strip.
    if (stat == nullptr || stat->keysolo == nullptr || stat->keysolo->getValue() == 0)
    {
        toldStrip = -1;
        return;
    }
    // A rebind for the strip the console was already turned to (a rename, a reconnect, the
    // console's own selection coming back) sends nothing: only a new strip, or a console that
    // has left this page, is told again.
    const bool onThisPage = stat->pages[ScreenChan]->getValue() == layout.consolePage && stat->screen->getValue() == channelScreen;
    // For example, with toldStrip 5, bound strip 5 and the console on this page, nothing is sent;
    // if the console has moved to another page, the screen is turned back.
    if (toldStrip == boundStrip() && onThisPage)
        return;
    moveConsoleScreen();
}

void ChannelDynamics::keySoloClicked()
{
    // The button only shows the key solo: the click is the one place it toggles.
    auto* keysolo = console().stat->keysolo;
    // The screen is moved whether the toggle turned the key solo on or off, and the key solo's new
    // value is sent last.
    keysolo->toggle();
    moveConsoleScreen();
    actions().sendNodeNow (*keysolo);
}

std::unique_ptr<ChannelPage> makeChannelGate (const ChannelPageContext& context)
{
    // The layout is held by reference, so it must outlive the page; the specs are namespace-scope
    // globals that do.
    return std::make_unique<ChannelDynamics> (context, gatePageSpec);
}

std::unique_ptr<ChannelPage> makeChannelComp (const ChannelPageContext& context)
{
    return std::make_unique<ChannelDynamics> (context, compPageSpec);
}
