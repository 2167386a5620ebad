#include "surface/UserControl.h"

#include "controls/look/UiFont.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConsoleScreenPages.h"
#include "model/settings/UserControlCodes.h"
#include "model/settings/UserControlTexts.h"
#include "model/startup/ConsoleModels.h"

#include <cstring>

namespace
{
using K = UserCodeKind;

constexpr juce::uint32 swatchColours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
constexpr int encoderRows = 4;
constexpr int screenList = 6, pageList = 7, stripList = 3;
constexpr int sendsOnFaderItem = 10;

bool isButtonRow (int row) { return row >= encoderRows; }

int valueOf (const Cparam* p) { return p != nullptr ? p->getValue() : 0; }

/** The model's name, for the row labels that differ by model. */
juce::String modelName()
{
    const int m = gConsoleModel.load();
    return m >= 0 && m < consoleModelCount ? ConsoleModelNames[m] : "";
}
} // namespace

UserComboBox::UserComboBox (int r, int column)
    : juce::ComboBox ("userComboBox"), row (r), list (column), count (column == 1 ? 16 : 12)
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0));
    setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff4b4b4b));
    setColour (juce::ComboBox::textColourId, juce::Colour (0xffe0e0e0));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffe0e0e0));
}

UserControl::UserControl (const PageContext& c, int s)
    : Page (c), set (juce::jlimit (0, 2, s))
{
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col)
        {
            auto& box = boxes[(size_t) r][(size_t) col];
            box = std::make_unique<UserComboBox> (r, col + 1);
            addChildComponent (*box);
            box->setBounds (270 + 130 * col, 60 + 30 * r, 120, 24);
            box->addListener (this);
        }
    for (int k = 0; k < 16; ++k)
    {
        auto& button = colourButtons[(size_t) k];
        button = std::make_unique<jButton>();
        addAndMakeVisible (*button);
        button->setBounds (30, 60 + 16 * k, 104, 16);
        button->addListener (this);
    }
    colour = console().config != nullptr ? valueOf (console().config->colours[set]) : 0;
    for (int r = 0; r < rows; ++r)
        parseTargetCode (r);
}

Cparam* UserControl::codeOf (int row) const
{
    auto* config = console().config;
    if (config == nullptr || row < 0 || row >= rows)
        return nullptr;
    return isButtonRow (row) ? config->btn[8 * set + row - encoderRows] : config->enc[4 * set + row];
}

// --- reading a code into the choices ---------------------------------------------------

bool UserControl::readEncoder (const std::string& text, Choice& c)
{
    const auto code = parseUserCode (text, false);
    const auto& f = code.fields;
    switch (code.kind)
    {
        case K::fader: c = { 1, { { stripList, 80, f[0] } }, 1 }; return true;
        case K::pan: c = { 2, { { stripList, 72, f[0] } }, 1 }; return true;
        case K::send: c = { 3, { { stripList, 72, f[0] }, { 4, stripSendCount (f[0]), f[1] } }, 2 }; return true;
        case K::fxParam: c = { 4, { { 9, 8, f[0] }, { 10 + f[0], 64, f[1] } }, 2 }; return true;
        case K::midiEncoder:
        {
            const int type = code.type == 'N' ? 1 : code.type == 'P' ? 2 : 0;
            c = { 5, { { 28, 3, type }, { stripList, 16, f[0] - 1 }, { 29, 128, f[1] } }, code.type == 'P' ? 2 : 3 };
            return true;
        }
        case K::remoteEncoder: c = { 6, { { 31, 9, f[0] } }, 1 }; return true;
        case K::selectedParam: c = { 7, { { 5, 13, f[0] } }, 1 }; return true;
        case K::sdEncoder: c = { 8, { { 41, 3, f[0] } }, 1 }; return true;
        default: break;
    }
    if (! text.empty() && isUserCodeLetter (text[0], false))
        return false;
    c = {};
    return true;
}

bool UserControl::readButton (const std::string& text, Choice& c)
{
    const auto code = parseUserCode (text, true);
    const auto& f = code.fields;
    switch (code.kind)
    {
        case K::sendsOnFader:
            pageListScreen = 0;
            c = { 1, { { screenList, 11, sendsOnFaderItem }, { stripList, 72, f[0] } }, 2 };
            return true;
        case K::pageJump:
        {
            pageListScreen = f[1];
            c = { 1, { { screenList, 11, f[1] }, { pageList, ConsoleScreenPageItems[f[1]].count, f[2] } }, 2 };
            if (f[1] == ScreenChan)
                c.columns[2] = { stripList, 72, f[0] }, c.shown = 3;
            else if (f[1] == ScreenFx && f[2] != 0)
                c.columns[2] = { 35, 5, f[0] }, c.shown = 3;
            return true;
        }
        case K::mute: c = { 2, { { stripList, 86, f[0] } }, 1 }; return true;
        case K::insert: c = { 3, { { 33, 56, f[0] < 32 ? f[0] : f[0] - 16 } }, 1 }; return true;
        case K::fxButton: c = { 4, { { 9, 8, f[0] }, { 20 + f[0], 64, f[1] } }, 2 }; return true;
        case K::midiButton:
        {
            const bool toggles = code.type == 'c' || code.type == 'n';
            const int type = code.type == 'N' || code.type == 'n' ? 1 : code.type == 'P' ? 2 : 0;
            c = { toggles ? 6 : 5, { { 28, toggles ? 2 : 3, type }, { stripList, 16, f[0] - 1 }, { 29, 128, f[1] } }, 3 };
            return true;
        }
        case K::remoteButton: c = { 7, { { 30, 35, f[0] } }, 1 }; return true;
        case K::showRecall:
            if (f[0] <= 99)
                c = { 9, { { 32, 100, f[0] } }, 1 };
            else if (f[0] <= 299)
                c = { 10, { { 36, 100, f[0] - 200 } }, 1 };
            else
                c = { 8, { { 37, 500, f[0] - 400 } }, 1 };
            return true;
        case K::usbRecorder: c = { 11, { { 34, 10, f[0] } }, 1 }; return true;
        case K::sdRecorder: c = { 12, { { 38, 14, f[0] } }, 1 }; return true;
        case K::sdSelect:
            c = f[0] <= 99 ? Choice { 13, { { 39, 100, f[0] } }, 1 } : Choice { 14, { { 40, 100, f[0] - 100 } }, 1 };
            return true;
        case K::automix:
            if (f[0] > 1)
                break; // the page's choices name groups X and Y by 0 and 1 only
            c = { 15, { { 42, 2, f[0] } }, 1 };
            return true;
        default: break;
    }
    if (! text.empty() && isUserCodeLetter (text[0], true))
        return false;
    c = {};
    return true;
}

void UserControl::parseTargetCode (int row)
{
    auto* code = codeOf (row);
    if (code == nullptr)
        return;
    Choice c;
    const auto text = code->textCopy();
    if (! (isButtonRow (row) ? readButton (text, c) : readEncoder (text, c)))
        return; // a known letter whose fields do not fit: the row stays as it was
    show (row, c);
}

void UserControl::show (int row, const Choice& c)
{
    const bool button = isButtonRow (row);
    auto fill = [this, row] (int col, int list, int count, int selection) {
        auto& box = *boxes[(size_t) row][(size_t) col];
        box.list = list;
        box.count = count;
        box.clear (juce::dontSendNotification);
        for (int i = 0; i < count; ++i)
        {
            const auto text = list == pageList ? (i < ConsoleScreenPageItems[pageListScreen].count
                                                      ? std::string (ConsoleScreenPageItems[pageListScreen].items[i]) : std::string())
                                               : userControlItem (list, i, console());
            if (! text.empty())
                box.addItem (juce::String (text), i + 1);
        }
        box.setSelectedId ((selection >= 0 && selection < count ? selection : 0) + 1, juce::dontSendNotification);
        box.setVisible (true);
        box.repaint();
    };
    fill (0, button ? 2 : 1, button ? 16 : 9, c.type);
    for (int col = 1; col < columns; ++col)
    {
        if (col <= c.shown)
            fill (col, c.columns[col - 1].list, c.columns[col - 1].count, c.columns[col - 1].selection);
        else
            boxes[(size_t) row][(size_t) col]->setVisible (false);
    }
}

// --- writing the choices as a code -----------------------------------------------------

void UserControl::buildTargetCode (int row, int changed)
{
    auto* param = codeOf (row);
    if (param == nullptr)
        return;
    auto& r = boxes[(size_t) row];
    int s[columns];
    int list[columns];
    for (int col = 0; col < columns; ++col)
    {
        s[col] = juce::jmax (0, r[(size_t) col]->getSelectedId() - 1);
        list[col] = r[(size_t) col]->list;
    }
    const int type = s[0];
    // Resets: a choice before a column makes it start again unless it already shows its list.
    auto resetUnless = [&] (int col, bool when) {
        if (when)
            s[col] = 0;
    };

    UserCode code;
    const bool button = isButtonRow (row);
    if (! button)
    {
        switch (type)
        {
            case 1:
            case 2:
                resetUnless (1, changed < 2 && list[1] != stripList);
                code = { type == 1 ? K::fader : K::pan, 0, 0, { s[1] } };
                break;
            case 3:
                resetUnless (2, changed < 3 && list[2] != 4);
                resetUnless (1, changed < 2 && list[1] != stripList);
                code = { K::send, 'S', 0, { s[1], s[2] < stripSendCount (s[1]) ? s[2] : 0 } };
                break;
            case 4:
                resetUnless (2, changed < 3 && list[2] < 11);
                resetUnless (1, changed < 2 && list[1] != 10);
                code = { K::fxParam, 'X', 0, { s[1], s[2] } };
                break;
            case 5:
                resetUnless (3, changed < 4 && list[3] != 29);
                resetUnless (2, changed < 4 && list[2] != stripList);
                resetUnless (1, changed < 2 && list[1] != 28);
                code = { K::midiEncoder, 'M', "CNP"[juce::jlimit (0, 2, s[1])], { s[2] + 1, s[3] } };
                break;
            case 6:
                resetUnless (1, changed < 2 && list[1] != 31);
                code = { K::remoteEncoder, 'R', 0, { s[1] } };
                break;
            case 7:
                resetUnless (1, changed < 2 && list[1] != 5);
                code = { K::selectedParam, 'D', 0, { s[1] } };
                break;
            case 8:
                resetUnless (1, changed < 3 && list[1] != 41);
                code = { K::sdEncoder, 'U', 0, { s[1] } };
                break;
            default: break;
        }
    }
    else
    {
        auto single = [&] (int wanted, UserCodeKind kind, int offset) {
            resetUnless (1, changed < 2 && list[1] != wanted);
            code = { kind, 0, 0, { s[1] + offset } };
        };
        switch (type)
        {
            case 1:
                resetUnless (1, changed < 2 && list[1] != screenList);
                if (s[1] == sendsOnFaderItem)
                {
                    resetUnless (2, changed < 3 && list[2] != stripList);
                    code = { K::sendsOnFader, 'P', 0, { s[2] } };
                }
                else
                {
                    resetUnless (3, changed < 4 && list[3] != stripList && list[3] != 35);
                    resetUnless (2, changed < 3);
                    // The strip or layer counts only on the screens that have one.
                    const bool usesNumber = s[1] == ScreenChan || (s[1] == ScreenFx && s[2] != 0);
                    code = { K::pageJump, 'P', 0, { usesNumber ? s[3] : 0, s[1], s[2] } };
                    if (s[1] == ScreenFx && s[2] != 0 && list[3] != 35)
                        code.fields[0] = 0;
                }
                break;
            case 2: single (stripList, K::mute, 0); break;
            case 3:
                resetUnless (1, changed < 2 && list[1] != 33);
                code = { K::insert, 'I', 0, { s[1] < 32 ? s[1] : s[1] + 16 } };
                break;
            case 4:
                resetUnless (2, changed < 3 && list[2] < 11);
                resetUnless (1, changed < 2 && list[1] != 10);
                code = { K::fxButton, 'X', 0, { s[1], s[2] } };
                break;
            case 5:
            case 6:
            {
                const bool toggles = type == 6;
                if (toggles && s[1] >= 2)
                    s[1] = 0;
                resetUnless (3, changed < 4 && list[3] != 29);
                resetUnless (2, changed < 4 && list[2] != stripList);
                resetUnless (1, changed < 2 && list[1] != 28);
                const char* types = toggles ? "cn" : "CNP";
                code = { K::midiButton, 'M', types[juce::jlimit (0, toggles ? 1 : 2, s[1])], { s[2] + 1, s[3] } };
                break;
            }
            case 7: single (30, K::remoteButton, 0); break;
            case 8: single (37, K::showRecall, 400); break;
            case 9: single (32, K::showRecall, 0); break;
            case 10: single (36, K::showRecall, 200); break;
            case 11: single (34, K::usbRecorder, 0); break;
            case 12: single (38, K::sdRecorder, 0); break;
            case 13: single (39, K::sdSelect, 0); break;
            case 14: single (40, K::sdSelect, 100); break;
            case 15: single (42, K::automix, 0); break;
            default: break;
        }
    }

    const auto text = buildUserCode (code);
    if (type == 0 || ! text.empty())
        param->parseText (text.c_str(), (int) text.size());
    parseTargetCode (row);
}

// --- records, clicks, look -------------------------------------------------------------

void UserControl::update (const ChangeRecord& record)
{
    Page::update (record);
    if (record.kind != ChangeLocal || record.category != 36 || record.pointer == nullptr || console().config == nullptr)
        return;
    auto* node = static_cast<Cnode*> (record.pointer);
    if (node == console().config->colours[set])
    {
        colour = valueOf (console().config->colours[set]);
        repaint();
        return;
    }
    for (int r = 0; r < rows; ++r)
        if (node == codeOf (r))
            parseTargetCode (r);
}

void UserControl::comboBoxChanged (juce::ComboBox* box)
{
    if (auto* user = dynamic_cast<UserComboBox*> (box))
        buildTargetCode (user->row, user->list - 1);
}

void UserControl::buttonClicked (juce::Button* button)
{
    for (int k = 0; k < 16; ++k)
        if (button == colourButtons[(size_t) k].get() && console().config != nullptr)
        {
            colour = k;
            console().config->colours[set]->setValue (k);
            repaint();
        }
}

juce::String UserControl::rowLabel (int row) const
{
    const auto model = modelName();
    const bool button = isButtonRow (row);
    const int n = button ? row - encoderRows + 1 : row + 1;
    if (model == "KorvoC" || model == "KorvoP")
        return button ? "Button " + juce::String (n) : "[Encoder " + juce::String (n) + "]";
    if (model == "KorvoCORE")
    {
        if (! button)
            return n <= 2 ? "Encoder " + juce::String (n) : "[Encoder " + juce::String (n) + "]";
        return n <= 4 ? "Button " + juce::String (n + 2) : "[Button " + juce::String (n + 4) + "]";
    }
    return button ? "Button " + juce::String (n + 4) : "Encoder " + juce::String (n);
}

void UserControl::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff111111));
    g.fillRect (getLocalBounds().reduced (5));
    g.setFont (uiFont (16.0f));
    g.setColour (juce::Colour (0xffededed));
    g.drawText ("Assignable Controls Configuration", 280, 6, 260, 20, juce::Justification::centredLeft);
    g.drawText ("Select Color", 30, 34, 100, 20, juce::Justification::centred);
    g.drawText ("Control", 164, 34, 100, 20, juce::Justification::centred);
    g.drawText ("Target Type", 266, 34, 120, 20, juce::Justification::centred);

    g.setColour (juce::Colour (0xffe0e0e0));
    for (int r = 0; r < rows; ++r)
        g.drawText (rowLabel (r), 180, 60 + 30 * r, 90, 24, juce::Justification::centredLeft);

    g.setFont (uiFont (13.0f));
    for (int k = 0; k < 16; ++k)
    {
        const int y = 60 + 16 * k;
        const juce::Colour c (swatchColours[k & 7]);
        g.setColour (c);
        g.fillRect (30, y, 100, 16);
        if (k < 8)
        {
            g.setColour (k == 0 ? juce::Colour (0xff606060) : juce::Colours::black);
            g.fillRect (31, y + 1, 98, 14);
            g.setColour (c);
        }
        else
        {
            g.setColour (k == 8 ? juce::Colour (0xff808080) : juce::Colours::black);
        }
        g.drawText ("Assign", 60, y, 40, 17, juce::Justification::centred, false);
    }
    g.setColour (juce::Colour (0xff63a9ff));
    g.drawRect (27, 57 + 16 * colour, 106, 22, 4);
}
