// Which head amplifier feeds an input under the routing blocks and user slots, and when the
// editor may control it (head-amplifier control split off, takeover by an AES50 device).
#include "model/routing/Aes50DeviceTable.h"
#include "model/routing/HeadampLookup.h"
#include "tests/support/ConsolePartsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>

namespace
{
// One parameter write: an address in the console tree and the value to set there.
struct Setting
{
    const char* address;
    int value;
};

// The settings are applied in order, and the port A device string is set after them. check asks
// for the lookup that also decides whether the editor may control the head amplifier.
struct LookupCase
{
    const char* what;
    std::vector<Setting> settings;
    const char* portA = "";
    int input;
    bool check;
    int expected; // -1: none
};

// Turns the returned head amplifier into its number, with -1 for null, so that cases compare plain
// integers.
int lookup (ConsolePartsFixture& console, int input, bool check)
{
    auto* h = headampOfChannel (console.parts, input, check);
    return h != nullptr ? h->getNumber() : -1;
}

// An ASSERT inside this helper returns from apply only. A bad address therefore fails the test,
// but the lookup that follows still runs.
void apply (ConsolePartsFixture& console, const LookupCase& c)
{
    for (const auto& s : c.settings)
    {
        auto* p = console.param (s.address);
        ASSERT_NE (p, nullptr) << s.address;
        p->setValue (s.value);
    }
    // Set on every case, the empty default included, so the port's device string is always the
    // case's own.
    console.stat->aes50A->setStringIncoming (c.portA);
}
} // namespace

TEST (HeadampLookup, RoutingCases)
{
    // The expected numbers count 32 local head amplifiers, then 48 per AES50 port, then the card.
    // "IN 1-8 on A1-8" at input 2 expects 32 + 2 = 34, and card input 31 expects 128 + 31 = 159. A
    // user slot holding 5 expects head amplifier 4.
    const LookupCase cases[] = {
        { "local default", {}, "", 5, false, 5 },
        { "IN 1-8 on A1-8", { { "/config/routing/IN/1-8", 4 } }, "", 2, false, 34 },
        { "IN 25-32 on CARD25-32", { { "/config/routing/IN/25-32", 19 } }, "", 31, false, 159 },
        { "IN 9-16 on UIN1-8, slot 1 holds 5", { { "/config/routing/IN/9-16", 20 }, { "/config/userrout/in/01", 5 } }, "", 8, false, 4 },
        { "empty user slot", { { "/config/routing/IN/9-16", 20 } }, "", 8, false, -1 },
        { "slot 33 is AES50 A input 1", { { "/config/routing/IN/1-8", 21 }, { "/config/userrout/in/09", 33 } }, "", 0, false, 32 },
        { "slot naming no head amplifier", { { "/config/routing/IN/1-8", 20 }, { "/config/userrout/in/01", 161 } }, "", 0, false, -1 },
        { "PLAY bank", { { "/config/routing/routswitch", 1 }, { "/config/routing/PLAY/1-8", 10 }, { "/config/routing/IN/1-8", 4 } }, "", 1, false, 81 },
        { "IN bank ignores PLAY", { { "/config/routing/PLAY/1-8", 10 } }, "", 1, false, 1 },
        { "AUX1-4 feeds nothing", {}, "", 32, false, -1 },
        { "AN1-2 aux 1", { { "/config/routing/IN/AUX", 1 } }, "", 32, false, 0 },
        { "AN1-2 aux 2", { { "/config/routing/IN/AUX", 1 } }, "", 33, false, 1 },
        { "AN1-2 aux 3", { { "/config/routing/IN/AUX", 1 } }, "", 34, false, -1 },
        { "A1-6 aux 6", { { "/config/routing/IN/AUX", 6 } }, "", 37, false, 37 },
        { "B1-4 aux 4", { { "/config/routing/IN/AUX", 8 } }, "", 35, false, 83 },
        { "B1-4 aux 5", { { "/config/routing/IN/AUX", 8 } }, "", 36, false, -1 },
        { "CARD1-2 aux 2", { { "/config/routing/IN/AUX", 10 } }, "", 33, false, 129 },
        { "UIN1-6 aux 3", { { "/config/routing/IN/AUX", 15 }, { "/config/userrout/in/03", 100 } }, "", 34, false, 99 },
        { "PLAY AUX", { { "/config/routing/routswitch", 1 }, { "/config/routing/PLAY/AUX", 3 } }, "", 36, false, 4 },
        { "below the inputs", {}, "", -1, false, -1 },
        { "above the aux inputs", {}, "", 38, false, -1 },

        { "local is controllable", {}, "", 5, true, 5 },
        { "gain split off", { { "/-prefs/haflags", 2 } }, "", 5, true, -1 },
        { "lock stage box alone", { { "/-prefs/haflags", 1 } }, "", 5, true, 5 },
        { "AES50 input of no device kind", { { "/config/routing/IN/1-8", 4 } }, "", 2, true, -1 },
        { "card input", { { "/config/routing/IN/1-8", 16 } }, "", 2, true, -1 },
    };

    // A fresh fixture for each case, so no setting carries over into the next lookup.
    for (const auto& c : cases)
    {
        ConsolePartsFixture console;
        apply (console, c);
        EXPECT_EQ (lookup (console, c.input, c.check), c.expected) << c.what;
    }
}

// A device that controls its own head amplifiers takes them over wherever the port sends
// them: in a block of inputs, or through a user output or user input slot.
TEST (HeadampLookup, TakeoverByAnAes50Port)
{
    // haflags 4 turns on takeover for port A and 8 for port B. The final block shows 8 guarding
    // only port B. Each row reaches input 2 through a different way of sending it, and only device
    // strings whose devices take over refuse the checked lookup.
    const LookupCase cases[] = {
        { "port A sends AN1-8, takes over", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/9-16", 0 } }, "B", 2, true, -1 },
        { "unchecked lookup ignores takeover", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/9-16", 0 } }, "B", 2, false, 2 },
        { "port bit off", { { "/-prefs/haflags", 8 }, { "/config/routing/AES50A/9-16", 0 } }, "B", 2, true, 2 },
        { "device without takeover", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/9-16", 0 } }, "AE", 2, true, 2 },
        { "other block sent", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/1-8", 1 } }, "e", 2, true, 2 },
        { "user output slot holds h + 1", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/41-48", 27 }, { "/config/userrout/out/11", 3 } }, "[", 2, true, -1 },
        { "user output slot holds another", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/41-48", 27 }, { "/config/userrout/out/11", 4 } }, "[", 2, true, 2 },
        { "user input slot holds h + 1", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/1-8", 35 }, { "/config/userrout/in/32", 3 } }, "S", 2, true, -1 },
        { "empty device string", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/9-16", 0 } }, "", 2, true, 2 },
        { "byte above 0x7f", { { "/-prefs/haflags", 4 }, { "/config/routing/AES50A/9-16", 0 } }, "\xc2\x42", 2, true, 2 },
    };

    // Channel 3 is fed by local input 3; by default both ports send nothing of local 1-8.
    auto sendElsewhere = [] (ConsolePartsFixture& console)
    {
        // Every AES50 output block from BlockAes50A1 up to BlockCard1 gets value 4. That is not
        // AN1-8, which the cases send with value 0, so neither port sends local input 3 unless a
        // case says so.
        for (int b = BlockAes50A1; b < BlockCard1; ++b)
            console.config->blocks[b]->setValue (4);
    };

    for (const auto& c : cases)
    {
        ConsolePartsFixture console;
        sendElsewhere (console);
        apply (console, c);
        EXPECT_EQ (lookup (console, c.input, c.check), c.expected) << c.what;
    }

    // Port B guards only what port B sends.
    ConsolePartsFixture console;
    sendElsewhere (console);
    console.prefs->haflags->setValue (8);
    console.stat->aes50B->setStringIncoming ("K");
    console.param ("/config/routing/AES50B/1-8")->setValue (0);
    EXPECT_EQ (lookup (console, 2, true), -1);
    console.prefs->haflags->setValue (4);
    EXPECT_EQ (lookup (console, 2, true), 2);
}

TEST (HeadampLookup, RandomRoutingStaysInRange)
{
    ConsolePartsFixture console;
    std::mt19937 random (8);
    for (int round = 0; round < 3000; ++round)
    {
        // Block values run up to 39, in slots to 169 and out slots to 209. haflags covers every
        // combination of its four bits, both bank switches included.
        console.config->routswitch->setValue ((int) (random() % 2));
        for (auto* block : console.config->blocks)
            block->setValue ((int) (random() % 40));
        for (auto* slot : console.config->inSlots)
            slot->setValue ((int) (random() % 170));
        for (auto* slot : console.config->outSlots)
            slot->setValue ((int) (random() % 210));
        console.prefs->haflags->setValue ((int) (random() % 16));

        // Runs from two below the 38 inputs (0 to 37) to two above them, so the edges on both
        // sides are hit. Every input outside that range must give -1.
        for (int input = -2; input < 40; ++input)
        {
            const int h = feedingHeadampIndex (*console.config, input);
            EXPECT_TRUE (h >= -1 && h < Cheadamp::count);
            if (input < 0 || input >= 38)
            {
                EXPECT_EQ (h, -1);
            }
            auto* checked = headampOfChannel (console.parts, input, true);
            // The checked lookup may refuse, but it must never name a head amplifier other than
            // the unchecked index.
            EXPECT_TRUE (checked == nullptr || checked->getNumber() == h);
        }
    }
}

// The control surface asks from its own thread while the console's reports change the
// device strings and the kinds of the head amplifiers (run under the thread checker).
TEST (HeadampLookup, AskedWhileDevicesChange)
{
    ConsolePartsFixture console;
    // haflags 12 sets both port bits, so takeover is consulted. Block IN1 at 4 feeds inputs 1 to 8
    // through port A, the port whose string keeps changing.
    console.prefs->haflags->setValue (12);
    console.config->blocks[BlockIn1]->setValue (4);

    std::atomic<bool> stop { false };
    // The lookups' results are thrown away. The thread exists to read the same state that the
    // decoding below writes.
    std::thread surface ([&] {
        while (! stop.load())
            for (int input = 0; input < 38; ++input)
                headampOfChannel (console.parts, input, true);
    });

    // Round 299 takes strings[299 % 6], which is "AE", so the last decode leaves head amplifier 32
    // of type 2.
    const char* const strings[] = { "B", "\xfe", "", "G", "KA", "AE" };
    for (int round = 0; round < 300; ++round)
    {
        console.stat->aes50A->setStringIncoming (strings[round % 6]);
        decodeAes50Devices (*console.root, 0);
    }
    // The thread is stopped and joined before the check, so nothing reads the console while it is
    // asserted on.
    stop.store (true);
    surface.join();
    EXPECT_EQ (console.headamps[32]->remoteType, 2); // the last report: "AE"
}
