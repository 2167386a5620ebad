/*
 * Builds the SD-card recorder page from the cardRows table, in a full and a compact layout chosen
 * by /-guiprefs/reccompact. The constructor sets up the session and marker tables, the timeline
 * slider and the key handlers. It then registers watch reactions, so changes on the console
 * refresh the lists, the position, the play state and the format text. Every command goes through
 * card(), which may give no recorder, and in that case the command does nothing. sessionRow and
 * markerRow turn the console's 1-based positions into table rows, and movedMarker remembers a
 * marker the seek keys moved off its time. Ticks reach the page through update() and drive the
 * held keys, scrubbing and the activity light.
 */
#include "meters/KvliveControl.h"

#include "controls/buttons/rButton.h"
#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/RecorderImageNames.h"
#include "controls/look/Palette.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "link/CardRecorder.h"
#include "meters/RecorderLook.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalRecorderNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"

#include <utility>

namespace
{
namespace N = RecorderImageNames;
using K = ControlKind;

constexpr juce::uint32 titleColour = 0xfffffaf8;
constexpr juce::uint32 displayFrameColour = 0xff212121;
constexpr juce::uint32 blue = Palette::accent;
constexpr int listSize = Curechelper::listSize;

const char* const playbackItems[] = { "SD-Card", "USB-Interface" };
const char* const routingItems[] = { "Recording", "Playback", "Automatic" };
const char* const cardItems[] = { "SD-1", "SD-2" };
const char* const trackItems[] = { "32-Channel", "16-Channel", "8-Channel" };
const char* const usbItems[] = { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out", "8in / 8out", "2in / 2out" };

constexpr RowLook title() { return { .colour = titleColour, .fontSize = 15.0f, .bold = true }; }
constexpr RowLook keyCaption { .fontSize = 12.0f, .justification = juce::Justification::centred };
constexpr RowLook radioLook (std::span<const char* const> items) { return { .items = items, .spacing = 20, .vertical = true }; }

/** A row that sits at the same place in both layouts. */
ControlRow inBoth (ControlRow row)
{
    row.look.compact = row.bounds;
    return row;
}

/** The transport keys in their order (stop, play/pause, previous marker, next marker, record,
    add marker) in each layout. */
const char* const fullKeys[] = { "stop", "play", "previous", "next", "record", "addMarker" };
// Entry i here matches entry i of fullKeys, and the constructor gives both the same action.
const char* const compactKeys[] = { "smallStop", "smallPlay", "smallPrevious", "smallNext", "smallRecord", "smallAddMarker" };

// clang-format off
const ControlRow cardRows[] = {
    // kind          id               text               bounds                  parameter                   look
    inBoth ({ K::radio,      "playback",      nullptr,           { 380, 284, 200, 40 },  "/-prefs/card/URECplayb",   radioLook (playbackItems) }),
    inBoth ({ K::radio,      "routing",       nullptr,           { 380, 364, 200, 60 },  "/-prefs/card/URECrout",    radioLook (routingItems) }),
    inBoth ({ K::radio,      "cardSelect",    nullptr,           { 720, 284, 160, 40 },  "/-prefs/card/URECsdsel",   radioLook (cardItems) }),
    inBoth ({ K::radio,      "tracks",        nullptr,           { 720, 364, 160, 60 },  "/-prefs/card/URECtracks",  radioLook (trackItems) }),
    inBoth ({ K::combo,      "usbConfig",     nullptr,           { 540, 364, 136, 24 },  "/-prefs/card/USBmode",     { .items = usbItems } }),
    inBoth ({ K::pictureSwitch, "compact",    nullptr,           { 320, 84, 36, 36 },    "/-guiprefs/reccompact",    { .picture = N::compact, .picture2 = "rec_compact_on" } }),
    { K::readout,    "elapsed",       nullptr,           { 372, 115, 84, 19 },   "/-stat/urec/etime",        { .compact = { 12, 174, 84, 19 } } },
    { K::readout,    "remaining",     nullptr,           { 780, 115, 84, 19 },   "/-stat/urec/rtime",        { .compact = { 280, 174, 84, 19 } } },
    inBoth ({ K::panel,      "markerPanel",   nullptr,           { 211, 210, 154, 124 }, {}, { .colour = 0xff2f2f2f } }),
    inBoth ({ K::caption,    "sessions",      "Sessions",        { 12, 8, 200, 20 },     {}, title() }),
    inBoth ({ K::caption,    "markers",       "Markers",         { 12, 210, 160, 20 },   {}, title() }),
    inBoth ({ K::caption,    "editMarker",    "Edit Marker",     { 222, 210, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "playbackTitle", "Playback",        { 380, 260, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "routingTitle",  "Channel Routing", { 380, 340, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "cardsTitle",    "SD-Cards",        { 540, 260, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "usbTitle",      "USB-Interface",   { 540, 340, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "selectTitle",   "Select SD-Card",  { 720, 260, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "recordingTitle", "SD-Recording",   { 720, 340, 160, 20 },  {}, title() }),
    inBoth ({ K::caption,    "deleteSessionCaption", "Delete",   { 316, 63, 42, 16 },    {}, keyCaption }),
    inBoth ({ K::caption,    "deleteMarkerCaption", "Delete",    { 316, 265, 42, 16 },   {}, keyCaption }),
    inBoth ({ K::caption,    "saveCaption",   "Save",            { 316, 317, 42, 16 },   {}, keyCaption }),
    inBoth ({ K::caption,    "moveBackCaption", "Move",          { 217, 265, 42, 16 },   {}, keyCaption }),
    inBoth ({ K::caption,    "moveForwardCaption", "Move",       { 268, 265, 42, 16 },   {}, keyCaption }),
    inBoth ({ K::caption,    "prelistenCaption", "Prelisten",    { 222, 317, 84, 16 },   {}, keyCaption }),
    // The transport of the full layout (hidden in the compact one) and of the compact layout.
    { K::pictureButton, "stop",       nullptr,           { 394, 202, 40, 40 },   {}, { .picture = N::cardStop, .picture2 = "card_stop_on" } },
    { K::pictureButton, "play",       nullptr,           { 474, 202, 40, 40 },   {}, { .picture = N::cardPlay, .picture2 = "card_play_on" } },
    { K::pictureButton, "previous",   nullptr,           { 554, 202, 40, 40 },   {}, { .picture = N::cardPrevious, .picture2 = "card_previous_on" } },
    { K::pictureButton, "next",       nullptr,           { 634, 202, 40, 40 },   {}, { .picture = N::cardNext, .picture2 = "card_next_on" } },
    { K::pictureButton, "record",     nullptr,           { 714, 202, 40, 40 },   {}, { .picture = N::cardRecord, .picture2 = "card_record_on" } },
    { K::pictureButton, "addMarker",  nullptr,           { 794, 202, 40, 40 },   {}, { .picture = N::cardAddMarker, .picture2 = "card_addmarker_on" } },
    inBoth ({ K::pictureButton, "smallStop",      nullptr, { 104, 178, 20, 20 }, {}, { .picture = N::smallStop, .picture2 = "rec_s_stop_on" } }),
    inBoth ({ K::pictureButton, "smallPlay",      nullptr, { 132, 178, 20, 20 }, {}, { .picture = N::smallPlay, .picture2 = "rec_s_play_on" } }),
    inBoth ({ K::pictureButton, "smallPrevious",  nullptr, { 160, 178, 20, 20 }, {}, { .picture = N::smallPrevious, .picture2 = "rec_s_previous_on" } }),
    inBoth ({ K::pictureButton, "smallNext",      nullptr, { 188, 178, 20, 20 }, {}, { .picture = N::smallNext, .picture2 = "rec_s_next_on" } }),
    inBoth ({ K::pictureButton, "smallRecord",    nullptr, { 216, 178, 20, 20 }, {}, { .picture = N::smallRecord, .picture2 = "rec_s_record_on" } }),
    inBoth ({ K::pictureButton, "smallAddMarker", nullptr, { 244, 178, 20, 20 }, {}, { .picture = N::smallAddMarker, .picture2 = "rec_s_addmarker_on" } }),
    inBoth ({ K::pictureButton, "deleteSession",  nullptr, { 320, 28, 36, 36 },  {}, { .picture = N::deleteKey, .picture2 = "card_delete_on" } }),
    inBoth ({ K::pictureButton, "deleteMarker",   nullptr, { 320, 230, 36, 36 }, {}, { .picture = N::deleteKey, .picture2 = "card_delete_on" } }),
    inBoth ({ K::pictureButton, "saveMarker",     nullptr, { 320, 282, 36, 36 }, {}, { .picture = N::saveKey, .picture2 = "card_save_on" } }),
    // "Move" seeks while it is held; "Prelisten" plays while it is held.
    inBoth ({ K::holdKey,       "seekBack",       nullptr, { 222, 232, 32, 32 }, {}, { .picture = N::seekBack, .picture2 = "card_seekback_on" } }),
    inBoth ({ K::holdKey,       "seekForward",    nullptr, { 272, 232, 32, 32 }, {}, { .picture = N::seekForward, .picture2 = "card_seekforward_on" } }),
    inBoth ({ K::holdKey,       "prelisten",      nullptr, { 247, 284, 32, 32 }, {}, { .picture = N::prelisten, .picture2 = "card_prelisten_on" } }),
    inBoth ({ K::textButton,    "format",         "Format", { 790, 290, 60, 20 }, {}, { .colour = Palette::accent } }),
    // The page's own lists and timeline, shorter (the lists) or elsewhere (the timeline) in the compact layout.
    { K::component,  "sessionList",   nullptr,           { 12, 28, 300, 172 },   {}, { .compact = { 12, 28, 300, 118 } } },
    { K::component,  "markerList",    nullptr,           { 12, 230, 188, 200 },  {}, { .compact = { 12, 230, 188, 100 } } },
    { K::component,  "timeline",      nullptr,           { 376, 136, 480, 19 },  {}, { .compact = { 12, 160, 348, 12 } } },
    // The compact layout's rule over the timeline; the full layout's display: its face and frame,
    // the battery, the clock between two bars, the session under it (its span marked while a
    // recorder runs it over both cards), the rules above and below the transport, and each card's
    // lamp and state under "SD-Cards".
    { K::panel,      "compactRule",   nullptr,           {},                     {}, { .colour = Palette::panel, .compact = { 7, 150, 358, 5 } } },
    { K::panel,      "display",       nullptr,           { 376, 13, 482, 98 },   {}, { .colour = Palette::panel } },
    { K::frame,      "displayFrame",  nullptr,           { 373, 10, 488, 104 },  {}, { .number = 3, .colour = displayFrameColour } },
    { K::panel,      "upperRule",     nullptr,           { 370, 188, 494, 5 },   {}, { .colour = Palette::panel } },
    { K::panel,      "lowerRule",     nullptr,           { 370, 250, 494, 5 },   {}, { .colour = Palette::panel } },
    { K::picture,    "batteryGood",   nullptr,           { 380, 16, 36, 18 },    {}, { .picture = N::batteryGood } },
    { K::picture,    "batteryLow",    nullptr,           { 380, 16, 36, 18 },    {}, { .picture = N::batteryLow } },
    { K::panel,      "clockLeft",     nullptr,           { 550, 30, 1, 60 },     {}, { .colour = titleColour } },
    { K::panel,      "clockRight",    nullptr,           { 752, 30, 1, 60 },     {}, { .colour = titleColour } },
    { K::panel,      "spanMark",      nullptr,           { 566, 44, 170, 16 },   {}, { .colour = blue } },
    { K::caption,    "session",       nullptr,           { 570, 36, 200, 30 },   {}, { .colour = titleColour, .fontSize = 15.0f, .bold = true, .ellipsis = true } },
    { K::caption,    "sessionName",   nullptr,           { 570, 53, 180, 30 },   {}, { .colour = RecorderLook::text, .ellipsis = true } },
    { K::caption,    "sessionFormat", nullptr,           { 570, 70, 180, 30 },   {}, { .colour = RecorderLook::text, .ellipsis = true } },
    { K::caption,    "sessionLength", nullptr,           { 570, 86, 180, 30 },   {}, { .colour = RecorderLook::text, .ellipsis = true } },
    { K::picture,    "card1Ready",    nullptr,           { 540, 286, 14, 14 },   {}, { .picture = N::lampReady } },
    { K::picture,    "card1Fault",    nullptr,           { 540, 286, 14, 14 },   {}, { .picture = N::lampFault } },
    { K::caption,    "card1State",    nullptr,           { 560, 284, 200, 20 },  {}, { .colour = RecorderLook::text, .ellipsis = true } },
    { K::picture,    "card2Ready",    nullptr,           { 540, 306, 14, 14 },   {}, { .picture = N::lampReady } },
    { K::picture,    "card2Fault",    nullptr,           { 540, 306, 14, 14 },   {}, { .picture = N::lampFault } },
    { K::caption,    "card2State",    nullptr,           { 560, 304, 200, 20 },  {}, { .colour = RecorderLook::text, .ellipsis = true } },
    // Where the page paints what follows the data: the clock's digits, the session's span along
    // the timeline, the markers' ticks under it, the state and its activity light.
    { K::place,      "clock",         nullptr,           { 570, 18, 170, 26 } },
    { K::place,      "spanLine",      nullptr,           { 376, 134, 478, 28 } },
    { K::place,      "markerTicks",   nullptr,           { 377, 158, 478, 24 } },
    { K::place,      "state",         nullptr,           { 772, 28, 80, 20 } },
    { K::place,      "activity",      nullptr,           { 852, 32, 6, 6 } },
};
// clang-format on


/** Milliseconds as hours (of a hundred), minutes, seconds and hundredths. */
struct TimeFields
{
    int hours, minutes, seconds, hundredths;
};
TimeFields fieldsOf (int ms)
{
    // Negative times are clamped, so they read as all zeros.
    ms = std::max (0, ms);
    // Each field is kept in its range, and hours wrap at 100. For example, 3,723,450 ms gives 1 h,
    // 2 min, 3 s and 45 hundredths.
    return { (ms / 3600000) % 100, (ms / 60000) % 60, (ms / 1000) % 60, (ms / 10) % 100 };
}

juce::String timeText (int ms, const char* format)
{
    const auto t = fieldsOf (ms);
    // The format must take four integers in this order: hours, minutes, seconds, hundredths.
    return juce::String::formatted (format, t.hours, t.minutes, t.seconds, t.hundredths);
}

juce::Image picture (const std::string& name) { return getBuiltinImage (name.c_str()); }

/** The channels a recording takes by the card's setting; the card's other settings record none
    this page names. */
int recordingChannels (int tracks)
{
    constexpr int channels[] = { 32, 16, 8 };
    // The setting is an index into 32, 16 and 8. For example, 1 gives 16, and any value outside
    // 0..2 gives 0.
    return tracks >= 0 && tracks < 3 ? channels[tracks] : 0;
}

juce::String formatText (int rate, int channels)
{
    // A rate of 0 reads as 48 kHz and any other value as 44.1 kHz. %2d pads the count, so 8
    // channels shows as " 8 Channels ".
    return juce::String::formatted (rate == 0 ? "48 kHz, %2d Channels " : "44.1 kHz, %2d Channels ", channels);
}
} // namespace

std::span<const ControlRow> kvliveControlRows() { return cardRows; }

KvliveControl::KvliveControl (const PageContext& context)
    : TablePage (context, cardRows)
{
    setOpaque (true);
    auto& urec = *context.console.urec;
    auto& stat = *context.console.stat;

    timeline.setSliderStyle (juce::Slider::LinearHorizontal);
    timeline.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    timeline.setPopupDisplayEnabled (false, false, nullptr);
    timeline.setSliderSnapsToMousePosition (true);
    timeline.setColour (juce::Slider::thumbColourId, juce::Colour (0xff212121));
    timeline.setColour (juce::Slider::trackColourId, juce::Colour (0xff212121));
    timeline.setColour (juce::Slider::backgroundColourId, juce::Colours::black);
    // The range stays 0..1 until showRemaining sets it to the session's length. A step of 1 keeps
    // positions in whole milliseconds.
    timeline.setRange (0.0, 1.0, 1.0);
    // The wheel obeys the preference of the tree whose position the timeline shows.
    timeline.preferenceNode = [etime = stat.urec->etime] { return etime; };
    timeline.addListener (this);
    placeComponent ("timeline", timeline);

    sessionTable.setName ("sessions");
    // Column ids 1 and 2 are the values that sessionCellText and markerCellText test. The widths
    // are fixed, so columns cannot be resized.
    sessionTable.getList().getHeader().addColumn ("No", 1, 36, 36, 36, juce::TableHeaderComponent::visible);
    sessionTable.getList().getHeader().addColumn ("Name", 2, 244, 244, 244, juce::TableHeaderComponent::visible);
    bindControl (sessionTable, urec.sessionmax);
    sessionTable.setCellTextFunction ([this] (int row, int column) { return sessionCellText (row, column); });
    sessionTable.setHighlightFunction ([this] { return sessionRow(); });
    sessionTable.setRowClickHandler ([this] (int row) { sessionClicked (row); });
    placeComponent ("sessionList", sessionTable);

    markerTable.setName ("markers");
    markerTable.getList().getHeader().addColumn ("No", 1, 44, 44, 44, juce::TableHeaderComponent::visible);
    markerTable.getList().getHeader().addColumn ("Time", 2, 124, 124, 124, juce::TableHeaderComponent::visible);
    bindControl (markerTable, urec.markermax);
    markerTable.setCellTextFunction ([this] (int row, int column) { return markerCellText (row, column); });
    markerTable.setHighlightFunction ([this] { return markerRow(); });
    markerTable.setRowClickHandler ([this] (int row) { markerClicked (row); });
    placeComponent ("markerList", markerTable);

    // The transport keys act as they are pressed; both layouts' keys do the same.
    for (int i = 0; i < 6; ++i)
        for (const char* id : { fullKeys[i], compactKeys[i] })
        {
            // Keys act on mouse down, not on release.
            get<iButton> (id)->setTriggeredOnMouseDown (true);
            onAction (id, [this, i] {
                // Indexes 0..4 are passed straight on as the transport command numbers. Index 5,
                // add marker, is not a transport command and goes to the recorder directly.
                if (i < 5)
                    transportAndShow (i);
                else if (auto recorder = card())
                    recorder->addMarker();
            });
        }
    buildMarkerKeys();
    buildSettings();

    // The digit strip is cut into frames across and the state strip into frames down.
    // paintTimeDigits and paintDisplay pick frames by index.
    for (int d = 0; d < N::digitFrames; ++d)
        digitFrames[d] = getImageFrame (getBuiltinImage (N::digits), N::digitFrames, d, FrameLayout::across);
    for (int s = 0; s < N::stateFrames; ++s)
        stateFrames[s] = getImageFrame (getBuiltinImage (N::states), N::stateFrames, s, FrameLayout::down);

    for (const char* id : { "elapsed", "remaining" })
        if (auto* box = get<xTextbox> (id))
            RecorderLook::styleTimeBox (*box);
    if (auto* elapsed = get<xTextbox> ("elapsed"))
        elapsed->setConversion ({ [] (const Cparam& p) { return timeText (p.getValue(), "%02d:%02d:%02d:%02d"); }, nullptr });
    if (auto* remaining = get<xTextbox> ("remaining"))
        remaining->setConversion ({ [] (const Cparam& p) { return timeText (p.getValue(), "-%d:%02d:%02d:%02d"); }, nullptr });

    // What the console's state changes on the page, as reactions.
    watch ({ ParamLocator (urec.sessionlen), ParamLocator (stat.urec->rtime) }, [this] { showRemaining(); });
    // The marker table refreshes here because markerRow compares each marker's time with the
    // elapsed time. The repaint redraws the clock digits and the marker ticks.
    watch ({ ParamLocator (stat.urec->etime) }, [this] {
        showPosition();
        markerTable.refresh();
        repaint();
    });
    watch ({ ParamLocator (urec.sessionpos), ParamLocator (urec.sessionmax), ParamLocator (urec.markerpos),
             ParamLocator (urec.markermax), ParamLocator (urec.sessionspan), ParamLocator (urec.sessionoffs),
             ParamLocator (urec.srate), ParamLocator (urec.tracks), ParamLocator (urec.batterystate) },
           [this] { refreshLists(); });
    // Every session name and marker time in the console's lists is watched, listSize of each.
    std::vector<ParamLocator> lists;
    for (int k = 0; k < listSize; ++k)
    {
        lists.emplace_back (urec.sessions[k]->name);
        lists.emplace_back (urec.markers[k]->time);
    }
    watch (std::move (lists), [this] { refreshLists(); });
    // A change to a card's state or information, or to the card selection, alters both the format
    // key's text and what the lists show.
    watch ({ ParamLocator (urec.sd1state), ParamLocator (urec.sd2state), ParamLocator (urec.sd1info),
             ParamLocator (urec.sd2info), "/-prefs/card/URECsdsel" },
           [this] {
               showFormatText();
               refreshLists();
           });
    watch ({ ParamLocator (stat.urec->state) }, [this] {
        if (state() == UrecPlay || state() == UrecRecord)
            movedMarker = -1; // the position leaves any marker
        showPlayState();
        repaint();
    });
    // A marker moved with the seek keys stays chosen until another is, or the list changes.
    watch ({ ParamLocator (urec.sessionpos), ParamLocator (urec.markermax) }, [this] { movedMarker = -1; });
    watch ({ ParamLocator (urec.markerpos) }, [this] {
        // Another marker located; a report that the position is on none leaves the moved one.
        if (const int pos = valueOr (console().urec->markerpos); pos != 0 && pos != movedMarker + 1)
            movedMarker = -1;
    });
    watch ({ "/-guiprefs/reccompact" }, [this] {
        // The compact switch changes the page's size, so the window sizes are reset before the
        // layout is rebuilt.
        actions().resetWindowSizes();
        resized();
        repaint();
    });

    // Brings the key texts, range, position and display rows in line with the console's state as
    // it is at construction.
    showFormatText();
    showRemaining();
    showPlayState();
    showDisplayRows();
    setSize (RecorderLook::pageWidth, RecorderLook::pageHeight);
}

KvliveControl::~KvliveControl()
{
    // Taken off here because the constructor added the page as the slider's listener.
    timeline.removeListener (this);
}

void KvliveControl::buildMarkerKeys()
{
    // A press moves the position 10 ms; held, it runs on 20 ms a tick from the seventh tick.
    onAction ("seekBack", [this] { moveChosenMarker (-10); });
    onAction ("seekForward", [this] { moveChosenMarker (10); });
    onHold ("seekBack", 6, [this] {
        if (auto recorder = card())
            recorder->seek (-20);
    });
    onHold ("seekForward", 6, [this] {
        if (auto recorder = card())
            recorder->seek (20);
    });
    // Prelisten acts on both press and release: it plays while held and then goes back where it
    // started.
    onAction ("prelisten", [this] { prelistenPressed (true); });
    onRelease ("prelisten", [this] { prelistenPressed (false); });

    onAction ("deleteSession", [this] { deleteSelectedSession(); });
    onAction ("deleteMarker", [this] { deleteSelectedMarker(); });
    onAction ("saveMarker", [this] { saveSelectedMarker(); });
}

void KvliveControl::buildSettings()
{
    auto& card = *console().prefs->card;
    // The card's settings are "/-" nodes: the queue never sends them, so the page does.
    if (auto* routing = get<rButton> ("routing"))
        routing->setClickCallback ([this, &card] (int) { actions().sendNodeNow (*card.URECrout); });
    if (auto* usb = get<xCombobox> ("usbConfig"))
    {
        RecorderLook::styleCombo (*usb);
        usb->onChange = [this, &card] { actions().sendNodeNow (*card.USBmode); };
    }
    // Which card plays, and which card records, may not change while the recorder uses one.
    struct Guarded
    {
        const char* id;
        Cparam* node;
        int busyFrom;
    };
    // The guard compares state numbers: any state at or above busyFrom refuses the change.
    // Playback card and card selection are refused from UrecPause on, and the track count only
    // from UrecRecord on.
    for (const auto& g : { Guarded { "playback", card.URECplayb, UrecPause }, Guarded { "cardSelect", card.URECsdsel, UrecPause },
                           Guarded { "tracks", card.URECtracks, UrecRecord } })
        if (auto* radio = get<rButton> (g.id))
            radio->setChoiceHandler ([this, node = g.node, busyFrom = g.busyFrom] (int index) {
                if (state() >= busyFrom)
                {
                    // The node keeps its value and is posted again.
                    refuseWhileBusy (*node);
                    return;
                }
                // The value is set in the tree first, so the direct send carries the new choice.
                node->setValue (index);
                actions().sendNodeNow (*node);
            });

    // Format acts on release, unlike the transport keys.
    getFormatButton().setTriggeredOnMouseDown (false);
    onAction ("format", [this] { format.start(); });
}

iButton& KvliveControl::fullKey (int i) { return *get<iButton> (fullKeys[i]); }
iButton& KvliveControl::compactKey (int i) { return *get<iButton> (compactKeys[i]); }
holdButton& KvliveControl::seekBackButton() { return *get<holdButton> ("seekBack"); }
holdButton& KvliveControl::seekForwardButton() { return *get<holdButton> ("seekForward"); }
holdButton& KvliveControl::prelistenButton() { return *get<holdButton> ("prelisten"); }
iButton& KvliveControl::deleteSessionButton() { return *get<iButton> ("deleteSession"); }
iButton& KvliveControl::deleteMarkerButton() { return *get<iButton> ("deleteMarker"); }
iButton& KvliveControl::saveMarkerButton() { return *get<iButton> ("saveMarker"); }
xButton& KvliveControl::getFormatButton() { return *get<xButton> ("format"); }

bool KvliveControl::isCompact() const
{
    return valueOr (console().guiprefs->reccompact) != 0;
}

int KvliveControl::state() const
{
    return valueOr (console().stat->urec->state);
}

bool KvliveControl::isFormatting() const
{
    return format.isRunning();
}

// ---- the transport ----------------------------------------------------------------------

void KvliveControl::transportAndShow (int command)
{
    // With no recorder nothing is sent, but the keys still show the current state.
    if (auto recorder = card(); recorder && recorder->transport (command).sampleRateRefused)
        showInfoBox ("Session sample rate does not", "match console sample rate...");
    showPlayState();
}

void KvliveControl::showPlayState()
{
    const int s = state();
    for (const bool full : { true, false })
    {
        auto& play = full ? fullKey (1) : compactKey (1);
        const char* name = full ? N::cardPlay : N::smallPlay;
        // While paused, the play key's lit picture is its paused picture; in other states it is
        // its lit picture.
        play.setImages (getBuiltinImage (name), picture (s == UrecPause ? N::paused (name) : N::lit (name)));
        // Play reads as pressed in pause and in play, and record only while recording.
        play.setToggleState (s == UrecPause || s == UrecPlay, juce::dontSendNotification);
        (full ? fullKey (4) : compactKey (4)).setToggleState (s == UrecRecord, juce::dontSendNotification);
    }
    // Lays the page out again after the key images change.
    resized();
}

// ---- sessions and markers ---------------------------------------------------------------

int KvliveControl::sessionRow() const
{
    const int count = std::min (valueOr (console().urec->sessionmax), listSize);
    const int pos = valueOr (console().urec->sessionpos);
    // Sessions are listed newest first. For example, with 5 sessions, position 5 is row 0 and
    // position 1 is row 4; a position of 0 or beyond the count gives -1, meaning no highlight.
    return count > 0 && pos >= 1 && pos <= count ? count - pos : -1;
}

int KvliveControl::markerRow() const
{
    // The console's marker position stays on its marker while the play position is there, or
    // while the user moves it off with the seek keys to store it elsewhere ("Move", "Save").
    auto& urec = *console().urec;
    const int count = std::min (valueOr (urec.markermax), listSize);
    // While playing, no marker is highlighted.
    if (state() == UrecPlay)
        return -1;
    const int pos = valueOr (urec.markerpos);
    // The console's marker is highlighted only while its stored time equals the elapsed time
    // exactly.
    if (pos >= 1 && pos <= count && valueOr (urec.markers[pos - 1]->time) == valueOr (console().stat->urec->etime))
        return pos - 1;
    // Otherwise a marker moved with the seek keys keeps the highlight while it is still in the
    // list. When nothing was moved, -1 passes through as no row.
    return movedMarker < count ? movedMarker : -1;
}

void KvliveControl::moveChosenMarker (int delta)
{
    // The row is taken before the seek, while the position still matches it, so the highlight
    // survives the time moving away.
    if (const int row = markerRow(); row >= 0)
        movedMarker = row;
    if (auto recorder = card())
        recorder->seek (delta);
}

juce::String KvliveControl::sessionCellText (int row, int column) const
{
    const int count = std::min (valueOr (console().urec->sessionmax), listSize);
    if (row < 0 || row >= count)
        return {};
    // This is the inverse of sessionRow: row 0 is the highest session number.
    const int session = count - row;
    if (column == 1)
        return juce::String (session);
    return juce::String (console().urec->sessions[session - 1]->name->textCopy());
}

juce::String KvliveControl::markerCellText (int row, int column) const
{
    const int count = std::min (valueOr (console().urec->markermax), listSize);
    if (row < 0 || row >= count)
        return {};
    // Markers are numbered from M1 in list order.
    if (column == 1)
        return "M" + juce::String (row + 1);
    const int time = valueOr (console().urec->markers[row]->time);
    // A time of 0 leaves the cell blank.
    return time == 0 ? juce::String() : timeText (time, "%02d:%02d:%02d:%02d");
}

void KvliveControl::sessionClicked (int row)
{
    const int count = std::min (valueOr (console().urec->sessionmax), listSize);
    // While playing or recording the highlight stays on the session in use.
    if (auto recorder = card(); recorder && row != sessionRow() && row >= 0 && row < count && state() <= UrecPause)
        recorder->selectSession (count - row);
    sessionTable.refresh();
}

void KvliveControl::markerClicked (int row)
{
    const int count = std::min (valueOr (console().urec->markermax), listSize);
    // A click does nothing while recording, or on the row already highlighted. Otherwise it
    // locates the 1-based marker.
    if (auto recorder = card(); recorder && row >= 0 && row < count && row != markerRow() && state() != UrecRecord)
        recorder->locateMarker (row + 1);
    markerTable.refresh();
    repaint();
}

void KvliveControl::refreshLists()
{
    sessionTable.refresh();
    markerTable.refresh();
    // Scrolls the highlighted rows into view, if there are any, after the lists change.
    if (const int row = sessionRow(); row >= 0)
        sessionTable.getList().scrollToEnsureRowIsOnscreen (row);
    if (const int row = markerRow(); row >= 0)
        markerTable.getList().scrollToEnsureRowIsOnscreen (row);
    repaint();
}

void KvliveControl::saveSelectedMarker()
{
    // markerRow is 0-based and the recorder counts markers from 1; with no row, 0 is passed.
    if (auto recorder = card())
        recorder->saveMarker (markerRow() + 1);
}

void KvliveControl::deleteSelectedMarker()
{
    const int n = markerRow() + 1;
    auto recorder = card();
    if (n < 1 || ! recorder || ! recorder->mayDeleteMarker (n))
        return;
    // With confirm_overwrite off, the marker is deleted without asking.
    if (valueOr (console().prefs->confirm_overwrite) == 0)
    {
        recorder->deleteMarker (n);
        return;
    }
    // The callback keeps its own copy of the number and the recorder, so the answer does not
    // depend on the selection when it comes.
    ask ({ "Delete selected Marker? ", "   M" + juce::String (n), { "Ok", "Cancel" } }, [n, recorder] (int button) {
        if (button == 0)
            recorder->deleteMarker (n);
    });
}

void KvliveControl::deleteSelectedSession()
{
    const int row = sessionRow();
    if (row < 0)
        return;
    // Deleting needs a stopped recorder; pause counts as in use.
    if (state() != UrecStop)
    {
        showInfoBox ("Session in use!", "Please stop recorder first.");
        return;
    }
    // Turns the row back into the 1-based session number, e.g. row 0 of 5 is session 5.
    const int n = std::min (valueOr (console().urec->sessionmax), listSize) - row;
    auto recorder = card();
    if (! recorder || ! recorder->mayDeleteSession (n))
        return;
    const juce::String name (console().urec->sessions[n - 1]->name->textCopy());
    ask ({ "Delete selected Session? ", name, { "Ok", "Cancel" } }, [n, recorder] (int button) {
        if (button == 0)
            recorder->deleteSession (n);
    });
}

void KvliveControl::prelistenPressed (bool down)
{
    const int s = state();
    // A press from stop or pause remembers the elapsed time and starts playing. Releasing while
    // playing pauses and puts the position back, so for example a press at 12,000 ms returns to
    // 12,000 ms on release.
    if (down && (s == UrecStop || s == UrecPause))
    {
        prelistenPosition = valueOr (console().stat->urec->etime);
        transportAndShow (CardPlayPause);
    }
    else if (! down && s == UrecPlay)
    {
        transportAndShow (CardPlayPause);
        if (auto recorder = card())
            recorder->setPosition (prelistenPosition);
    }
}

// ---- the timeline -----------------------------------------------------------------------

void KvliveControl::sliderValueChanged (juce::Slider*)
{
    // Dragged, the position goes out as the thumb moves, at the rate the console reports it.
    const int position = (int) timeline.getValue();
    // A mouse drag goes through the scrub. A change made without the mouse held, such as the wheel
    // or keys, is sent as one seek.
    if (seeking)
        scrub.moved (position);
    else if (auto recorder = card(); recorder && ! timeline.isMouseButtonDown())
        recorder->seekTo (position);
}

void KvliveControl::sliderDragStarted (juce::Slider*)
{
    // The slider wraps a wheel step in a drag too; only the mouse holds a thumb. A step is one
    // position, sent once as it moves.
    seeking = timeline.getThumbBeingDragged() >= 0;
}

void KvliveControl::sliderDragEnded (juce::Slider*)
{
    // Clears the flag and reads its old value in one step, so only a real drag sends the released
    // position.
    if (std::exchange (seeking, false))
        scrub.released ((int) timeline.getValue());
}

void KvliveControl::showPosition()
{
    // The console's position never moves the thumb under the user's mouse: the release sends
    // where the user put it.
    if (! seeking)
        timeline.setValue ((double) valueOr (console().stat->urec->etime), juce::dontSendNotification);
}

void KvliveControl::showRemaining()
{
    const int length = valueOr (console().urec->sessionlen);
    if (! seeking)
        timeline.setRange (0.0, (double) std::max (1, length), 1.0);
    showPosition();
    repaint();
}

// ---- the cards --------------------------------------------------------------------------

void KvliveControl::showFormatText()
{
    getFormatButton().setButtonText (format.buttonText());
    repaint();
}

void KvliveControl::refuseWhileBusy (Cparam& node)
{
    showInfoBox ("SD-Card in use!", "Please stop recorder first...");
    // The refused node is posted again with its value unchanged.
    node.repostValue();
}

// ---- the tick ---------------------------------------------------------------------------

void KvliveControl::update (const ChangeRecord& record)
{
    TablePage::update (record);
    // Only tick records drive the held keys, the scrub and the activity light. All other records
    // are handled by the table page alone.
    if (record.kind == ChangeTick)
        tick();
}

void KvliveControl::tick()
{
    tickHeldKeys();
    if (seeking)
        scrub.tick();
    const int before = activityPhase;
    activityPhase = 0;
    if (state() == UrecPlay || state() == UrecRecord)
    {
        // The counter steps 2, 4, 6, 8 and then wraps to 0, giving phases 0, 1, 2, 3, 0, one cycle
        // every five ticks. Outside play and record the phase stays 0 and the counter keeps its
        // place.
        activityCounter += 2;
        if (activityCounter > 8) activityCounter = 0;
        activityPhase = activityCounter > 6 ? 3 : activityCounter > 4 ? 2 : activityCounter > 2 ? 1 : 0;
    }
    // Only the light's own bounds are repainted, and only when its phase changed.
    if (activityPhase != before)
        repaint (rowBounds ("activity"));
}

// ---- layout and painting ----------------------------------------------------------------

void KvliveControl::resized()
{
    TablePage::resized();
    arrange();
}

void KvliveControl::arrange()
{
    const bool compact = isCompact();
    // The compact transport keys show only in the compact layout.
    setCompactLayout (compact);
    for (const char* id : compactKeys)
        setRowShown (id, compact);
}

void KvliveControl::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (RecorderLook::background));
    TablePage::paint (g);
    // The display is painted only in the full layout.
    if (! isCompact())
        paintDisplay (g);
}

void KvliveControl::showDisplayRows()
{
    auto& urec = *console().urec;
    // Battery state 1 shows the good picture and 2 the low one; any other value shows neither.
    paintWhile ("batteryGood", [&urec] { return valueOr (urec.batterystate) == 1; });
    paintWhile ("batteryLow", [&urec] { return valueOr (urec.batterystate) == 2; });
    // The span mark shows only for a session in progress that runs over both cards, that is, with
    // a span above 1 and the recorder not stopped.
    paintWhile ("spanMark", [this, &urec] { return showsSession() && state() != UrecStop && valueOr (urec.sessionspan) > 1; });
    for (const char* id : { "session", "sessionName", "sessionFormat" })
        paintWhile (id, [this] { return showsSession(); });
    // The length is hidden while recording, because the session is still being written.
    paintWhile ("sessionLength", [this] { return showsSession() && state() != UrecRecord; });
    setCaptionText ("session", [this] { return sessionHeaderText(); });
    setCaptionText ("sessionName", [this] { return sessionNameText(); });
    setCaptionText ("sessionFormat", [this] { return sessionFormatText(); });
    setCaptionText ("sessionLength", [this] { return sessionLengthText(); });
    // A lamp per card: none without a card, "ready" when it is, "fault" for anything else.
    for (int k = 0; k < 2; ++k)
    {
        auto* sdState = k == 0 ? urec.sd1state : urec.sd2state;
        auto* sdInfo = k == 0 ? urec.sd1info : urec.sd2info;
        const std::string card = "card" + std::to_string (k + 1);
        paintWhile (card + "Ready", [sdState] { return valueOr (sdState) == 1; });
        paintWhile (card + "Fault", [sdState] { return valueOr (sdState) > 1; });
        setCaptionText (card + "State", [sdInfo] { return juce::String (sdInfo->textCopy()); });
    }
}

bool KvliveControl::showsSession() const
{
    if (state() == UrecRecord)
        return true;
    auto& urec = *console().urec;
    // A selection of 0 means SD-1; any other value means SD-2.
    const int card = valueOr (console().prefs->card->URECsdsel) == 0 ? 0 : 1;
    // A session shows when the selected card reports a state above 0 and a session position is
    // set; while recording it always shows.
    return valueOr (card == 0 ? urec.sd1state : urec.sd2state) > 0 && valueOr (urec.sessionpos) > 0;
}

void KvliveControl::paintDisplay (juce::Graphics& g)
{
    auto& urec = *console().urec;
    paintTimeDigits (g);
    paintMarkerTicks (g);

    const int span = valueOr (urec.sessionspan);
    const int length = valueOr (urec.sessionlen);
    if (span > 0 && length > 1)
    {
        const auto line = rowBounds ("spanLine");
        const int offset = valueOr (urec.sessionoffs);
        // For span 2 the mark sits at the offset, otherwise at length minus offset. For example,
        // with a 478-pixel line, length 60,000 and offset 15,000, span 2 puts it 119 pixels in and
        // span 1 puts it 358 pixels in.
        const double r = span == 2 ? offset : length - offset;
        const int x = line.getX() + (int) (line.getWidth() * r / length);
        g.setColour (juce::Colour (blue));
        g.fillRect (x, line.getY(), 3, line.getHeight());
    }
    // The state is clamped into the strip's frames, so an unknown state shows the first or last
    // frame.
    const int s = juce::jlimit (0, N::stateFrames - 1, state());
    g.drawImageAt (stateFrames[s], rowBounds ("state").getX(), rowBounds ("state").getY());
    if (activityPhase > 0)
    {
        // The light is red while recording and blue otherwise. Its alpha is 0.55, 0.75 and 0.95
        // for phases 1 to 3.
        g.setColour (juce::Colour (s == UrecRecord ? 0xffff4242u : blue).withAlpha (0.35f + 0.2f * (float) activityPhase));
        g.fillEllipse (rowBounds ("activity").toFloat());
    }
}

juce::String KvliveControl::sessionHeaderText() const
{
    auto& urec = *console().urec;
    const int span = valueOr (urec.sessionspan);
    int card = valueOr (console().prefs->card->URECsdsel) == 0 ? 0 : 1;
    // Span 3 names the other card. For example, with SD-1 selected, the header reads "SD-2
    // Session: 4 (2/2)".
    if (span == 3)
        card = 1 - card;
    juce::String text = card == 0 ? "SD-1 " : "SD-2 ";
    text << "Session: ";
    if (const int pos = valueOr (urec.sessionpos); pos > 0)
        text << pos;
    if (span == 1)
        text << " (1/2)";
    else if (span == 2 || span == 3)
        text << " (2/2)";
    return text;
}

juce::String KvliveControl::sessionNameText() const
{
    // While recording, the name is replaced by a fixed text.
    if (state() == UrecRecord)
        return "Recording new Session";
    auto& urec = *console().urec;
    const int pos = valueOr (urec.sessionpos);
    return pos >= 1 && pos <= listSize ? juce::String (urec.sessions[pos - 1]->name->textCopy()) : juce::String();
}

juce::String KvliveControl::sessionFormatText() const
{
    auto& urec = *console().urec;
    // While recording, the text takes the console's clock rate and the card's track setting.
    // Otherwise it takes the session's own stored rate and track count.
    if (state() == UrecRecord)
        return formatText (valueOr (console().prefs->clockrate), recordingChannels (valueOr (console().prefs->card->URECtracks)));
    return formatText (valueOr (urec.srate), valueOr (urec.tracks));
}

juce::String KvliveControl::sessionLengthText() const
{
    const int length = valueOr (console().urec->sessionlen);
    if (length <= 0)
        return {};
    // Lengths of an hour or more show hours. For example, 3,725,000 ms gives "1h,  2m,  5s " and
    // 125,000 ms gives "2m,  5s ".
    const int seconds = length / 1000;
    return seconds >= 3600 ? juce::String::formatted ("%dh, %2dm, %2ds ", seconds / 3600, (seconds / 60) % 60, seconds % 60)
                           : juce::String::formatted ("%dm, %2ds ", seconds / 60, seconds % 60);
}

void KvliveControl::paintTimeDigits (juce::Graphics& g)
{
    // Four groups of two digits, 46 pixels apart, a separator after each but the last.
    const auto clock = rowBounds ("clock");
    const auto t = fieldsOf (valueOr (console().stat->urec->etime));
    const int groups[] = { t.hours, t.minutes, t.seconds, t.hundredths };
    const auto separator = getBuiltinImage (N::digitSeparator);
    for (int k = 0; k < 4; ++k)
    {
        // Within a group the tens digit sits at 0, the units at 16 and the separator at 32; the
        // next group starts at 46.
        const int x = clock.getX() + 46 * k;
        // Each field is below 100, so its tens and units always index digit frames 0..9.
        g.drawImageAt (digitFrames[groups[k] / 10], x, clock.getY());
        g.drawImageAt (digitFrames[groups[k] % 10], x + 16, clock.getY());
        if (k < 3)
            g.drawImageAt (separator, x + 32, clock.getY());
    }
}

void KvliveControl::paintMarkerTicks (juce::Graphics& g)
{
    auto& urec = *console().urec;
    const int count = std::min (valueOr (urec.markermax), listSize);
    const int length = valueOr (urec.sessionlen);
    if (count <= 0 || length < 1)
        return;
    const int selected = markerRow();
    // Each marker's tick at its time along the line, its number in a box under it.
    const auto line = rowBounds ("markerTicks");
    const int top = line.getY();
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    auto drawTick = [&] (int k, bool lit) {
        // The time is clamped to the session's length. For example, a 478-pixel line, length
        // 60,000 and time 30,000 puts the tick 239 pixels in.
        const int x = line.getX() + (int) (line.getWidth() * (double) juce::jlimit (0, length, valueOr (urec.markers[k]->time)) / length);
        const bool twoDigits = k + 1 >= 10;
        g.setColour (juce::Colour (lit ? blue : RecorderLook::text));
        g.fillRect (x, top, 1, 10);
        g.setColour (juce::Colour (lit ? blue : Palette::panel));
        // Numbers from 10 up get a box 17 pixels wide instead of 9, still centred on the tick.
        g.fillRect (twoDigits ? x - 8 : x - 4, top + 10, twoDigits ? 17 : 9, 14);
        g.setColour (juce::Colour (lit ? Palette::panel : RecorderLook::text));
        g.drawText (juce::String (k + 1), x - 14, top + 7, 29, 20, juce::Justification::centred);
    };
    // The selected marker is drawn again last in the lit colours, so it lies over its neighbours.
    for (int k = 0; k < count; ++k)
        drawTick (k, false);
    if (selected >= 0 && selected < count)
        drawTick (selected, true);
}
