// What the main section paints and the three displays it keeps current: the show display
// (the selected cue, scene or snippet and the Go button), the recorder display (title,
// position and transport of the USB recorder or the recording card) and the status area
// (AES50 ports, clock, expansion card). They only read the model.
#include "surface/MainSection.h"

#include "controls/images/BuiltinImages.h"
#include "controls/look/Palette.h"
#include "controls/strips/StripColours.h"
#include "link/CardRecorder.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/seams/ConsoleConnection.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "store/ConsoleShowCommands.h"

namespace L = MainSectionLayout;

namespace
{
// Background fill for the whole section; paint lays it down first so that the table and the
// captions draw over it.
constexpr juce::uint32 sectionBackground = 0xff2f2f2f;
constexpr juce::uint32 edgeLine = Palette::buttonOff;
constexpr juce::uint32 green = 0xff00ff00;
constexpr juce::uint32 red = 0xffff0000;
constexpr juce::uint32 absentGrey = 0xffa0a5ab;
constexpr juce::uint32 noCard = 0xff808080;

// The highest cue index refreshShowDisplay will read; a cue position outside 0..lastCue shows
// empty text and leaves Go unlit.
constexpr int lastCue = Cshowfile::cueCount - 1;
// The same bound for scenes, and for snippets too, since refreshShowDisplay checks both lists
// against lastScene.
constexpr int lastScene = Cshowfile::sceneCount - 1;
// Strip index of the first bus; paintFull takes buses in pairs from it, so its eight rows cover
// strips 48..63.
constexpr int firstBus = 48;
// The recorder position's range top when the tape reports a negative remaining time and so no
// length is known.
constexpr int unknownTapeLength = 216000;

// The AES50 state bits.
constexpr int portAError = 1 << 0, portBError = 1 << 1, portAAbsent = 1 << 2, portBAbsent = 1 << 3, clockLocked = 1 << 4;


// Draws one caption in the palette's caption colour and Arial; the false argument turns ellipses
// off, so text too long for the area is not shortened with dots.
void text (juce::Graphics& g, const juce::String& s, juce::Rectangle<int> area, float size, bool bold = false,
           juce::Justification justification = juce::Justification::centred)
{
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (juce::Font ("Arial", size, bold ? juce::Font::bold : juce::Font::plain));
    g.drawText (s, area, justification, false);
}

// Fills a status lamp as a plain rectangle of the given colour.
void lamp (juce::Graphics& g, juce::Rectangle<int> area, juce::uint32 colour)
{
    g.setColour (juce::Colour (colour));
    g.fillRect (area);
}
} // namespace

// ---- modes ------------------------------------------------------------------------------

bool MainSection::isCardMode() const
{
    // The choice rests on two values, the recorder selection in the GUI preferences and the
    // expansion card type from the console status, so it can change when either one changes.
    return cardRecorderShown (valueOr (console().guiprefs->show_control[1]), valueOr (console().stat->xcardtype));
}

// Lists 0..2 chosen in the GUI are used as they are. Following the console's list (3 and above)
// gives that list clamped to 0..2 while the link is up, and 3 (none) otherwise. For example,
// chosen 3, connected, console list 5 gives 2.
int MainSection::showMode() const
{
    const int chosen = valueOr (console().guiprefs->show_control[0]);
    if (chosen < 3)
        return chosen;
    return isConsoleLinkConnected() ? juce::jlimit (0, 2, valueOr (console().prefs->show_control)) : 3;
}

// Unlike showMode, this neither clamps nor checks the connection; a list outside showCaptions (say
// the console's 5) gives an empty caption.
juce::String MainSection::showCaption() const
{
    const int chosen = valueOr (console().guiprefs->show_control[0]);
    const int list = chosen < 3 ? chosen : valueOr (console().prefs->show_control);
    return list >= 0 && list < (int) L::showCaptions.size() ? L::showCaptions[(size_t) list] : "";
}

// ---- painting ---------------------------------------------------------------------------

void MainSection::paint (juce::Graphics& g)
{
    // The edge runs down the section's height; the rest is the table's, but the tools' captions
    // (under their buttons), the lamps' colours and the buses' colours beside their buttons.
    const int h = getHeight();
    // The two 1-pixel columns at x 0 and 1 make the 2-pixel edge line down the full height, drawn
    // before the table so its rows cover everything else.
    g.fillAll (juce::Colour (sectionBackground));
    g.setColour (juce::Colour (edgeLine));
    g.fillRect (0, 0, 1, h);
    g.fillRect (1, 0, 1, h);
    TablePage::paint (g);
    // Tool captions come after the table so they sit over the button rows; bus colours and lamps
    // are painted only in the full form.
    paintToolCaptions (g);
    if (! compact)
        paintFull (g);
}

// paintWhile and setCaptionText take lambdas that are read when painting, so the rows follow the
// model without being called again. shownBox and shownBoxLit use opposite tests, so at most one of
// them shows.
void MainSection::showPaintedRows()
{
    auto& c = console();
    const auto selected = [this] { return valueOr (console().selidx) == shownStrip; };
    paintWhile ("shownBox", [selected] { return ! selected(); });
    paintWhile ("shownBoxLit", selected);
    paintWhile ("shownFrame", selected);
    const auto automixOn = [&c] { return isSwitchOn (c.config->amixX) || isSwitchOn (c.config->amixY); };
    paintWhile ("automixOn", automixOn);
    paintWhile ("automixOff", [automixOn] { return ! automixOn(); });
    paintWhile ("talkback", [&c] { return isSwitchOn (c.config->talk->enable); });

    // The status: an absent port names no device.
    auto* stat = c.stat;
    auto* prefs = c.prefs;
    // Only the locked bit is tested; the port bits stay with the lamps and port captions.
    paintWhile ("clockUnlocked", [stat] { return (valueOr (stat->aes50State) & clockLocked) == 0; });
    setCaptionText ("clockSource", [prefs] { return juce::String (L::clockSourceLetter (valueOr (prefs->clocksource))); });
    setCaptionText ("clockRate", [prefs] { return juce::String (prefs->clockrate->textCopy()); });
    // A port whose absent bit is set shows "-"; a missing device parameter passes an empty string
    // to aes50DeviceName.
    const auto deviceName = [stat] (const Cparam* devices, int absent) {
        return (valueOr (stat->aes50State) & absent) != 0 ? juce::String ("-")
                                                          : L::aes50DeviceName (devices != nullptr ? devices->textCopy() : std::string());
    };
    setCaptionText ("portA", [stat, deviceName] { return "A:" + deviceName (stat->aes50A, portAAbsent); });
    setCaptionText ("portB", [stat, deviceName] { return "B:" + deviceName (stat->aes50B, portBAbsent); });
    setCaptionText ("card", [stat] { return juce::String ("C:") + L::cardName (valueOr (stat->xcardtype)); });
}

void MainSection::paintToolCaptions (juce::Graphics& g)
{
    // Only the first captionedCount rows carry captions, and hidden rows get none. A row without
    // its own text takes showCaption, and it and the recorder use the wide caption box.
    for (const auto& row : getRows().first (L::captionedCount))
    {
        if (! isRowShown (row.id))
            continue;
        const bool wide = row.text == nullptr || std::string_view (row.id) == "recorder";
        const auto button = isCompactLayout() ? row.look.compact : row.bounds;
        text (g, row.text != nullptr ? juce::String (row.text) : showCaption(), L::captionBox (button, wide), 12.0f);
    }
}

void MainSection::paintFull (juce::Graphics& g)
{
    auto& c = console();
    // Beside each row of bus buttons the buses' colours, and the link symbol of a linked pair.
    static const auto linkSymbol = getBuiltinImage (ImageNames::busLink);
    // Row r holds buses 48+2r and 49+2r; for r = 2 that is selectIds[4] and [5] over strips 52 and
    // 53. A 3x20 colour bar sits 5 pixels left of the left button and 2 pixels right of the right
    // one.
    for (int r = 0; r < 8; ++r)
    {
        const auto leftButton = rowBounds (L::selectIds[2 * r]), rightButton = rowBounds (L::selectIds[2 * r + 1]);
        const int y = leftButton.getY() + 3;
        auto* left = c.strips[firstBus + 2 * r];
        auto* right = c.strips[firstBus + 2 * r + 1];
        g.setColour (juce::Colour (stripColour (valueOr (left->config->color))));
        g.fillRect (leftButton.getX() - 5, y, 3, 20);
        g.setColour (juce::Colour (stripColour (valueOr (right->config->color))));
        g.fillRect (rightButton.getRight() + 2, y, 3, 20);
        // Only the left strip's link value is read; the symbol is drawn from the left button's
        // right edge, between the pair.
        if (valueOr (left->link) != 0 && linkSymbol.isValid())
            g.drawImage (linkSymbol, leftButton.getRight() - 1, y - 2, 24, 24, 0, 0, linkSymbol.getWidth(), linkSymbol.getHeight());
    }
    paintLamps (g);
}

void MainSection::paintLamps (juce::Graphics& g)
{
    auto* stat = console().stat;
    const int flags = valueOr (stat->aes50State);
    // Absent comes before error: an absent port is grey even when its error bit is set, and green
    // means present with no error.
    lamp (g, rowBounds ("portALamp"), (flags & portAAbsent) != 0 ? absentGrey : (flags & portAError) != 0 ? red : green);
    lamp (g, rowBounds ("portBLamp"), (flags & portBAbsent) != 0 ? absentGrey : (flags & portBError) != 0 ? red : green);
    // Exactly one of the two clock lamp rows is painted, chosen by the locked bit.
    if ((flags & clockLocked) != 0)
        lamp (g, rowBounds ("clockLamp"), green);
    else
        lamp (g, rowBounds ("clockLampUnlocked"), red);
    const int card = valueOr (stat->xcardtype);
    // Card type 0 gives the no-card grey; any other card is green when its sync switch is on and
    // red otherwise.
    lamp (g, rowBounds ("cardLamp"), card == 0 ? noCard : isSwitchOn (stat->xcardsync) ? green : red);
}

// ---- the show display -------------------------------------------------------------------

void MainSection::refreshShowDisplay()
{
    auto& c = console();
    auto& scenes = *local().scenes;
    // The console's show while following the console's own list and connected.
    const bool consoleShow = valueOr (c.guiprefs->show_control[0]) == 3 && isConsoleLinkConnected();
    // Index 1 of the cue, scene and snippet controls belongs to the console's show, 0 to the
    // edited show; the same test picks which Cshow is read.
    const int set = consoleShow ? 1 : 0;
    auto& show = consoleShow ? *c.mixerShow : *c.editShow;
    const int current = valueOr (show.current, -1);
    const int mode = showMode();

    juce::String shown;
    bool hasData = false;
    int entry = -1;
    if (mode == 0)
    {
        // A cue entry is only counted as having data when its cue number is non-zero.
        entry = valueOr (scenes.cuecontrol[set]->pos, -1);
        if (entry >= 0 && entry <= lastCue)
        {
            const auto& cue = *show.showfile->cues[entry];
            const int numb = valueOr (cue.numb);
            shown = L::cueNumberText (numb) + ": " + juce::String (cue.name->textCopy());
            hasData = numb != 0;
        }
    }
    else if (mode == 1 || mode == 2)
    {
        entry = valueOr (mode == 1 ? scenes.scenecontrol[set]->pos : scenes.bitcontrol[set]->pos, -1);
        if (entry >= 0 && entry <= lastScene)
        {
            const Cparam* name = mode == 1 ? show.showfile->scenes[entry]->name : show.showfile->snippets[entry]->name;
            const Cparam* data = mode == 1 ? show.showfile->scenes[entry]->hasdata : show.showfile->snippets[entry]->hasdata;
            shown = juce::String (entry) + ": " + juce::String (name->textCopy());
            hasData = isSwitchOn (data);
        }
    }
    auto& showDisplay = getShowDisplay();
    // The accent colour marks the entry that is already current. setColour covers the text set
    // next, and applyColourToAllText recolours any text already there, so the whole line takes one
    // colour.
    showDisplay.setColour (juce::TextEditor::textColourId, juce::Colour (entry == current ? Palette::accent : Palette::caption));
    showDisplay.setText (shown, false);
    showDisplay.applyColourToAllText (juce::Colour (entry == current ? Palette::accent : Palette::caption));
    // Go lights only for an entry that has data and is not current; for example, scene position 5
    // with current 5 is accented and Go stays unlit.
    getStepButton (ShowStepGo).setToggleState (hasData && entry != current, juce::dontSendNotification);
}

void MainSection::refreshShowControlButton()
{
    const int chosen = valueOr (console().guiprefs->show_control[0]);
    int pictures = 0;
    // Following the console gives picture list+1 (1..3); a console list outside 0..2 gives -1,
    // which keeps the current pictures. Any GUI choice below 3 uses picture 0.
    if (chosen == 3)
    {
        const int list = valueOr (console().prefs->show_control);
        pictures = list >= 0 && list <= 2 ? list + 1 : -1;
    }
    if (pictures >= 0)
    {
        const char* name = L::showPictures[(size_t) pictures];
        get<iButton> ("showControl")->setImages (getBuiltinImage (name), getBuiltinImage (ImageNames::litName (name).c_str()));
    }
    refreshShowDisplay();
    // resized then repaint: the layout can change with the mode, and the caption painted under the
    // button comes from showCaption.
    resized();
    repaint();
}

// ---- the recorder display ---------------------------------------------------------------

void MainSection::refreshRecorderMode()
{
    const bool card = isCardMode();
    const char* name = card ? ImageNames::mainCard : ImageNames::mainUsb;
    get<iButton> ("recorder")->setImages (getBuiltinImage (name), getBuiltinImage (ImageNames::litName (name).c_str()));
    // Position, title and transport are all refreshed here because each one reads a different
    // source in card mode; resized lets the new picture's bounds take effect.
    refreshRecorderPosition();
    if (card)
        refreshCardSessionTitle();
    else
        refreshTapeTitle();
    refreshTransport();
    resized();
}

void MainSection::refreshTransport()
{
    if (! isCardMode())
        return setTransportState (valueOr (console().stat->tape->state));
    // The card records in its state 3, shown as the tape's recording.
    const int state = valueOr (console().stat->urec->state);
    // For example, card state 3 becomes 4, so the transport shows the plain record picture lit and
    // the winding keys as previous and next.
    setTransportState (state == 3 ? 4 : state);
}

void MainSection::setTransportState (int state)
{
    namespace N = ImageNames;
    // Stopped, or on the card, the winding keys step between files or markers.
    const bool stepping = state == 0 || isCardMode();
    const std::array<const char*, L::transportCount> pictures {
        N::transportStop,
        state == 1 ? N::transportPause : N::transportPlay,
        stepping ? N::transportPrevious : N::transportRewind,
        stepping ? N::transportNext : N::transportForward,
        state == 3 ? N::transportRecordPause : N::transportRecord,
    };
    // Stop never lights. Play lights in states 1 and 2, rewind in 6, forward in 5, and record in 3
    // and 4.
    const std::array<bool, L::transportCount> lit { false, state == 1 || state == 2, state == 6, state == 5, state == 3 || state == 4 };
    for (int k = 0; k < L::transportCount; ++k)
    {
        auto& button = getTransportButton (k);
        // Pictures are replaced and bounds restored only when the name changes, so a repeated
        // refresh only sets the toggle states.
        if (transportPictures[(size_t) k] != pictures[(size_t) k])
        {
            transportPictures[(size_t) k] = pictures[(size_t) k];
            button.setImages (getBuiltinImage (pictures[(size_t) k]), getBuiltinImage (N::litName (pictures[(size_t) k]).c_str()));
            restoreRowBounds (L::transportIds[(size_t) k]); // a new picture resizes its button
        }
        button.setToggleState (lit[(size_t) k], juce::dontSendNotification);
    }
}

void MainSection::refreshTapeTitle()
{
    if (isCardMode())
        return;
    auto* stat = console().stat;
    // The path is read whole as a copy: however long or short, nothing is read past it.
    const juce::String path (juce::CharPointer_UTF8 (stat->tape->path->textCopy().c_str()));
    // With no USB medium mounted the title is cleared, whatever path the tape status still holds.
    getRecorderTitle().setText (isSwitchOn (stat->usbmounted) ? L::tapeTitle (path) : juce::String(), false);
}

void MainSection::refreshCardSessionTitle()
{
    if (! isCardMode())
        return;
    auto& c = console();
    juce::String title;
    // While the card records (state 3) the title is fixed. Otherwise sessionpos is 1-based: 2
    // names sessions[1], and values outside 1..listSize leave the title empty.
    if (valueOr (c.stat->urec->state) == 3)
        title = "Recording session";
    else if (const int session = valueOr (c.urec->sessionpos); session >= 1 && session <= Curechelper::listSize)
        title = juce::String (c.urec->sessions[session - 1]->name->textCopy());
    getRecorderTitle().setText (title, false);
}

void MainSection::refreshRecorderPosition()
{
    auto& c = console();
    auto& recorderPosition = getRecorderPosition();
    int top = unknownTapeLength, position = 0;
    if (isCardMode())
    {
        top = valueOr (c.urec->sessionlen) + 1;
        position = valueOr (c.stat->urec->etime);
    }
    else
    {
        const int elapsed = valueOr (c.stat->tape->etime), remaining = valueOr (c.stat->tape->rtime);
        // Elapsed 30 with remaining 90 gives a top of 120. If the remaining time is not negative
        // but the sum is 0, the slider keeps its present maximum (at least 1); if the remaining
        // time is negative, unknownTapeLength stands.
        if (remaining >= 0 && elapsed + remaining > 0)
            top = elapsed + remaining;
        else if (remaining >= 0)
            top = juce::jmax (1, (int) recorderPosition.getMaximum());
        position = elapsed;
    }
    // jmax keeps the range non-empty even if the card's session length is negative; the step of 1
    // keeps positions whole.
    recorderPosition.setRange (0.0, (double) juce::jmax (1, top), 1.0);
    recorderPosition.setValue ((double) position, juce::dontSendNotification);
}
