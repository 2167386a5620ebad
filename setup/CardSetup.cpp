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

const RowTypes rowTypes[] = {
    { "ufifc", { 1 } },           { "ufmode", { 1 } },         { "usbmode", { 2, 6, 10, 12 } },
    { "adatwc", { 4, 8 } },       { "adatsync", { 4, 8 } },    { "madimode", { 5, 9 } },
    { "madifibre", { 5, 9 } },    { "madicoax", { 5, 9 } },    { "madiin", { 5, 9 } },
    { "madiout", { 5, 9 } },      { "playback", { 10, 12 } },  { "routing", { 10, 12 } },
    { "sdsel", { 10, 12 } },      { "format", { 10, 12 } },    { "tracks", { 10, 12 } },
};

const char* const bindingIds[] = { "ufifc", "adatwc", "madimode", "routing" };
const char* const comboIds[] = { "ufmode", "usbmode", "adatsync", "madiin", "madiout" };

/** The card's size in GB: the number its info text starts with (at most three digits). */
constexpr int sdReady = 1;
constexpr int recorderRecording = 3;

struct TextLine
{
    int y;
    const char* text;
};
} // namespace

const char* CardSetup::cardDescription (int type) { return type >= 0 && type < cardTypeCount ? cardDescriptions[type] : ""; }

CardSetup::CardSetup (const PageContext& context) : TablePage (context, SetupTables::cardRows())
{
    setName ("CardSetup");
    setBackground (SetupTables::pageColour);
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
    for (const char* id : { "madifibre", "madicoax" })
        if (auto* flag = get<juce::Button> (id))
            flag->onClick = [this, &card] { actions().sendNodeNow (*card.MADIsrc); };
    if (auto* playback = get<rButton> ("playback"))
        playback->setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECplayb, i, true); });
    if (auto* select = get<rButton> ("sdsel"))
        select->setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECsdsel, i, true); });
    getTrackCountButtons().setChoiceHandler ([this, &card] (int i) { recorderChoice (card.URECtracks, i, false); });
    onAction ("format", [this] { format.start(); });

    auto* urec = console().urec;
    watch ({ ParamLocator (console().stat->xcardtype) }, [this] { refreshCard(); });
    watch ({ ParamLocator (urec->sd1state), ParamLocator (urec->sd2state), ParamLocator (urec->sd1info),
             ParamLocator (urec->sd2info), ParamLocator (card.URECsdsel) },
           [this] {
               showFormatText();
               repaint();
           });
    refreshCard();
}

bool CardSetup::isFormatRunning() const { return format.isRunning(); }

void CardSetup::refreshCard()
{
    cardType = console().stat->xcardtype->getValue();
    for (const auto& row : rowTypes)
        setRowShown (row.id, std::find (row.types.begin(), row.types.end(), cardType) != row.types.end());
    showFormatText();
    resized();
    repaint();
}

void CardSetup::showFormatText() { getFormatButton().setButtonText (format.buttonText()); }

xButton& CardSetup::getFormatButton() noexcept { return *get<xButton> ("format"); }
rButton& CardSetup::getTrackCountButtons() noexcept { return *get<rButton> ("tracks"); }

void CardSetup::resized()
{
    TablePage::resized();
    // The recording cards show the USB configuration under "USB-Interface".
    if (isRecordingCard (cardType))
        setRowBounds ("usbmode", { 240, 264, 136, 24 });
    else
        restoreRowBounds ("usbmode");
}

void CardSetup::recorderChoice (Cparam* param, int index, bool refusedWhileRunning)
{
    const int state = console().stat->urec->state->getValue();
    if (refusedWhileRunning ? state != 0 : state == recorderRecording)
    {
        showWarningBox ("SD-Card in use!", "Please stop recorder first...");
        return;
    }
    param->setValue (juce::jlimit (param->getMinValue(), param->getMaxValue(), index));
    actions().sendNodeNow (*param);
}

void CardSetup::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    g.setColour (juce::Colour (SetupTables::captionColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText (cardDescription (cardType), 50, 7, 340, 24, juce::Justification::centredLeft);
    if (cardType >= 1 && cardType <= 13)
        if (const auto picture = getBuiltinImage (ImageNames::cardPicture (cardType).c_str()); picture.isValid())
            g.drawImageAt (picture, 60, 42);
    paintTexts (g);
    if (isRecordingCard (cardType))
        paintCardStates (g);
}

void CardSetup::paintTexts (juce::Graphics& g) const
{
    auto caption = [&g] (const char* text, int x, int y, int w, float size = 14.0f, bool bold = true) {
        g.setFont (juce::Font ("Arial", size, bold ? juce::Font::bold : juce::Font::plain));
        g.drawText (text, x, y, w, 20, juce::Justification::centredLeft);
    };
    auto lines = [&caption] (std::initializer_list<TextLine> text, int x, int w, float size) {
        for (const auto& line : text)
            caption (line.text, x, line.y, w, size, false);
    };
    const int w = SetupTables::pageWidth;
    switch (cardType)
    {
        case 1:
            caption ("Interface", 40, 140, 160);
            caption ("Configuration", 200, 140, 160);
            break;
        case 2: case 6:
            caption ("Configuration", 148, 132, 160);
            break;
        case 3: case 7:
            lines ({ { 220, "Select synchronization (clock source) 'Exp.Card' on" },
                     { 236, "Setup/mixer page when operating in a Dante(TM) network." },
                     { 260, "Use Audinate Dante Controller application (PC/Mac)" },
                     { 276, "for signal routing and network configuration." },
                     { 300, "See QSG for further information." } }, 80, 400, 13.0f);
            break;
        case 4: case 8:
            caption ("BNC Word Clock I/O", 40, 140, 160);
            caption ("Sync Source", 200, 140, 160);
            lines ({ { 220, "Make sure clock synchronization is set to 'Exp.Card' on Setup/mixer page" },
                     { 236, "when synchronizing to external Word Clock or ADAT source." } }, 80, 480, 13.0f);
            break;
        case 5: case 9:
            caption ("MADI Mode", 30, 140, 120);
            caption ("MADI Inputs", 180, 140, 120);
            caption ("MADI Outputs", 300, 140, 120);
            caption ("MADI Source", 420, 140, 120);
            lines ({ { 220, "Choose the appropriate synchronization on Setup/mixer page." },
                     { 240, "When both MADI sources are active, the fibre-optic connection will be used." },
                     { 260, "The coaxial input will be used for redundancy in case that the fibre connection fails." },
                     { 280, "Output streams always provide on both, fibre and coaxial connectors." },
                     { 300, "MADI output will carry the 32 console channels and the remaining MADI input channels." } },
                   80, w - 85, 13.0f);
            break;
        case 10: case 12:
            caption ("Configuration:", 50, 136, 160);
            caption ("Playback", 80, 160, 160, 15.0f);
            caption ("Channel Routing", 80, 240, 160, 15.0f);
            caption ("SD-Cards", 240, 160, 170, 15.0f);
            caption ("USB-Interface", 240, 240, 170, 15.0f);
            caption ("Select SD-Card", 420, 160, 170, 15.0f);
            caption ("SD-Recording", 420, 240, 170, 15.0f);
            break;
        case 11: case 13:
            lines ({ { 136, "Use Synchronization 'Exp.Card' (external clock source) on Setup/global page, when " },
                     { 150, "connecting to a SoundGridTM network. Use internal synchronization, when using native" },
                     { 164, "plug-in processing or recording on your Mac/PC directly." },
                     { 182, "To obtain the software, the drivers, and any licenses needed, download Waves Central" },
                     { 196, "(Mac/PC) from the Downloads section of the card maker's web site." },
                     { 210, "Run the installer and follow the onscreen instructions when finished." },
                     { 224, "Launch Waves Central. Install Products. Install from Online. Check 'All Waves products'. " },
                     { 238, "Make sure that your WSG driver is checked, and click on the Install button." },
                     { 260, "Note: WSG cards are running WAVES SoundGrid Technology firmware," },
                     { 274, "which is intellectual property of WAVES, exclusively. If the card firmware needs" },
                     { 288, "to be updated, this will be done through WAVES online resources." } },
                   40, w - 45, 14.0f);
            caption ("There are no WSG resources available from Quorvast/Selvane.", 40, 308, w - 45);
            break;
        default:
            break;
    }
}

void CardSetup::paintCardStates (juce::Graphics& g) const
{
    const auto& urec = *console().urec;
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    for (int card = 0; card < 2; ++card)
    {
        const int y = 186 + 20 * card;
        const int state = (card == 0 ? urec.sd1state : urec.sd2state)->getValue();
        // A lamp per card: none without a card, green when ready, red for anything else.
        if (state > 0)
        {
            g.setColour (juce::Colour (state == sdReady ? 0xff3ec43e : 0xffff4242));
            g.fillEllipse (241.0f, (float) y + 1.0f, 13.0f, 13.0f);
        }
        g.setColour (juce::Colour (SetupTables::captionColour));
        g.drawText (juce::String ((card == 0 ? urec.sd1info : urec.sd2info)->textCopy()), 260, y - 2, 150, 20,
                    juce::Justification::centredLeft);
    }
}
