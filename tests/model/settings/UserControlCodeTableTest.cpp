// The code table both ways: every form read into its fields and written back to the same text,
// and the codes that must not be read (short, overlong, out of range on either side, unknown).
#include "model/settings/UserControlCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace
{
using K = UserCodeKind;

// One row per code that must read: the text, whether it is read as a button or an encoder code,
// and the kind, fields, type and argument the read must give.
struct Good
{
    const char* text;
    // The same letter reads as a different kind for buttons and encoders: "P0151" is a page jump
    // as a button, while "P71" as an encoder is a pan.
    bool button;
    UserCodeKind kind;
    int fields[3];
    // Only the MIDI forms carry a type character ('c' in "Mc16127", 'P' in "MP01000"); every other
    // row expects 0.
    char type;
    // Expected value of argument(). For "P0151" with fields {1, 5, 1} that is 1 << 16 | 1 << 8 | 5
    // = 65797; rows such as "R034" and the MIDI codes expect 0 whatever their fields.
    int argument;
};

// clang-format off
const Good goodCodes[] = {
    { "P0151",   true,  K::pageJump,      { 1, 5, 1 },   0,   1 << 16 | 1 << 8 | 5 },
    { "P0010",   true,  K::pageJump,      { 0, 1, 0 },   0,   1 },
    { "P000S",   true,  K::sendsOnFader,  { 0, 0, 0 },   0,   0xff00 },
    { "P710S",   true,  K::sendsOnFader,  { 71, 0, 0 },  0,   71 << 16 | 0xff00 },
    { "O85",     true,  K::mute,          { 85, 0, 0 },  0,   85 },
    { "I64",     true,  K::insert,        { 64, 0, 0 },  0,   64 },
    { "X763",    true,  K::fxButton,      { 7, 63, 0 },  0,   7 << 8 | 63 },
    { "Mc16127", true,  K::midiButton,    { 16, 127, 0 }, 'c', 0 },
    { "R034",    true,  K::remoteButton,  { 34, 0, 0 },  0,   0 },
    { "S899",    true,  K::showRecall,    { 899, 0, 0 }, 0,   899 },
    { "S200",    true,  K::showRecall,    { 200, 0, 0 }, 0,   200 },
    { "T9",      true,  K::usbRecorder,   { 9, 0, 0 },   0,   9 },
    { "U13",     true,  K::sdRecorder,    { 13, 0, 0 },  0,   13 },
    { "L199",    true,  K::sdSelect,      { 199, 0, 0 }, 0,   199 },
    { "A1",      true,  K::automix,       { 1, 0, 0 },   0,   1 },
    { "A9",      true,  K::automix,       { 9, 0, 0 },   0,   9 }, // any digit but 0: group Y
    { "F79",     false, K::fader,         { 79, 0, 0 },  0,   79 },
    { "P71",     false, K::pan,           { 71, 0, 0 },  0,   71 },
    { "S4715",   false, K::send,          { 47, 15, 0 }, 0,   47 << 8 | 15 },
    { "S7105",   false, K::send,          { 71, 5, 0 },  0,   71 << 8 | 5 },
    { "X000",    false, K::fxParam,       { 0, 0, 0 },   0,   0 },
    { "MP01000", false, K::midiEncoder,   { 1, 0, 0 },   'P', 0 },
    { "R008",    false, K::remoteEncoder, { 8, 0, 0 },   0,   0 },
    { "D@",      false, K::selectedParam, { 0, 0, 0 },   0,   0 },
    { "DL",      false, K::selectedParam, { 12, 0, 0 },  0,   12 },
    { "U2",      false, K::sdEncoder,     { 2, 0, 0 },   0,   2 },
};
// clang-format on

struct Bad
{
    const char* text;
    bool button;
};

// Texts that must not be read, each with the side it is tried on. "X0-1" and "P71" show that a
// text can fit one side and still fail on the other.
const Bad badCodes[] = {
    { "", true },         { "F", false },       { "X0-1", true },    { "X0-1", false },   { "O-5", true },
    { "O86", true },      { "O5", true },       { "O050", true },    { "I35", true },     { "I72", true },
    { "X800", true },     { "X064", false },    { "Mc17001", true }, { "MC00001", true }, { "MC01128", true },
    { "Mc01001", false }, { "MX01001", true },  { "R035", true },    { "R009", false },   { "S150", true },
    { "S900", true },     { "S300", true },     { "T", true },       { "U14", true },     { "L200", true },
    { "A12", true },      { "F80", false },     { "P72", false },    { "S6400", false },  { "S4806", false },
    { "S0016", false },   { "D?", false },      { "DM", false },     { "U3", false },     { "P0A10", true },
    { "P07S0", true },    { "P720S", true },    { "P0017", true },   { "P7200", true },   { "P0555", true },
    { "Q01", true },      { "F05 ", false },    { "F05F05F05F05", false }, { "F 5", false },
};
} // namespace

TEST (UserControlCodeTable, ReadsEveryFormAndWritesItBack)
{
    for (const auto& g : goodCodes)
    {
        // The length is passed explicitly, so the parser reads that many bytes rather than relying
        // on a terminator.
        const auto code = parseUserCode (g.text, (int) std::strlen (g.text), g.button);
        // ASSERT rather than EXPECT: with the wrong kind, the field checks below would only add
        // noise.
        ASSERT_EQ (code.kind, g.kind) << g.text;
        EXPECT_EQ (code.letter, g.text[0]) << g.text;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ (code.fields[k], g.fields[k]) << g.text << " field " << k;
        EXPECT_EQ (code.type, g.type) << g.text;
        EXPECT_EQ (code.argument(), g.argument) << g.text;
        // The round trip must give back the exact text, zero padding included: "O05" and "P0010"
        // come back as written.
        EXPECT_EQ (buildUserCode (code), g.text);
    }
}

TEST (UserControlCodeTable, CodesThatDoNotFitTheirFormAreNotRead)
{
    for (const auto& b : badCodes)
    {
        // A bad code still comes back as a UserCode, with kind none rather than an error.
        const auto code = parseUserCode (b.text, (int) std::strlen (b.text), b.button);
        EXPECT_EQ (code.kind, K::none) << b.text;
        // Even an unread code keeps its first character as its letter.
        EXPECT_EQ (code.letter, b.text[0]) << b.text;
        // A code of kind none builds to an empty text.
        EXPECT_EQ (buildUserCode (code), "") << b.text;
    }

    // The length bounds the read, with or without a NUL inside it.
    EXPECT_FALSE (parseUserCode ("F05", 2, false).isValid());
    // The given length runs past the NUL into a further byte, and the code is still expected to
    // read.
    EXPECT_TRUE (parseUserCode ("F05\0x", 5, false).isValid());
    // A null text with a nonzero length must give an invalid code.
    EXPECT_FALSE (parseUserCode (nullptr, 3, false).isValid());
}

// The build checks the same ranges as the read, so it never writes a text the read would refuse.
TEST (UserControlCodeTable, BuildsOnlyWhatItCouldReadBack)
{
    // Brace order is kind, letter, type, fields.
    UserCode fader { K::fader, 'F', 0, { 74, 0, 0 } };
    EXPECT_EQ (buildUserCode (fader), "F74");
    fader.fields[0] = 80;
    // 80 is one past the last fader, matching the unread "F80".
    EXPECT_EQ (buildUserCode (fader), "");

    UserCode midi { K::midiButton, 'M', 'n', { 3, 64, 0 } };
    EXPECT_EQ (buildUserCode (midi), "Mn03064");
    midi.type = 'x';
    EXPECT_EQ (buildUserCode (midi), "");

    const UserCode send { K::send, 'S', 0, { 64, 0, 0 } }; // a matrix has no sends
    EXPECT_EQ (buildUserCode (send), "");
}

// Fuzzes the read against the build: whenever a random text reads as valid, building it must give
// that same text back.
TEST (UserControlCodeTable, RandomTextsReadBackTheSame)
{
    // A fixed seed makes every run try the same 50000 texts.
    std::mt19937 random (42);
    // The alphabet mixes the codes' letters, digits, '-', a space and a byte above 0x7f.
    const char alphabet[] = "POIXMRSTULAFD@CNPcnS0123456789- \xff";
    for (int round = 0; round < 50000; ++round)
    {
        // Lengths run from 0 to 8 characters.
        std::string text ((size_t) (random() % 9), ' ');
        for (auto& c : text)
            c = alphabet[random() % (sizeof (alphabet) - 1)];
        // Even rounds read as buttons and odd rounds as encoders.
        const bool button = round % 2 == 0;
        const auto code = parseUserCode (text, button);
        if (code.isValid())
        {
            EXPECT_EQ (buildUserCode (code), text);
        }
    }
}
