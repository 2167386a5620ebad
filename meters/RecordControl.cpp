/*
 * Builds the recorder page from the usbRows table: a file list for the USB stick, a cassette deck
 * with keys, counters and a position bar, source and tap choices, record trims, two level meters
 * and turning reels. TablePage creates and places the rows' controls. The constructor then styles
 * them, wires the keys, and sets watches on the console's tape, mount and directory parameters so
 * the display follows them. The keys turn the current tape state into a new state and send it, and
 * clicks in the list select entries on the stick through the recselect action. While the window is
 * open, directory names are subscribed in chunks, and closing the window unsubscribes them. A
 * preference switches between the full and compact layouts.
 */
#include "meters/RecordControl.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/RecorderImageNames.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "link/RecorderTransport.h"
#include "link/SubscriptionTables.h"
#include "meters/RecorderLook.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalRecorderNodes.h"
#include "model/routing/RoutingTables.h"
#include "model/settings/Cstate.h"

namespace
{
namespace N = RecorderImageNames;
using K = ControlKind;

constexpr juce::uint32 blue = Palette::accent;
// The list never shows more than this many rows; getNumRows and the directory requests clamp the
// console's count to it, and entryName returns an empty name outside it.
constexpr int entryCount = 256;
/** The deck's grey panel: from this left edge, this wide, this far from the page's top and bottom. */
constexpr int deckPanelLeft = 388, deckPanelWidth = 478, deckPanelInset = 7;

// The combos take their items straight from these name tables, so an item's index is the value the
// parameter stores.
const std::span<const char* const> sourceItems { OutputSourceNames, outputSourceCount };
const std::span<const char* const> tapItems { TapShortNames, tapCount };

/** A key of the deck, of the full layout's small transport or of the compact layout's. */
constexpr RowLook deckKey { .picture = N::deckKey, .picture2 = "rec_deckkey_on" };
// Full-layout key looks carry no compact bounds, while compactKey puts its row at y 304 as a 20 by
// 20 key; the x values step by 23 from 114 to 206, then 239 and 262 for the track keys.
constexpr RowLook key (const char* picture, const char* lit) { return { .picture = picture, .picture2 = lit }; }
RowLook compactKey (const char* picture, const char* lit, int x)
{
    return { .picture = picture, .picture2 = lit, .compact = { x, 304, 20, 20 } };
}

// The deck's keys, the full layout's small keys and the compact layout's keys, in the order
// the page's accessors count them.
const char* const deckIds[] = { "deckStop", "deckPlay", "deckPause", "deckRewind", "deckForward", "deckRecord" };
// Index order matches pressSmallKey's cases: 0 stop, 1 play, 2 previous, 3 next.
const char* const smallIds[] = { "stop", "play", "previous", "next" };
// Index order matches pressCompactKey's switch and showCompactTransport's lit array.
const char* const compactIds[] = { "smallStop", "smallPlay", "smallRewind", "smallForward", "smallRecord", "smallPrevious", "smallNext" };
// Index 0 is the record meter and 1 the play meter, as meterStep feeds them.
const char* const meterIds[] = { "recordLevel", "playLevel" };

// The compact layout is the list with the position, the times and a row of small keys under
// it; the rest (the deck, the sources and taps, the levels) belongs to the full layout only, as
// does the record trim, which the compact window would cut off.
// clang-format off
const ControlRow usbRows[] = {
    // kind          id            text           bounds                   parameter                 look
    // The list's dark surround, and the deck: its face, the cassette with the file's name on its
    // label and the reels' window, the key strip with the record lamp, and what the counter at its
    // right shows ("Dropouts" while recording). The deck's grey panel runs down the page's height.
    { K::panel,      "listPanel",  nullptr,       { 10, 7, 360, 385 },     {},                       { .colour = Palette::panel, .compact = { 10, 7, 360, 272 } } },
    { K::panel,      "deckFace",   nullptr,       { 450, 52, 355, 295 },   {},                       { .number = 4, .colour = 0xff000000 } },
    { K::picture,    "cassette",   nullptr,       { 470, 60, 315, 191 },   {},                       { .picture = N::cassette } },
    { K::picture,    "keyStrip",   nullptr,       { 476, 260, 312, 13 },   {},                       { .picture = N::keyStrip } },
    { K::picture,    "recordLamp", nullptr,       { 774, 261, 12, 12 },    {},                       { .picture = N::recordLamp } },
    { K::place,      "reels",      nullptr,       { 536, 128, 184, 42 } },
    { K::caption,    "title",      nullptr,       { 506, 86, 244, 20 },    {},                       { .colour = Palette::panel, .fontSize = 16.0f, .bold = true, .italic = true, .ellipsis = true } },
    { K::caption,    "remainingCaption", nullptr, { 790, 34, 86, 20 },     {},                       { .colour = RecorderLook::text, .fontSize = 15.0f, .ellipsis = true } },
    { K::component,  "entries",    nullptr,       { 15, 12, 350, 375 },    {},                       { .compact = { 15, 12, 350, 262 } } },
    { K::combo,      "source1",    nullptr,       { 470, 370, 100, 24 },   "/outputs/rec/01/src",    { .items = sourceItems } },
    { K::combo,      "source2",    nullptr,       { 470, 400, 100, 24 },   "/outputs/rec/02/src",    { .items = sourceItems } },
    { K::combo,      "tap1",       nullptr,       { 580, 370, 100, 24 },   "/outputs/rec/01/pos",    { .items = tapItems } },
    { K::combo,      "tap2",       nullptr,       { 580, 400, 100, 24 },   "/outputs/rec/02/pos",    { .items = tapItems } },
    { K::fader,      "trimL",      nullptr,       { 690, 370, 100, 24 },   "/config/tape/gainL",     { .number = 1, .colour = blue } },
    { K::fader,      "trimR",      nullptr,       { 690, 400, 100, 24 },   "/config/tape/gainR",     { .number = 1, .colour = blue } },
    { K::valueText,  "trimLText",  nullptr,       { 790, 374, 62, 17 },    "/config/tape/gainL" },
    { K::valueText,  "trimRText",  nullptr,       { 790, 404, 62, 17 },    "/config/tape/gainR" },
    { K::textSwitch, "playFolder", "Play Folder", { 277, 402, 88, 26 },    "/config/tape/autoplay",  { .colour = blue } },
    { K::pictureSwitch, "autoplay", nullptr,      {},                      "/config/tape/autoplay",  { .picture = N::smallAutoplay, .picture2 = "rec_s_autoplay_on", .compact = { 290, 304, 20, 20 } } },
    { K::pictureSwitch, "compact", nullptr,       { 15, 396, 36, 36 },     "/-guiprefs/reccompact",  { .picture = N::compact, .picture2 = "rec_compact_on", .compact = { 15, 288, 36, 36 } } },
    // The position only shows (the page sets its range and value); the times are the console's.
    { K::fader,      "position",   nullptr,       { 470, 16, 315, 19 },    {},                       { .compact = { 60, 288, 305, 12 } } },
    { K::readout,    "elapsed",    nullptr,       { 400, 16, 68, 19 },     "/-stat/tape/etime",      { .compact = { 60, 304, 50, 20 } } },
    { K::readout,    "remaining",  nullptr,       { 787, 16, 68, 19 },     "/-stat/tape/rtime",      { .compact = { 315, 304, 50, 20 } } },
    { K::pictureButton, "stop",    nullptr,       { 70, 396, 36, 36 },     {},                       key (N::stop, "rec_stop_on") },
    { K::pictureButton, "play",    nullptr,       { 114, 396, 36, 36 },    {},                       key (N::play, "rec_play_on") },
    { K::pictureButton, "previous", nullptr,      { 170, 396, 36, 36 },    {},                       key (N::previous, "rec_previous_on") },
    { K::pictureButton, "next",    nullptr,       { 214, 396, 36, 36 },    {},                       key (N::next, "rec_next_on") },
    { K::pictureButton, "deckStop", nullptr,      { 470, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "deckPlay", nullptr,      { 523, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "deckPause", nullptr,     { 576, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "deckRewind", nullptr,    { 629, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "deckForward", nullptr,   { 682, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "deckRecord", nullptr,    { 735, 278, 53, 68 },    {},                       deckKey },
    { K::pictureButton, "smallStop", nullptr,     {},                      {},                       compactKey (N::smallStop, "rec_s_stop_on", 114) },
    { K::pictureButton, "smallPlay", nullptr,     {},                      {},                       compactKey (N::smallPlay, "rec_s_play_on", 137) },
    { K::pictureButton, "smallRewind", nullptr,   {},                      {},                       compactKey (N::smallRewind, "rec_s_rewind_on", 160) },
    { K::pictureButton, "smallForward", nullptr,  {},                      {},                       compactKey (N::smallForward, "rec_s_forward_on", 183) },
    { K::pictureButton, "smallRecord", nullptr,   {},                      {},                       compactKey (N::smallRecord, "rec_s_record_on", 206) },
    { K::pictureButton, "smallPrevious", nullptr, {},                      {},                       compactKey (N::smallPrevious, "rec_s_previous_on", 239) },
    { K::pictureButton, "smallNext", nullptr,     {},                      {},                       compactKey (N::smallNext, "rec_s_next_on", 262) },
    { K::meter,      "recordLevel", nullptr,      { 406, 76, 41, 205 } },
    { K::meter,      "playLevel",  nullptr,       { 812, 76, 41, 205 } },
    { K::caption,    "recCaption", "Rec",         { 406, 280, 41, 20 },    {}, { .fontSize = 15.0f, .justification = juce::Justification::centred } },
    { K::caption,    "playCaption", "Play",       { 812, 280, 41, 20 },    {}, { .fontSize = 15.0f, .justification = juce::Justification::centred } },
    { K::caption,    "sourceCaption", "Source",   { 470, 350, 100, 20 },   {}, { .fontSize = 15.0f } },
    { K::caption,    "tapCaption", "Tap",         { 580, 350, 100, 20 },   {}, { .fontSize = 15.0f } },
    { K::caption,    "trimCaption", "Record Trim", { 700, 350, 100, 20 },  {}, { .fontSize = 15.0f } },
    { K::caption,    "leftCaption", "Rec Left",   { 380, 372, 80, 20 },    {}, { .fontSize = 15.0f, .justification = juce::Justification::centredRight } },
    { K::caption,    "rightCaption", "Rec Right", { 380, 402, 80, 20 },    {}, { .fontSize = 15.0f, .justification = juce::Justification::centredRight } },
    { K::caption,    "elapsedCaption", "Elapsed", { 410, 34, 100, 20 },    {}, { .fontSize = 15.0f } },
    { K::panel,      "trimMarkL",  nullptr,       { 715, 370, 1, 24 } },
    { K::panel,      "trimMarkR",  nullptr,       { 715, 400, 1, 24 } },
};
// clang-format on

/** Seconds as the deck's counter shows them. */
juce::String clockText (int seconds)
{
    // Example: 65 gives "  01:05", and 3725 gives " 1:02:05" with a single leading space.
    if (seconds < 3600)
        return juce::String::formatted ("  %02d:%02d", seconds / 60, seconds % 60);
    return juce::String::formatted (" %d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

juce::String remainingText (int rtime)
{
    // A negative value counts dropouts: -1 shows "  DR:0", -5 shows "  DR:4", and anything at or
    // below -1000 shows "  DR:999".
    if (rtime < 0)
        return juce::String::formatted ("  DR:%d", -std::max (rtime, -1000) - 1);
    // At ten hours or more the counter shows stars instead of digits.
    if (rtime >= 36000)
        return "**:**:**";
    return clockText (rtime);
}


bool isPlayingOrPaused (int state) { return state == TapeStatePlayPause || state == TapeStatePlay; }
bool isRecording (int state) { return state == TapeStateRecordPause || state == TapeStateRecord; }

juce::Image picture (const std::string& name) { return getBuiltinImage (name.c_str()); }
} // namespace

std::span<const ControlRow> recordControlRows() { return usbRows; }

RecordControl::RecordControl (const PageContext& context) : TablePage (context, usbRows)
{
    // Passing 0 removes TablePage's own background, because paint() draws the background, frame
    // and deck panel itself.
    setBackground (0); // painted under the deck in paint()
    setOpaque (true);

    // With a zero header height the column header is hidden; both columns are fixed width because
    // their minimum and maximum equal their width.
    entryTable.setHeaderHeight (0);
    auto& header = entryTable.getHeader();
    header.addColumn ("No", 1, 30, 30, 30, juce::TableHeaderComponent::visible);
    header.addColumn ("Title", 2, 300, 300, 300, juce::TableHeaderComponent::visible);
    entryTable.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::outline));
    entryTable.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xff2a2a2a));
    entryTable.setColour (juce::ListBox::textColourId, juce::Colour (Palette::caption));
    entryTable.setOutlineThickness (1);
    entryTable.setMultipleSelectionEnabled (false);
    placeComponent ("entries", entryTable);

    auto& position = getPositionSlider();
    position.setSliderStyle (juce::Slider::LinearHorizontal);
    position.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    position.setPopupDisplayEnabled (false, false, nullptr);
    // A step of 1 with the slider disabled makes the bar display only; showPosition sets the real
    // range later.
    position.setRange (0.0, 1.0, 1.0);
    position.setValue (0.0, juce::dontSendNotification);
    position.setEnabled (false);

    for (auto* box : { get<xTextbox> ("elapsed"), get<xTextbox> ("remaining") })
        if (box != nullptr)
            RecorderLook::styleTimeBox (*box);
    if (auto* elapsed = get<xTextbox> ("elapsed"))
        elapsed->setConversion ({ [] (const Cparam& p) { return clockText (p.getValue()); }, nullptr });
    if (auto* remaining = get<xTextbox> ("remaining"))
        remaining->setConversion ({ [] (const Cparam& p) { return remainingText (p.getValue()); }, nullptr });
    for (const char* id : { "source1", "source2", "tap1", "tap2" })
        if (auto* box = get<xCombobox> (id))
            RecorderLook::styleCombo (*box);
    for (const char* id : { "trimL", "trimR" })
        if (auto* fader = get<xFader> (id))
        {
            // id[4] is the letter after "trim", so the faders are named "L" and "R".
            fader->setName (id[4] == 'L' ? "L" : "R");
            fader->setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::outline));
        }
    for (const char* id : { "trimLText", "trimRText" })
        if (auto* box = get<xTextbox> (id))
        {
            box->setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panel));
            box->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
        }

    // Splits the reels picture into frames stacked downward; reelPhase later picks one of them.
    for (int p = 0; p < N::reelFrames; ++p)
        reelFrames[p] = getImageFrame (getBuiltinImage (N::reels), N::reelFrames, p, FrameLayout::down);

    buildKeys();
    for (const char* id : meterIds)
        get<gMeter> (id)->setStereo (true);
    // These captions are built from lambdas, so the title and the "Dropouts"/"Remaining" label
    // read the current state each time they are drawn.
    setCaptionText ("title", [this] { return titleText; });
    setCaptionText ("remainingCaption", [this] { return juce::String (isRecording (tapeState()) ? "Dropouts" : "Remaining"); });
    paintWhile ("recordLamp", [this] { return tapeState() == TapeStateRecord; });

    auto& stat = *context.console.stat;
    auto& usb = *context.local.rec->usb;
    // Mounting or removing a stick changes the title and the folder, so both are fetched again.
    watch ({ ParamLocator (stat.usbmounted) }, [this] { refreshTitleText(); requestDirectory(); });
    watch ({ ParamLocator (usb.maxpos), ParamLocator (usb.dirpos) }, [this] { requestDirectory(); });
    watch ({ ParamLocator (stat.tape->state) }, [this] { showState(); });
    watch ({ ParamLocator (stat.tape->etime), ParamLocator (stat.tape->rtime) }, [this] { showPosition(); });
    watch ({ ParamLocator (stat.tape->title) }, [this] { refreshTitleText(); findCurrentEntry(); });
    // The compact preference changes the window size, so the window sizes are reset before the
    // page is laid out and repainted again.
    watch ({ "/-guiprefs/reccompact" }, [this] {
        actions().resetWindowSizes();
        resized();
        repaint();
    });
    onMeters ({ meterBank }, [this] { meterStep(); });

    // Fills the counters, keys and title once, before any watch has fired.
    refreshTitleText();
    showPosition();
    showState();
    setSize (RecorderLook::pageWidth, RecorderLook::pageHeight);
}

RecordControl::~RecordControl()
{
    // Detaches the list from this page's row callbacks before the page is destroyed.
    entryTable.setModel (nullptr);
}

void RecordControl::buildKeys()
{
    for (int k = 0; k < 6; ++k)
    {
        // The deck keys act on mouse down instead of on release.
        deckKey (k).setTriggeredOnMouseDown (true);
        onAction (deckIds[k], [this, k] { pressDeckKey (k); });
    }
    for (int i = 0; i < 7; ++i)
        onAction (compactIds[i], [this, i] { pressCompactKey (i); });
    for (int i = 0; i < 4; ++i)
        onAction (smallIds[i], [this, i] { pressSmallKey (i); });
}

xFader& RecordControl::getPositionSlider() const { return *get<xFader> ("position"); }
iButton& RecordControl::deckKey (int k) const { return *get<iButton> (deckIds[k]); }
iButton& RecordControl::compactKey (int i) const { return *get<iButton> (compactIds[i]); }
iButton& RecordControl::smallKey (int i) const { return *get<iButton> (smallIds[i]); }
gMeter& RecordControl::levelMeter (int i) const { return *get<gMeter> (meterIds[i]); }

bool RecordControl::isCompact() const
{
    return valueOr (console().guiprefs->reccompact) != 0;
}

int RecordControl::tapeState() const
{
    return valueOr (console().stat->tape->state);
}

// ---- the stick's folder -----------------------------------------------------------------

juce::String RecordControl::entryName (int row) const
{
    if (row < 0 || row >= entryCount)
        return {};
    return juce::String (local().rec->usb->entries[row]->name->textCopy());
}

bool RecordControl::isFolder (int row) const
{
    // The console lists folders with names starting with '['.
    return entryName (row).startsWithChar ('[');
}

void RecordControl::requestDirectory()
{
    // With no stick mounted nothing is subscribed, and no entry is marked as playing.
    if (valueOr (console().stat->usbmounted) == 0)
    {
        currentEntry = noEntry;
    }
    else
    {
        // Chunk k covers entries from chunk*k+1 to end+1, where end grows by one chunk each pass
        // up to total. For example, with a chunk of 100 and 250 entries, the ranges passed are
        // 1..101, 101..201 and 201..251, and the loop stops at k=3 because 300 is not below 250.
        const int total = juce::jlimit (0, entryCount, valueOr (local().rec->usb->maxpos));
        const char* const paths[] = { usbDirectoryNamesPath };
        int end = std::min (usbDirectoryChunkEntries, total);
        for (int k = 0; k < usbDirectoryChunkCount && end > 0 && usbDirectoryChunkEntries * k < end; ++k)
        {
            formatSubscribe (SlotFirstUsbDirectory + k, paths, 1, usbDirectoryChunkEntries * k + 1, end + 1, 20);
            // Keeps the largest number of slots ever subscribed, so windowClosed unsubscribes them
            // all even if the folder has since shrunk.
            requestedChunks = std::max (requestedChunks, k + 1);
            end = std::min (end + usbDirectoryChunkEntries, total);
        }
    }
    entryTable.updateContent();
    entryTable.repaint();
}

void RecordControl::windowOpened()
{
    // The stick may have been in for long: its folder is asked for now, and the names already
    // known mark the file playing at once.
    requestDirectory();
    findCurrentEntry();
}

void RecordControl::windowClosed()
{
    // The names stream for as long as they are subscribed: nobody reads them once the page goes.
    for (int k = 0; k < requestedChunks; ++k)
        unsubscribeSlot (SlotFirstUsbDirectory + k);
    requestedChunks = 0;
}

void RecordControl::selectEntryOnStick (int row)
{
    auto* select = console().action->recselect;
    // The console counts entries from 1, and the action is sent at once instead of waiting for the
    // next batch.
    select->setValue (row + 1);
    actions().sendNodeNow (*select);
}

void RecordControl::playSelectedEntry()
{
    const int row = entryTable.getSelectedRow();
    const int state = tapeState();
    // A different file chosen while stopped is only selected on the stick and marked current; the
    // next press then goes through playToggleState and starts it.
    if (row >= 0 && row != currentEntry && state == TapeStateStop && ! isFolder (row))
    {
        selectEntryOnStick (row);
        currentEntry = row;
        entryTable.repaint();
        return;
    }
    // Sends only when the state really changes, and shows the expected state before the console
    // answers.
    const int next = playToggleState (state);
    if (next >= 0 && next != state)
        sendState (next);
    showCompactTransport (next >= 0 ? next : state);
}

void RecordControl::refreshTitleText()
{
    titleText = {};
    if (valueOr (console().stat->usbmounted) != 0)
    {
        const juce::String title (console().stat->tape->title->textCopy());
        // Keeps the part after the last '/' and drops a four-character extension. For example,
        // "/rec/song.wav" becomes "song", while "ab.c" stays as it is because its dot is not
        // fourth from the end.
        auto name = title.fromLastOccurrenceOf ("/", false, false);
        if (name.length() > 3 && name[name.length() - 4] == '.')
            name = name.dropLastCharacters (4);
        titleText = name;
    }
    // Only the cassette, where the title is drawn, is repainted.
    repaint (rowBounds ("cassette"));
}

void RecordControl::findCurrentEntry()
{
    currentEntry = noEntry;
    const juce::String path (console().stat->tape->path->textCopy());
    const juce::String title (console().stat->tape->title->textCopy());
    // Searches only when there is no path or the title does not start with it; the first entry
    // whose name equals the title becomes current.
    if (path.isEmpty() || ! title.startsWith (path))
    {
        const int count = juce::jlimit (0, entryCount, valueOr (local().rec->usb->maxpos));
        for (int row = 0; row < count; ++row)
            if (entryName (row) == title)
            {
                currentEntry = row;
                break;
            }
    }
    entryTable.updateContent();
    entryTable.repaint();
}

// ---- the list ---------------------------------------------------------------------------

int RecordControl::getNumRows()
{
    return juce::jlimit (0, entryCount, valueOr (local().rec->usb->maxpos));
}

void RecordControl::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // The playing entry is filled blue, and any other selected row gets the tab colour. A selected
    // row is also edged with blue lines at top and bottom.
    if (row == currentEntry)
        g.fillAll (juce::Colour (blue));
    else if (selected)
        g.fillAll (juce::Colour (Palette::tab));
    if (selected)
    {
        g.setColour (juce::Colour (blue));
        g.drawLine (0.0f, 1.0f, (float) width, 1.0f);
        g.drawLine (0.0f, (float) height - 1.0f, (float) width, (float) height - 1.0f);
    }
}

void RecordControl::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    if (column == 1)
    {
        // Column 1 draws a square icon, height minus 6 pixels wide, from x 8; column 2 draws the
        // name.
        const auto image = getBuiltinImage (isFolder (row) ? N::folder : N::file);
        g.drawImage (image, juce::Rectangle<float> (8.0f, 3.0f, (float) height - 6.0f, (float) height - 6.0f),
                     juce::RectanglePlacement::centred);
    }
    else
    {
        // Text drawn on the blue fill of the playing entry uses the panel colour so it stays
        // readable.
        g.setColour (juce::Colour (selected ? blue : row == currentEntry ? Palette::panel : Palette::caption));
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
        g.drawText (entryName (row), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
    }
    // Each cell draws its own right and bottom grid lines.
    g.setColour (juce::Colour (Palette::buttonOff));
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
}

void RecordControl::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A click that ended a drag, such as a scroll, is ignored.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    // A single click opens a folder on the stick only in states that compare at or below
    // TapeStatePlay; a file is only selected until it is played.
    if (tapeState() <= TapeStatePlay && isFolder (row))
    {
        selectEntryOnStick (row);
        currentEntry = noEntry;
    }
    entryTable.selectRow (row, true, true);
}

void RecordControl::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    // A double click selects any entry on the stick; a file becomes the current entry, and a
    // folder clears it.
    if (tapeState() <= TapeStatePlay)
    {
        selectEntryOnStick (row);
        currentEntry = isFolder (row) ? noEntry : row;
    }
    entryTable.selectRow (row, true, true);
    entryTable.repaint();
}

// ---- the transport ----------------------------------------------------------------------

void RecordControl::sendState (int state)
{
    // The console answers with its new state; the tape node is written only by that answer.
    sendTapeState (state);
}

void RecordControl::pressDeckKey (int key)
{
    const int state = tapeState();
    // deckKeyState gives -1 when the key does nothing in this state, and the keys then keep
    // showing the present state.
    const int next = deckKeyState (key, state);
    if (next >= 0)
        sendState (next);
    showDeckState (next >= 0 ? next : state);
}

void RecordControl::pressCompactKey (int index)
{
    const int state = tapeState();
    int next = -1;
    switch (index)
    {
        case 0: next = deckKeyState (DeckStop, state); break;
        // playSelectedEntry sends and shows the state itself, so the common tail is skipped.
        case 1: playSelectedEntry(); return;
        case 2: next = deckKeyState (DeckRewind, state); break;
        case 3: next = deckKeyState (DeckForward, state); break;
        case 4: next = tapeStep (TapeRecord, state).sendState; break;
        // The track keys send no tape state, so next stays -1 and the present state is shown.
        case 5: recorderPreviousTrack (console()); break;
        case 6: recorderNextTrack (console()); break;
        default: break;
    }
    if (next >= 0)
        sendState (next);
    showCompactTransport (next >= 0 ? next : state);
}

void RecordControl::pressSmallKey (int index)
{
    switch (index)
    {
        case 0:
            // The stop picture lights at once, but a stop is sent only when the tape is not
            // already stopped.
            if (tapeState() != TapeStateStop)
                sendState (TapeStateStop);
            showCompactTransport (TapeStateStop);
            break;
        case 1: playSelectedEntry(); break;
        case 2: recorderPreviousTrack (console()); break;
        case 3: recorderNextTrack (console()); break;
        default: break;
    }
}

void RecordControl::showState()
{
    const int state = tapeState();
    showDeckState (state);
    auto& play = smallKey (1);
    // In the full layout, the small play key shows its paused picture during play-pause and its
    // lit picture otherwise.
    play.setImages (getBuiltinImage (N::play), picture (state == TapeStatePlayPause ? N::paused (N::play) : N::lit (N::play)));
    play.setToggleState (isPlayingOrPaused (state), juce::dontSendNotification);
    showCompactTransport (state);
    // The whole page is repainted because the record lamp and the "Dropouts" caption also depend
    // on the state.
    repaint();
}

void RecordControl::showDeckState (int state)
{
    // Order follows deckIds: stop is never lit, and pause lights in both pause states.
    const bool lit[6] = { false, isPlayingOrPaused (state), state == TapeStatePlayPause || state == TapeStateRecordPause,
                          state == TapeStateRewind, state == TapeStateForward, isRecording (state) };
    for (int k = 0; k < 6; ++k)
        deckKey (k).setToggleState (lit[k], juce::dontSendNotification);
}

void RecordControl::showCompactTransport (int state)
{
    auto& play = compactKey (1);
    play.setImages (getBuiltinImage (N::smallPlay),
                    picture (state == TapeStatePlayPause ? N::paused (N::smallPlay) : N::lit (N::smallPlay)));
    auto& record = compactKey (4);
    record.setImages (getBuiltinImage (N::smallRecord),
                      picture (state == TapeStateRecordPause ? N::paused (N::smallRecord) : N::lit (N::smallRecord)));
    // Stop, previous and next are never lit; only the state keys are.
    const bool lit[7] = { false, isPlayingOrPaused (state), state == TapeStateRewind, state == TapeStateForward,
                          isRecording (state), false, false };
    for (int i = 0; i < 7; ++i)
        compactKey (i).setToggleState (lit[i], juce::dontSendNotification);
}

void RecordControl::showPosition()
{
    const int etime = valueOr (console().stat->tape->etime);
    const int rtime = valueOr (console().stat->tape->rtime);
    auto& position = getPositionSlider();
    // While recording, the bar gets a fixed range. A time shown as stars, or a zero total, keeps
    // the range as it was.
    if (rtime < 0)
        position.setRange (0.0, 216000.0, 1.0);
    else if (rtime < 36000 && etime + rtime > 0)
        position.setRange (0.0, (double) (etime + rtime), 1.0);
    position.setValue ((double) etime, juce::dontSendNotification);
    // The label above the remaining time switches with the state, so its area is repainted too.
    repaint (rowBounds ("remainingCaption"));
}

// ---- meters and reels -------------------------------------------------------------------

void RecordControl::meterStep()
{
    for (int bar = 0; bar < 2; ++bar)
    {
        // Meter words 0 and 1 feed the record meter's two bars, and words 2 and 3 feed the play
        // meter's.
        levelMeter (0).setLevel (meterWords().level (meterBank, bar), bar);
        levelMeter (1).setLevel (meterWords().level (meterBank, 2 + bar), bar);
    }
    const int before = reelPhase;
    advanceReels();
    // The reels area is repainted only when the frame changes and only in the full layout, where
    // the reels are drawn.
    if (reelPhase != before && ! isCompact())
        repaint (rowBounds ("reels"));
}

void RecordControl::advanceReels()
{
    auto& c = reelCounter;
    // Any state other than play, record, forward or rewind leaves frame 0 and keeps the counter
    // where it is.
    reelPhase = 0;
    switch (tapeState())
    {
        case TapeStatePlay:
        case TapeStateRecord:
            // Starting from 0, the counter goes 2, 4, 6, 8, 10, 12, 14 and then 16, which wraps to
            // 0. That gives frames 0, 0, 1, 1, 1, 2, 2, 0, a cycle of eight steps.
            c += 2;
            if (c > 15) c = 0;
            else if (c > 10) reelPhase = 2;
            else if (c > 5) reelPhase = 1;
            break;
        case TapeStateForward:
            // Forward turns faster: 2, 4, 6, 8→0 gives frames 0, 1, 2, 0.
            c += 2;
            if (c >= 7) c = 0;
            else reelPhase = c > 4 ? 2 : c > 2 ? 1 : 0;
            break;
        case TapeStateRewind:
        {
            // Rewind counts down from 7: 5, 3, 1 give frames 2, 1, 0, and then -1 wraps back to 7.
            // An even counter of 2 left over from play also wraps to 7.
            const int old = c;
            c -= 2;
            if (old == 2 || c < 0) c = 7;
            else reelPhase = c > 4 ? 2 : c > 2 ? 1 : 0;
            break;
        }
        default: break;
    }
}

// ---- layout and painting ----------------------------------------------------------------

void RecordControl::resized()
{
    // The layout is read from the preference on every resize, before TablePage places the rows.
    setCompactLayout (isCompact());
    TablePage::resized();
}

void RecordControl::paint (juce::Graphics& g)
{
    // The outline and the deck's panel follow the page's size; the rest is the table's, but the
    // reels, whose turn follows the tape.
    g.fillAll (juce::Colour (RecorderLook::background));
    g.setColour (juce::Colour (RecorderLook::outline));
    g.drawRect (getLocalBounds(), 2);
    if (! isCompact())
    {
        g.setColour (juce::Colour (Palette::panel));
        // The grey deck panel runs the page's height less 7 pixels at the top and at the bottom.
        g.fillRect (getLocalBounds().reduced (0, deckPanelInset).withLeft (deckPanelLeft).withWidth (deckPanelWidth));
    }
    TablePage::paint (g);
    if (! isCompact())
    {
        const auto reels = rowBounds ("reels");
        // The reels are drawn last so they sit on top of the cassette; jlimit keeps the frame
        // index between 0 and 2.
        g.drawImageAt (reelFrames[juce::jlimit (0, 2, reelPhase)], reels.getX(), reels.getY());
    }
}
