// User parameters that send the same MIDI message follow each other; the MIDI fields come
// from the console's user-control codes, which are read with their length checked.
#include "model/settings/Cuserpar.h"
#include "model/settings/UserControlCodes.h"
#include "tests/support/ConsolePartsFixture.h"

#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <vector>

namespace
{
// One MIDI assignment, written straight into a user parameter's fields.
struct Midi
{
    int userpar; // 0-based
    char type;
    int channel;
    int number;
};

// Sets the MIDI fields directly instead of decoding user-control codes, so each case fixes exactly
// which parameters share a message.
void assignMidi (Cstate& stat, const std::vector<Midi>& assignments)
{
    for (const auto& m : assignments)
    {
        stat.userpar[m.userpar]->midiType = m.type;
        stat.userpar[m.userpar]->midiChannel = m.channel;
        stat.userpar[m.userpar]->midiNumber = m.number;
    }
}

int valueOf (Cstate& stat, int u) { return stat.userpar[u]->value->getValue(); }
} // namespace

// A value change of one user parameter should copy to others with the same message type, channel
// and number. Every other parameter should stay at 0, its value in a fresh fixture.
TEST (Cuserpar, FollowingTheSameMessage)
{
    struct Case
    {
        const char* what;
        std::vector<Midi> midi;
        int changed;
        int value;
        std::vector<std::pair<int, int>> expected; // userpar, value
    };
    // Types 'C' and 'c' match; a different number, channel or type does not, channel 17 and number
    // 128 stop the following, and 'B' or blank types never follow. For programs, a value of 20
    // moves nothing, while 100 gives userpars 25 and 30 the changed userpar's number 9 whatever
    // their own, leaving userpar 5 and channel-5 userpar 26 at 0. A program from userpar 24 passes
    // its value 33 to 35 but not to userpar 0.
    const Case cases[] = {
        { "same controller follows, case-blind, other number does not",
          { { 0, 'C', 1, 7 }, { 1, 'C', 1, 7 }, { 2, 'c', 1, 7 }, { 3, 'C', 1, 8 }, { 4, 'C', 2, 7 }, { 5, 'N', 1, 7 } },
          0, 90, { { 1, 90 }, { 2, 90 }, { 3, 0 }, { 4, 0 }, { 5, 0 } } },
        { "notes follow notes", { { 30, 'n', 16, 127 }, { 10, 'N', 16, 127 } }, 30, 5, { { 10, 5 } } },
        { "program below half way changes nothing", { { 3, 'P', 4, 9 }, { 25, 'P', 4, 0 }, { 30, 'P', 4, 0 } }, 3, 20, { { 25, 0 }, { 30, 0 } } },
        { "program from a button sets the followers to its number",
          { { 3, 'P', 4, 9 }, { 25, 'P', 4, 0 }, { 30, 'P', 4, 3 }, { 5, 'P', 4, 1 }, { 26, 'P', 5, 0 } },
          3, 100, { { 25, 9 }, { 30, 9 }, { 5, 0 }, { 26, 0 } } },
        { "program among the followers passes its value", { { 24, 'P', 2, 1 }, { 35, 'P', 2, 2 }, { 0, 'P', 2, 1 } }, 24, 33, { { 35, 33 }, { 0, 0 } } },
        { "channel out of range", { { 0, 'C', 17, 7 }, { 1, 'C', 17, 7 } }, 0, 50, { { 1, 0 } } },
        { "number out of range", { { 0, 'C', 1, 128 }, { 1, 'C', 1, 128 } }, 0, 50, { { 1, 0 } } },
        { "remote button codes do not follow", { { 0, 'B', 0, 3 }, { 1, 'B', 0, 3 } }, 0, 50, { { 1, 0 } } },
        { "blank type", { { 0, ' ', 1, 3 }, { 1, ' ', 1, 3 } }, 0, 50, { { 1, 0 } } },
    };

    for (const auto& c : cases)
    {
        // A fresh fixture for each case, so no values carry over between rows.
        ConsolePartsFixture console;
        assignMidi (*console.stat, c.midi);
        console.stat->userpar[c.changed]->value->setValue (c.value);
        for (const auto& [u, v] : c.expected)
            EXPECT_EQ (valueOf (*console.stat, u), v) << c.what << ": userpar " << u + 1;
    }
}

// Accepted codes are "M", a type letter, two channel digits and three number digits (seven bytes),
// or "R" and three digits, read as type 'B' for a button and 'E' otherwise. 'n' is refused for a
// non-button, and a failed read leaves the fields at ' ', 0, 0.
TEST (UserControlCodes, Decoding)
{
    struct Case
    {
        const char* code;
        bool isButton;
        bool read;
        char type;
        int channel;
        int number;
    };
    const Case cases[] = {
        { "MC01007", true, true, 'C', 1, 7 },
        { "Mn16127", true, true, 'n', 16, 127 },
        { "Mn16127xyz", true, false, ' ', 0, 0 }, // overlong
        { "Mn16127", false, false, ' ', 0, 0 }, // toggles are for buttons
        { "MP04009", true, true, 'P', 4, 9 },
        { "R005", true, true, 'B', 0, 5 },
        { "R008", false, true, 'E', 0, 8 },
        { "", true, false, ' ', 0, 0 },
        { "M", true, false, ' ', 0, 0 },
        { "MC0100", true, false, ' ', 0, 0 },  // one digit short
        { "MX01007", true, false, ' ', 0, 0 }, // unknown message type
        { "MC0a007", true, false, ' ', 0, 0 },
        { "MC01\xb7" "07", true, false, ' ', 0, 0 },
        { "R05", true, false, ' ', 0, 0 },
        { "F07", true, false, ' ', 0, 0 },
        { "\xcd" "C01007", true, false, ' ', 0, 0 },
    };
    for (const auto& c : cases)
    {
        UserControlMidi midi;
        EXPECT_EQ (readUserControlMidi (c.code, (int) std::strlen (c.code), c.isButton, midi), c.read) << c.code;
        EXPECT_EQ (midi.type, c.type) << c.code;
        EXPECT_EQ (midi.channel, c.channel) << c.code;
        EXPECT_EQ (midi.number, c.number) << c.code;
    }

    // The length bounds the read even without a terminating NUL.
    UserControlMidi midi;
    // With length 6 the last digit is cut off, so the read fails although the string holds all
    // seven bytes.
    EXPECT_FALSE (readUserControlMidi ("MC01007", 6, true, midi));
    EXPECT_TRUE (readUserControlMidi ("MC01007", 7, true, midi));
}

// userParameterOfControl maps button set 1, index 2 to userpar 10 and encoder set 2, index 3 to
// 35, and returns -1 for the two out-of-range calls. decodeUserControlFields reads the code at the
// control's address (B/btn/7 for button set 1, index 2) and writes the decoded fields into that
// userpar.
TEST (UserControlCodes, FieldsGoToTheControlsUserParameter)
{
    ConsolePartsFixture console;
    EXPECT_EQ (userParameterOfControl (true, 1, 2), 10);
    EXPECT_EQ (userParameterOfControl (false, 2, 3), 35);
    EXPECT_EQ (userParameterOfControl (true, 3, 0), -1);
    EXPECT_EQ (userParameterOfControl (false, 0, 4), -1);

    console.param ("/config/userctrl/B/btn/7")->parseText ("MC03100");
    decodeUserControlFields (*console.config, *console.stat, true, 1, 2);
    EXPECT_EQ (console.stat->userpar[10]->midiType, 'C');
    EXPECT_EQ (console.stat->userpar[10]->midiChannel, 3);
    EXPECT_EQ (console.stat->userpar[10]->midiNumber, 100);

    // A code that is not a MIDI code leaves the fields as they were.
    console.param ("/config/userctrl/B/btn/7")->parseText ("F07");
    decodeUserControlFields (*console.config, *console.stat, true, 1, 2);
    EXPECT_EQ (console.stat->userpar[10]->midiNumber, 100);

    // An "R" code read for encoder set 2, index 1 (C/enc/2) decodes as type 'E' into userpar 33.
    console.param ("/config/userctrl/C/enc/2")->parseText ("R003");
    decodeUserControlFields (*console.config, *console.stat, false, 2, 1);
    EXPECT_EQ (console.stat->userpar[33]->midiType, 'E');

    // There is no expectation here: set 7 does not exist, and the test only requires the call to
    // return.
    decodeUserControlFields (*console.config, *console.stat, false, 7, 1); // no such set
}

// The fixed seed 12 keeps the 50000 rounds reproducible. Codes are 0-13 bytes long: any byte on
// even rounds, the alphabet's characters on odd ones, and sizeof - 1 leaves out its terminating
// NUL. Every third round reads as a button.
TEST (UserControlCodes, RandomCodes)
{
    std::mt19937 random (12);
    const char alphabet[] = "MRCNPcnB0123456789 \x80\xff";
    for (int round = 0; round < 50000; ++round)
    {
        std::vector<char> code ((size_t) (random() % 14));
        for (auto& b : code)
            b = round % 2 == 0 ? (char) (random() % 256) : alphabet[random() % (sizeof (alphabet) - 1)];

        UserControlMidi midi;
        // A successful read must start with M or R and yield a type among CNPcnBE, a channel that
        // fits two digits and a number that fits three.
        if (readUserControlMidi (code.data(), (int) code.size(), round % 3 == 0, midi))
        {
            EXPECT_TRUE (code[0] == 'M' || code[0] == 'R');
            EXPECT_TRUE (midi.channel >= 0 && midi.channel <= 99);
            EXPECT_TRUE (midi.number >= 0 && midi.number <= 999);
            EXPECT_NE (std::string ("CNPcnBE").find (midi.type), std::string::npos);
        }
    }
}
