/*
 * Reads and writes the text codes of user controls through the codeForms table. Parsing tries the
 * forms whose button flag and first letter match the text, and takes the first one that reads the
 * whole text, keeps its fields in range and passes its extra check. Building checks the kind's
 * form the same way, then writes the fields back zero-padded. UserCode::argument packs the fields
 * into one int per kind. The MIDI helpers map a control's set and slot to a Cuserpar and fill its
 * MIDI fields from the code stored in Cconfig.
 */
#include "model/settings/UserControlCodes.h"

#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/settings/ConsoleScreenPages.h"
#include "model/settings/Cuserpar.h"

#include <cstring>
#include <iterator>

namespace
{
using K = UserCodeKind;

// Inclusive bounds of one field; the default 0..0 means any field a form does not use must stay 0.
struct Range
{
    int low = 0, high = 0;
};

/** A form written character by character: '1' '2' '3' are digits of fields 1..3 (a run of
    the same number is one field), 't' the MIDI message type, 'c' any one character (field 1
    is its code minus '@'); everything else stands for itself. */
struct CodeForm
{
    bool button;
    UserCodeKind kind;
    const char* form;
    Range ranges[3];
    const char* types = nullptr; // 't': the type letters taken
    bool (*fits) (const UserCode&) = nullptr; // what the ranges alone cannot say
};

// Fields are two-digit nn, screen s and page p. p must lie within screen s's page list. On the
// channel screen nn must be below 72, and on the effects screen with p above 0, nn is at most 4.
// "P0520" reads nn 5, s 2, p 0.
bool fitsPageJump (const UserCode& c)
{
    const int nn = c.fields[0], s = c.fields[1], p = c.fields[2];
    if (p >= ConsoleScreenPageItems[s].count)
        return false;
    if (s == ScreenChan)
        return nn < 72;
    if (s == ScreenFx && p != 0)
        return nn <= 4; // the effect layer, 0 none
    return true;
}

bool fitsInsert (const UserCode& c) { return stripHasInsert (c.fields[0]); }
// The send number must be below the strip's send count: strip 50 has 6, so "S5006" fails and
// "S5005" fits.
bool fitsSend (const UserCode& c) { return c.fields[1] < stripSendCount (c.fields[0]); }

bool fitsShowRecall (const UserCode& c)
{
    const int n = c.fields[0];
    return n <= 99 || (n >= 200 && n <= 299) || (n >= 400 && n <= 899);
}

// clang-format off
const CodeForm codeForms[] = {
    // button  kind              form        field ranges                      types    check
    { true,  K::sendsOnFader, "P110S",    { { 0, 71 } } },
    { true,  K::pageJump,     "P1123",    { { 0, 99 }, { 0, 9 }, { 0, 9 } }, nullptr, fitsPageJump },
    { true,  K::mute,         "O11",      { { 0, 85 } } },
    { true,  K::insert,       "I11",      { { 0, 71 } }, nullptr, fitsInsert },
    { true,  K::fxButton,     "X122",     { { 0, 7 }, { 0, 63 } } },
    { true,  K::midiButton,   "Mt11222",  { { 1, 16 }, { 0, 127 } }, "CNPcn" },
    { true,  K::remoteButton, "R111",     { { 0, 34 } } },
    { true,  K::showRecall,   "S111",     { { 0, 899 } }, nullptr, fitsShowRecall },
    { true,  K::usbRecorder,  "T1",       { { 0, 9 } } },
    { true,  K::sdRecorder,   "U11",      { { 0, 13 } } },
    { true,  K::sdSelect,     "L111",     { { 0, 199 } } },
    { true,  K::automix,      "A1",       { { 0, 9 } } }, // 0 group X, any other digit Y
    { false, K::fader,        "F11",      { { 0, 79 } } },
    { false, K::pan,          "P11",      { { 0, 71 } } },
    { false, K::send,         "S1122",    { { 0, 71 }, { 0, 15 } }, nullptr, fitsSend },
    { false, K::fxParam,      "X122",     { { 0, 7 }, { 0, 63 } } },
    { false, K::midiEncoder,  "Mt11222",  { { 1, 16 }, { 0, 127 } }, "CNP" },
    { false, K::remoteEncoder,"R111",     { { 0, 8 } } },
    { false, K::selectedParam,"Dc",       { { 0, 12 } } },
    { false, K::sdEncoder,    "U1",       { { 0, 2 } } },
};
// clang-format on

bool isFieldMark (char c) { return c >= '1' && c <= '3'; }

/** The code read by one form; kind none when it does not fit. */
UserCode readForm (const CodeForm& f, const char* text, int length)
{
    UserCode code;
    code.letter = text[0];
    // The text must be exactly as long as the form, so a shorter code never reads as a prefix.
    if ((int) std::strlen (f.form) != length)
        return code;

    for (int i = 0; i < length; ++i)
    {
        const char mark = f.form[i];
        const char c = text[i];
        if (isFieldMark (mark))
        {
            if (c < '0' || c > '9')
                return code;
            auto& field = code.fields[mark - '1'];
            // A run of one mark builds one field left to right: "F07" gives 0, then 7.
            field = field * 10 + (c - '0');
        }
        else if (mark == 't')
        {
            if (c == 0 || f.types == nullptr || std::strchr (f.types, c) == nullptr)
                return code;
            code.type = c;
        }
        else if (mark == 'c')
        {
            // Any character is taken; its code minus '@' becomes field 1, so for "Dc" '@' gives 0
            // and 'L' gives 12, the top of that form's range.
            code.fields[0] = (unsigned char) c - '@';
        }
        else if (c != mark)
        {
            return code;
        }
    }

    for (int k = 0; k < 3; ++k)
        if (code.fields[k] < f.ranges[k].low || code.fields[k] > f.ranges[k].high)
            return code;
    if (f.fits != nullptr && ! f.fits (code))
        return code;
    code.kind = f.kind;
    return code;
}

// Each kind appears in exactly one row of codeForms, so the first match is the only one.
const CodeForm* formOfKind (UserCodeKind kind)
{
    for (const auto& f : codeForms)
        if (f.kind == kind)
            return &f;
    return nullptr;
}
} // namespace

int UserCode::argument() const noexcept
{
    switch (kind)
    {
        // nn in the top byte, page in the middle, screen at the bottom: nn 5, s 2, p 1 gives
        // 0x050102.
        case K::pageJump:     return fields[0] << 16 | fields[2] << 8 | fields[1];
        case K::sendsOnFader: return fields[0] << 16 | 0xff00;
        case K::fxButton:
        case K::fxParam:
        case K::send:         return fields[0] << 8 | fields[1];
        case K::midiButton:
        case K::midiEncoder:
        case K::remoteButton:
        case K::remoteEncoder:
        // MIDI, remote and unparsed codes give 0; readUserControlMidi reads their fields instead.
        case K::none:         return 0;
        default:              return fields[0];
    }
}

UserCode parseUserCode (const char* text, int length, bool isButton) noexcept
{
    UserCode code;
    if (text == nullptr || length <= 0)
        return code;
    int n = 0;
    // Only characters up to the first NUL within length count, and that count is what each form's
    // length is compared with.
    while (n < length && text[n] != 0)
        ++n;
    if (n == 0)
        return code;
    code.letter = text[0];

    for (const auto& f : codeForms)
    {
        // The two five-letter 'P' button forms cannot both read one text: "P110S" needs a final
        // 'S', which "P1123" rejects as a non-digit.
        if (f.button != isButton || f.form[0] != text[0])
            continue;
        if (const auto read = readForm (f, text, n); read.isValid())
            return read;
    }
    return code;
}

UserCode parseUserCode (const std::string& text, bool isButton) noexcept
{
    return parseUserCode (text.c_str(), (int) text.size(), isButton);
}

std::string buildUserCode (const UserCode& code)
{
    const auto* f = formOfKind (code.kind);
    if (f == nullptr)
        return {};
    // The same range and extra checks as readForm, so only a code that would parse back is
    // written; the type is checked when it is written.
    for (int k = 0; k < 3; ++k)
        if (code.fields[k] < f->ranges[k].low || code.fields[k] > f->ranges[k].high)
            return {};
    if (f->fits != nullptr && ! f->fits (code))
        return {};

    std::string text;
    UserCode left = code;
    const int formLength = (int) std::strlen (f->form);
    for (int i = 0; i < formLength; ++i)
    {
        const char mark = f->form[i];
        if (isFieldMark (mark))
        {
            // The digits of a field from its first to its last position.
            int width = 0;
            while (i + width < formLength && f->form[i + width] == mark)
                ++width;
            auto digits = std::to_string (left.fields[mark - '1']);
            // Pads with zeros to the run's width: fader 7 on "F11" writes "F07", show 5 on "S111"
            // writes "S005".
            text += std::string ((size_t) std::max (0, width - (int) digits.size()), '0') + digits;
            i += width - 1;
        }
        else if (mark == 't')
        {
            // The type must be one of the form's letters; a zero or 'p' type writes nothing.
            if (code.type == 0 || std::strchr (f->types, code.type) == nullptr)
                return {};
            text += code.type;
        }
        else if (mark == 'c')
        {
            text += (char) ('@' + code.fields[0]);
        }
        else
        {
            text += mark;
        }
    }
    return text;
}

bool isUserCodeLetter (char letter, bool isButton) noexcept
{
    for (const auto& f : codeForms)
        if (f.button == isButton && f.form[0] == letter)
            return true;
    return false;
}

bool stripHasInsert (int strip) noexcept
{
    return (strip >= 0 && strip < 32) || (strip >= 48 && strip < 72);
}

int stripSendCount (int strip) noexcept
{
    if (strip >= 0 && strip < 48)
        return 16;
    // Strips 0-47 have 16 sends, 48-63 and 70-71 have 6, and the rest have none, so any send code
    // on those fails fitsSend.
    if ((strip >= 48 && strip < 64) || strip == 70 || strip == 71)
        return 6;
    return 0;
}

bool readUserControlMidi (const char* code, int length, bool isButton, UserControlMidi& out) noexcept
{
    const auto read = parseUserCode (code, length, isButton);
    switch (read.kind)
    {
        case K::midiButton:
        case K::midiEncoder:
            out = { read.type, read.fields[0], read.fields[1] };
            return true;
        case K::remoteButton:
        case K::remoteEncoder:
            // Remote codes become type 'B' or 'E' with channel 0, and Cuserpar::changed skips both
            // that channel and those letters.
            out = { isButton ? 'B' : 'E', 0, read.fields[0] };
            return true;
        default:
            return false;
    }
}

int userParameterOfControl (bool isButton, int set, int slot) noexcept
{
    if (set < 0 || set > 2 || slot < 0 || slot >= (isButton ? 8 : 4))
        return -1;
    // Buttons take parameters 0-23, eight per set, and encoders 24-35, four per set: encoder set 2
    // slot 3 gives 24 + 8 + 3 = 35.
    return isButton ? 8 * set + slot : 24 + 4 * set + slot;
}

void decodeUserControlFields (const Cconfig& config, Cstate& stat, bool isButton, int set, int slot) noexcept
{
    const int u = userParameterOfControl (isButton, set, slot);
    if (u < 0)
        return;

    const Cparam* codeParam = isButton ? config.btn[8 * set + slot] : config.enc[4 * set + slot];
    const auto code = codeParam->textCopy();

    UserControlMidi fields;
    if (! readUserControlMidi (code.c_str(), (int) code.size(), isButton, fields))
        return;

    auto* userpar = stat.userpar[u];
    userpar->midiType = fields.type;
    userpar->midiChannel = fields.channel;
    userpar->midiNumber = fields.number;
}
