/*
 * Builds the card tab from the shared row table and shows only the rows whose type list holds the
 * card type the console reports. Each watched change of that type re-runs refreshCard, which
 * redoes the rows, the layout and the format button text. What the user changes is sent to the
 * console at once through sendNodeNow; recorder settings are sent only after recorderChoice's
 * check of the recorder state. Paint adds the card's picture and, for recording cards, one lamp
 * per SD card from the recorder's state parameters.
 */
#include "setup/CardSetup.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/text/xCombobox.h"
#include "link/CardRecorder.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "setup/SetupTables.h"

#include <juce_gui_extra/juce_gui_extra.h>


namespace
{
// Indexed by the console's card type; cardDescription returns "" for any type outside
// 0..cardTypeCount-1.
const char* const cardDescriptions[] = {
    "No Card installed!",
    "KV-UF  32in/32out Firewire/USB Card",
    "KV-USB  32in/32out USB Card",
    "KV-DANTE  32in/32out Dante Card",
    "KV-ADAT  32in/32out Expansion Card",
    "KV-MADI  32in/32out AES10 Expansion Card",
    "Halix-USB  32in/32out USB Card",
    "Halix-DANTE  32in/32out Dante Card",
    "Halix-ADAT  32in/32out Expansion Card",
    "Halix-MADI  32in/32out AES10 Expansion Card",
    "LIVE 32ch SD/USB Recording Card",
    "WSG 32ch WAVES SoundGrid Interface",
    "Halix-LIVE SD/USB Recording Card",
    "Halix-WSG 32ch WAVES SoundGrid Interface",
};
constexpr int cardTypeCount = (int) std::size (cardDescriptions);

/** The types each row shows for. */
struct RowTypes
{
    const char* id;
    std::initializer_list<int> types;
};

// A row is shown when its list contains the current card type: type 5 shows madimode, madifibre,
// madicoax, madiin, madiout and madiTexts. Type 0, or a type in no list, leaves every row named
// here hidden.
const RowTypes rowTypes[] = {
    { "ufifc", { 1 } },           { "ufmode", { 1 } },         { "usbmode", { 2, 6, 10, 12 } },
    { "adatwc", { 4, 8 } },       { "adatsync", { 4, 8 } },    { "madimode", { 5, 9 } },
    { "madifibre", { 5, 9 } },    { "madicoax", { 5, 9 } },    { "madiin", { 5, 9 } },
    { "madiout", { 5, 9 } },      { "playback", { 10, 12 } },  { "routing", { 10, 12 } },
    { "sdsel", { 10, 12 } },      { "format", { 10, 12 } },    { "tracks", { 10, 12 } },
    { "ufTexts", { 1 } },         { "usbTexts", { 2, 6 } },    { "danteTexts", { 3, 7 } },
    { "adatTexts", { 4, 8 } },    { "madiTexts", { 5, 9 } },   { "recorderTexts", { 10, 12 } },
    { "wsgTexts", { 11, 13 } },   { "card1State", { 10, 12 } }, { "card2State", { 10, 12 } },
};

// Choice groups whose clicks send their bound parameter as it is.
const char* const bindingIds[] = { "ufifc", "adatwc", "madimode", "routing" };
// Combo boxes that send the parameter of their binding on each change.
const char* const comboIds[] = { "ufmode", "usbmode", "adatsync", "madiin", "madiout" };

/** The card's size in GB: the number its info text starts with (at most three digits). */
constexpr int sdReady = 1;
// The recorder state in which the track count is refused; playback and SD selection are refused in
// any state but 0.
constexpr int recorderRecording = 3;
} // namespace

const char* CardSetup::cardDescription (int type) { return type >= 0 && type < cardTypeCount ? cardDescriptions[type] : ""; }

CardSetup::CardSetup (const PageContext& context) : TablePage (context, SetupTables::cardRows())
{
    setName ("CardSetup");
    setBackground (SetupTables::pageColour);
    // The lambdas below hold a reference to this preferences node and read its parameters only
    // when they run.
    auto& card = *console().prefs->card;

    // What the user changes goes to the console at once; the console's reports are only shown.
    for (const char* id : bindingIds)
        if (auto* group = get<rButton> (id))
            group->setClickCallback ([this, group] (int) { actions().sendNodeNow (*group->getParam()); });
    for (const char* id : comboIds)
        if (auto* box = get<xCombobox> (id))
            box->onChange = [this, box] {
                if (auto* p = box->getBinding().getParam())
                    actions().sendNodeNow (*p);
            };
    // Both MADI source flags send the same parameter, card.MADIsrc.
    for (const char* id : { "madifibre", "madicoax" })
        if (auto* flag = get<juce::Button> (id))
            flag->onClick = [this, &card] { actions().sendNodeNow (*card.MADIsrc); };
    if (auto* playback = get<rButton> ("playback"))
        playback->setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECplayb, i, true); });
    if (auto* select = get<rButton> ("sdsel"))
        select->setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECsdsel, i, true); });
    // The track count is refused only while recording, not in every state other than 0.
    getTrackCountButtons().setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECtracks, i, false); });
    onAction ("format", [this] { format.start(); });
    setCaptionText ("description", [this] { return juce::String (cardDescription (cardType)); });
    setCaptionText ("card1State", [this] { return juce::String (console().urec->sd1info->textCopy()); });
    setCaptionText ("card2State", [this] { return juce::String (console().urec->sd2info->textCopy()); });

    auto* urec = console().urec;
    // A card type change redoes the rows and the layout; SD state, info or selection changes only
    // refresh the format text and repaint the captions and lamps.
    watch ({ ParamLocator (console().stat->xcardtype) }, [this] { refreshCard(); });
    watch ({ ParamLocator (urec->sd1state), ParamLocator (urec->sd2state), ParamLocator (urec->sd1info),
             ParamLocator (urec->sd2info), ParamLocator (card.URECsdsel) },
           [this] {
               showFormatText();
               repaint();
           });
    // cardType starts at -1, so no row of the table is shown until this first refresh reads the
    // console's value.
    refreshCard();
}

bool CardSetup::isFormatRunning() const { return format.isRunning(); }

void CardSetup::refreshCard()
{
    cardType = console().stat->xcardtype->getValue();
    for (const auto& row : rowTypes)
        setRowShown (row.id, std::find (row.types.begin(), row.types.end(), cardType) != row.types.end());
    showFormatText();
    // The shown rows have changed, and for a recording card the USB row must be moved, so the
    // layout is redone.
    resized();
    repaint();
}

void CardSetup::showFormatText() { getFormatButton().setButtonText (format.buttonText()); }

xButton& CardSetup::getFormatButton() noexcept { return *get<xButton> ("format"); }
rButton& CardSetup::getTrackCountButtons() noexcept { return *get<rButton> ("tracks"); }

void CardSetup::resized()
{
    // The base layout runs first; the move then overrides the place it gave usbmode, and
    // restoreRowBounds puts the row back for any other card.
    TablePage::resized();
    // The recording cards show the USB configuration under "USB-Interface".
    if (isRecordingCard (cardType))
        moveRowTo ("usbmode", "usbmodeOfRecorder");
    else
        restoreRowBounds ("usbmode");
}

void CardSetup::recorderChoice (Cparam* param, int index, bool refusedWhileRunning)
{
    const int state = console().stat->urec->state->getValue();
    // Example: in state 3 all three settings are refused; in any other non-zero state only
    // playback and SD selection are refused, and the track count goes through.
    if (refusedWhileRunning ? state != 0 : state == recorderRecording)
    {
        showWarningBox ("SD-Card in use!", "Please stop recorder first...");
        return;
    }
    // The index is clamped to the parameter's range before it is set and sent: index 5 with a
    // range of 0..3 sets 3.
    param->setValue (juce::jlimit (param->getMinValue(), param->getMaxValue(), index));
    actions().sendNodeNow (*param);
}

void CardSetup::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    // Type 0 and any type outside 1..13 draw no picture; an image that is not valid is skipped as
    // well.
    if (cardType >= 1 && cardType <= 13)
        if (const auto picture = getBuiltinImage (ImageNames::cardPicture (cardType).c_str()); picture.isValid())
            g.drawImageAt (picture, rowBounds ("picture").getX(), rowBounds ("picture").getY());
    if (isRecordingCard (cardType))
        paintCardLamps (g);
}

void CardSetup::paintCardLamps (juce::Graphics& g) const
{
    const auto& urec = *console().urec;
    for (int card = 0; card < 2; ++card)
    {
        // A lamp per card: none without a card, green when ready, red for anything else.
        const int state = (card == 0 ? urec.sd1state : urec.sd2state)->getValue();
        // A state of 0 or below draws no lamp; ready (1) is green, and any other positive state is
        // red.
        if (state > 0)
        {
            g.setColour (juce::Colour (state == sdReady ? 0xff3ec43e : 0xffff4242));
            g.fillEllipse (rowBounds (card == 0 ? "card1Lamp" : "card2Lamp").toFloat());
        }
    }
}
