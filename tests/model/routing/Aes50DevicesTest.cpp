// Decoding an AES50 port's device string into the kinds of its 48 inputs, and the table
// it reads. The string comes from the console: any bytes must decode safely.
#include "model/routing/Aes50DeviceTable.h"
#include "model/routing/HeadampLookup.h"
#include "tests/support/ConsolePartsFixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
std::string digitsOf (const std::string& text)
{
    char digits[6];
    aes50TypeDigits (text.data(), (int) text.size(), digits);
    return std::string (digits, 6);
}
} // namespace

TEST (Aes50Devices, TypeDigits)
{
    struct Case
    {
        std::string text;
        const char* digits;
    };
    const Case cases[] = {
        { "", "      " },
        { "AE", "223333" },           // "A" continues the chain, six digits at most
        { "XA", "0000  " },           // a first device other than "A" ends the chain
        { "A", "22    " },
        { "AAAA", "222222" },
        { "AAG", "222244" },          // only two blocks remain for the third device
        { "G", "4444  " },
        { "R", "2     " },
        { "d", "3     " },
        { "B", "      " },            // a device with no input blocks
        { "\\", "      " },           // an empty row
        { "f", "      " },            // beyond the table
        { "@E", "      " },
        { "ZZZZ12", "0000  " },
        { "AB123401234", "22    " },  // eleven characters: read as letters
        { "ABCD123123", "123123" },   // exactly ten: the digits are given
        { std::string ("AE\0E", 4), "223333" },
        { "\xff" "A", "      " },
    };
    for (const auto& c : cases)
        EXPECT_EQ (digitsOf (c.text), c.digits) << c.text;
}

TEST (Aes50Devices, RemoteTypesByInput)
{
    const char digits[6] = { '2', '2', '3', '3', '3', '3' };
    EXPECT_EQ (aes50RemoteTypeOf (digits, 0), 2);
    EXPECT_EQ (aes50RemoteTypeOf (digits, 15), 2);
    EXPECT_EQ (aes50RemoteTypeOf (digits, 16), 3);
    EXPECT_EQ (aes50RemoteTypeOf (digits, 47), 3);
    EXPECT_EQ (aes50RemoteTypeOf (digits, 48), 0);
    EXPECT_EQ (aes50RemoteTypeOf (digits, -1), 0);

    const char others[6] = { '0', '5', ' ', '9', '1', '4' };
    const int expected[6] = { 0, 0, 0, 0, 1, 4 };
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ (aes50RemoteTypeOf (others, 8 * b + 3), expected[b]) << b;
}

TEST (Aes50Devices, Table)
{
    int takeovers = 0;
    for (char c = 'A'; c <= 'e'; ++c)
    {
        const auto* d = aes50DeviceOf (c);
        ASSERT_NE (d, nullptr);
        EXPECT_LE (d->headampType, 4);
        EXPECT_LE (d->blockCount, 6);
        EXPECT_TRUE (d->pictureCode >= -12 && d->pictureCode <= 10);
        takeovers += (d->flags & Aes50TakesHeadampControl) != 0 ? 1 : 0;
    }
    EXPECT_EQ (takeovers, 16);
    EXPECT_EQ (aes50DeviceOf ('@'), nullptr);
    EXPECT_EQ (aes50DeviceOf ('f'), nullptr);
    EXPECT_EQ (aes50DeviceOf ((char) 0xc1), nullptr);
    EXPECT_EQ (aes50DeviceOf ('E')->blockCount, 6);
    EXPECT_NE (aes50DeviceOf ('[')->flags & Aes50TakesHeadampControl, 0);
    EXPECT_EQ (aes50DeviceOf ('A')->flags & Aes50TakesHeadampControl, 0);
}

TEST (Aes50Devices, DecodingSetsTheKindsOfAPort)
{
    ConsolePartsFixture console;
    console.stat->aes50A->setStringIncoming ("AE");
    decodeAes50Devices (*console.root, 0);
    EXPECT_EQ (console.headamps[32]->remoteType, 2);
    EXPECT_EQ (console.headamps[47]->remoteType, 2);
    EXPECT_EQ (console.headamps[48]->remoteType, 3);
    EXPECT_EQ (console.headamps[79]->remoteType, 3);
    EXPECT_EQ (console.headamps[80]->remoteType, 0);
    EXPECT_FLOAT_EQ (console.headamps[79]->stepSize, 2.5f);

    console.stat->aes50B->setStringIncoming ("XA");
    decodeAes50Devices (*console.root, 1);
    for (int h = 80; h < 128; ++h)
        EXPECT_EQ (console.headamps[h]->remoteType, 0) << h;

    console.stat->aes50A->setStringIncoming ("");
    decodeAes50Devices (*console.root, 0);
    EXPECT_EQ (console.headamps[32]->remoteType, 0);

    decodeAes50Devices (*console.root, 2);
    decodeAes50Devices (*console.root, -1);
}

// Random device strings of any bytes and lengths, in exactly sized buffers so that a read
// past the end shows up under the address sanitizer.
TEST (Aes50Devices, RandomStrings)
{
    std::mt19937 random (50);
    ConsolePartsFixture console;
    console.prefs->haflags->setValue (12);

    for (int round = 0; round < 20000; ++round)
    {
        const auto length = (size_t) (random() % 20);
        std::vector<char> bytes (length);
        for (auto& b : bytes)
            b = (char) (random() % 256);

        char digits[6];
        aes50TypeDigits (bytes.data(), (int) bytes.size(), digits);
        for (int input = 0; input < 48; ++input)
        {
            const int t = aes50RemoteTypeOf (digits, input);
            EXPECT_TRUE (t >= 0 && t <= 4);
        }

        if (round % 10 == 0)
        {
            std::string text (bytes.begin(), bytes.end());
            console.stat->aes50A->setStringIncoming (text.c_str());
            console.stat->aes50B->setStringIncoming (text.c_str());
            decodeAes50Devices (*console.root, round % 2);
            for (int h = 32; h < 128; ++h)
                EXPECT_TRUE (console.headamps[h]->remoteType >= 0 && console.headamps[h]->remoteType <= 4);
            for (int input = 0; input < 38; ++input)
                headampOfChannel (console.parts, input, true);
        }
    }
}
