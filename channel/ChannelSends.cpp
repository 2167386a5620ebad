/*
 * Runs the Sends tab. Each SendsGrid is built from one SendsLayout table: it makes a name plate
 * per destination, styles its pan bars, and gathers every parameter that changes its layout into
 * one watch that re-runs arrange. Those parameters are the destination links and each send's tap
 * type and pan following. ChannelSends holds the bus grid and the matrix grid at the same place,
 * and on each bind gives the strip's target to at most one of them and an empty target to the
 * other. Meter callbacks feed the header and the shown grid's level faders, and change records
 * reach only the shown grid, after the page's own update.
 */
#include "channel/ChannelSends.h"

#include "channel/ChannelPageLook.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "controls/strips/ChannelInputfield.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"

#include <string>

namespace
{
// Meter bank indexed by strip. feedLevels reads each destination strip's level from it, and the
// page subscribes to it next to the header's bank.
constexpr int stripLevelsBank = 0;
constexpr int groupTap = 5; // "GRP": the send follows the subgroup, it has no level of its own
// Strips 0-47 are inputs: bind shows the bus grid for them, and the global tap mode loops over
// exactly these.
constexpr int inputStrips = 48;

// Row ids are a name plus a number, as the tables build them: id ("level", 3) gives "level3".
std::string id (const char* name, int number) { return name + std::to_string (number); }
} // namespace

SendsGrid::SendsGrid (const PageContext& context, const SendsLayout& sendsLayout)
    : TablePage (context, sendsLayout.rows), layout (sendsLayout)
{
    // The grid ignores clicks on its own empty area but still passes them on to its controls.
    setInterceptsMouseClicks (false, true);
    ChannelPageLook::styleBoxes (*this);
    std::vector<ParamLocator> structure;
    for (int k = 0; k < layout.sends; ++k)
    {
        const int destination = layout.firstDestination + k;
        names[(size_t) k] = std::make_unique<NameField> (context.console, destination, false, false);
        auto& name = *names[(size_t) k];
        name.clickable = false;
        placeComponent (id ("name", k), name);
        // A destination's name and colour redraw its plate; nothing else of the grid moves.
        if (auto* strip = context.console.strips[destination]; strip != nullptr && strip->config != nullptr)
            watch ({ ParamLocator (strip->config) }, [this, k, destination] { names[(size_t) k]->setChannel (destination); });
        // Linking or unlinking a destination pair changes which pan rows show and where the on
        // switches sit.
        if (auto* strip = context.console.strips[destination]; strip != nullptr && strip->link != nullptr)
            structure.emplace_back (strip->link);

        // The tap radio hands its choice to chooseTap rather than writing the send itself, so the
        // sends link can widen it to every input.
        if (auto* taps = get<rButton> (id ("tap", k)))
            taps->setChoiceHandler ([this, k] (int tap) { chooseTap (k, tap); });
        for (const char* name : { "type", "panFollow" })
            structure.emplace_back ("mix/" + juce::String (k + 1).paddedLeft ('0', 2).toStdString() + "/" + name);
    }
    for (int m = 0; m < layout.sends / 2; ++m)
        for (const char* pan : { "pan", "follow" })
            if (auto* fader = get<xFader> (id (pan, m)))
                ChannelPageLook::makePanBar (*fader, ChannelPageLook::frame);
    watch (std::move (structure), [this] { arrange(); });
    if (auto* prefs = context.console.guiprefs; prefs != nullptr && prefs->sendslink != nullptr)
        watch ({ ParamLocator (prefs->sendslink) }, [this] { showSendsLinkWords(); });
}

Cparam* SendsGrid::sendParam (int send, const char* name) const
{
    // 32 bytes hold the longest path built, "mix/16/panFollow" (16 characters plus the
    // terminator).
    char path[32];
    std::snprintf (path, sizeof (path), "mix/%02d/%s", send + 1, name);
    return locateParam (path);
}

bool SendsGrid::destinationLinked (int send) const
{
    auto* strip = console().strips[layout.firstDestination + send];
    // Read on the destination strip, not the bound one: on the bus grid, send 3 looks at strip 48
    // + 3 = 51.
    return strip != nullptr && strip->link != nullptr && strip->link->getValue() != 0;
}

void SendsGrid::arrange()
{
    const bool bound = getTarget().node != nullptr;
    for (int k = 0; k < layout.sends; ++k)
    {
        auto* tap = tapOf (k);
        // tapOf reads the even send's type, so both sends of a pair switch to the group case
        // together.
        const bool toGroup = tap != nullptr && tap->getValue() == groupTap;
        setRowShown (id ("level", k), ! toGroup);
        setRowShown (id ("levelText", k), ! toGroup);
        // The on switch takes the group place first, then the linked place moved towards its
        // partner, else its table bounds. A linked pair tapped at the subgroup therefore still
        // gets the group place.
        if (toGroup)
            moveRowTo (id ("on", k), id ("onGroup", k));
        else if (destinationLinked (k))
            moveRowTo (id ("on", k), id ("onLinked", k));
        else
            restoreRowBounds (id ("on", k));
        setRowShown (id ("name", k), bound);
    }
    for (int m = 0; m < layout.sends / 2; ++m)
    {
        // Pair m covers sends 2m and 2m+1. For pair 1 that is sends 2 and 3, and its pan, link and
        // tap are all read from send 2.
        const int u = 2 * m;
        auto* tap = tapOf (u);
        const bool panned = destinationLinked (u) && ! (tap != nullptr && tap->getValue() == groupTap);
        auto* follow = sendParam (u, "panFollow");
        const bool following = follow != nullptr && follow->getValue() != 0;
        // While panned, exactly one of the pair's own pan and the channel-pan follower shows;
        // otherwise both hide.
        setRowShown (id ("pan", m), panned && ! following);
        setRowShown (id ("follow", m), panned && following);
        setRowShown (id ("lrPan", m), panned);
        setRowShown (id ("on", u + 1), ! panned);
        if (auto* fader = get<xFader> (id ("follow", m)))
            fader->setEnabled (false);
    }
    // Repaint so paintOverChildren redraws the link marks after a link change.
    repaint();
}

void SendsGrid::showSendsLinkWords()
{
    // Only the bus grid has the link switch and its words.
    if (! hasRow ("sendsLink"))
        return;
    auto* link = console().guiprefs != nullptr ? console().guiprefs->sendslink : nullptr;
    // Only the value 1 counts as on; any other value shows the "selected Channel" words.
    const bool all = link != nullptr && link->getValue() == 1;
    setRowShown ("all", all);
    setRowShown ("allChannels", all);
    setRowShown ("selected", ! all);
    setRowShown ("selectedChannel", ! all);
}

void SendsGrid::chooseTap (int send, int tap)
{
    auto* type = tapOf (send);
    if (type == nullptr)
        return;
    auto* link = console().guiprefs != nullptr ? console().guiprefs->sendslink : nullptr;
    // The sends link reaches only the inputs' sends (its switch is not on the matrix grid): a
    // bus or main strip's click sets its own send.
    if (link == nullptr || link->getValue() != 1 || layout.sends != SendsGrid::maxSends)
    {
        type->setValue (tap);
        return;
    }
    // The tap lives on the pair's even send: clicking send 7 writes send 6 on every input.
    const int pairSend = send & ~1;
    auto applyToAll = [&root = console(), pairSend, tap]
    {
        for (int s = 0; s < inputStrips; ++s)
            if (auto* strip = root.strips[s]; strip != nullptr && strip->mix != nullptr && pairSend < strip->mix->sendCount)
                if (auto* t = strip->mix->sends[pairSend]->type)
                    t->setValue (tap);
    };
    auto* confirm = console().prefs != nullptr ? console().prefs->confirm_general : nullptr;
    // Without the confirmation preference, or with it at 0, the change applies at once.
    if (confirm == nullptr || confirm->getValue() == 0)
    {
        applyToAll();
        return;
    }
    ask ({ "Global send taps mode!", "Apply changes to all channels?", { "Ok", "Cancel" } }, [applyToAll] (int answer)
    {
        // Only "Ok", answer 0, applies the change; Cancel leaves every input's tap as it was.
        if (answer == 0)
            applyToAll();
    });
}

void SendsGrid::feedLevels()
{
    for (int k = 0; k < layout.sends; ++k)
        if (auto* fader = get<mFader> (id ("level", k)))
            fader->setLevel (meterWords().level (stripLevelsBank, layout.firstDestination + k), 0);
}

void SendsGrid::paintOverChildren (juce::Graphics& g)
{
    // A linked pair of matrices carries the link picture over its names.
    if (layout.sends == SendsGrid::maxSends || getTarget().node == nullptr)
        return;
    const auto picture = getBuiltinImage (ImageNames::linkSymbolLeft);
    for (int m = 0; m < layout.sends / 2; ++m)
        if (destinationLinked (2 * m))
            g.drawImage (picture, rowBounds (id ("linkMark", m)).toFloat(), juce::RectanglePlacement::centred);
}

ChannelSends::ChannelSends (const ChannelPageContext& context)
    : ChannelPage (context, sendsPageRows()), busGrid (context, busSendsLayout), matrixGrid (context, matrixSendsLayout)
{
    setBackground (ChannelPageLook::background);
    placeComponent ("busGrid", busGrid);
    placeComponent ("matrixGrid", matrixGrid);
    // Neither grid shows before a strip is bound.
    setRowShown ("busGrid", false);
    setRowShown ("matrixGrid", false);
    for (auto* grid : { &busGrid, &matrixGrid })
        grid->deliveredThrough (*this); // what it binds and watches counts as the page's
    watchesChanged();
    auto& header = addPageHeader();
    // Both meter banks wake this callback. The header takes its meters, and only the shown grid's
    // faders are fed.
    onMeters ({ ChannelInputfield::meterBank, stripLevelsBank }, [this, &header]
    {
        header.feedMeters (meterWords());
        if (auto* grid = shownGrid())
            grid->feedLevels();
    });
}

SendsGrid* ChannelSends::shownGrid() noexcept
{
    // The bus grid is checked first. On a matrix, or with no target, neither grid is visible and
    // the result is null.
    if (busGrid.isVisible())
        return &busGrid;
    return matrixGrid.isVisible() ? &matrixGrid : nullptr;
}

void ChannelSends::bind (int strip)
{
    // The base bind comes first, so getTarget already holds the new strip.
    ChannelPage::bind (strip);
    const auto target = getTarget();
    const bool inputs = target.node != nullptr && strip < inputStrips;
    // Strips 64-69 (the matrices) and an unbound page leave both flags false: strip 66 gives both
    // grids an empty target and hides the page.
    const bool buses = target.node != nullptr && ((strip >= 48 && strip < 64) || strip == 70 || strip == 71);
    // The grid not shown binds to nothing: none of its controls keeps another strip's send.
    busGrid.setTarget (inputs ? target : PageTarget {});
    matrixGrid.setTarget (buses ? target : PageTarget {});
    setRowShown ("busGrid", inputs);
    setRowShown ("matrixGrid", buses);
    setVisible (inputs || buses);
    // Every level fader of both grids is reset on each bind, whether its grid is shown or not.
    for (auto* grid : { &busGrid, &matrixGrid })
        for (int k = 0; k < grid->getLayout().sends; ++k)
            if (auto* fader = grid->get<mFader> (id ("level", k)))
                fader->resetLevels();
}

bool ChannelSends::watchedNodes (std::vector<const void*>& nodes) const
{
    // The && chain stops at the first false: if the page's own call returns false, neither grid is
    // asked.
    return ChannelPage::watchedNodes (nodes) && busGrid.watchedNodes (nodes) && matrixGrid.watchedNodes (nodes);
}

void ChannelSends::update (const ChangeRecord& record)
{
    ChannelPage::update (record);
    // Only the shown grid gets the record; the hidden one, bound to nothing, is skipped.
    if (auto* grid = shownGrid())
        grid->update (record);
}

std::unique_ptr<ChannelPage> makeChannelSends (const ChannelPageContext& context)
{
    return std::make_unique<ChannelSends> (context);
}
