// The surface's MIDI output through the port: what the mixer's changes light, turn, move
// and write on the surface, and that only changes are sent.
#include "tests/link/midi/SurfaceFixture.h"

#include "model/console/Cchconfig.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cconfig.h"
#include "link/midi/SurfaceLabels.h"
#include "tests/support/TreesBeside.h"

#include <array>

namespace
{
using SurfaceOutputTest = SurfaceFixture;

struct OutputCase
{
    const char* what;
    const char* path;
    int value;
    bool fromConsole;
    std::vector<int> message;
};

/** An effect parameter's value as a strip's lower row shows it: the value's text and unit, its
    first blank taken out when that is longer than the six cells. */
std::string lowerRowOf (const Cparam& p)
{
    char value[Cparam::valueTextCapacity];
    p.formatValue (value, sizeof (value));
    std::string text = std::string (value) + gUnitSuffixes[p.getUnit()];
    if (text.size() > 6)
        if (const auto blank = text.find (' ', 1); blank != std::string::npos)
            text.erase (blank, 1);
    return (text + "      ").substr (0, 6);
}
} // namespace

TEST (SurfaceOutputTable, MixerChangesReachTheSurface)
{
    // Bank 0, pan mode: strip s shows channel s.
    const OutputCase cases[] = {
        { "console moves fader 3: motor fader of strip 2", "/ch/03/mix/fader", 512, true, { 0xe2, 0x00, 0x40 } },
        { "fader at the top", "/ch/03/mix/fader", 1023, true, { 0xe2, 0x70, 0x7f } },
        { "main stereo fader: master fader", "/main/st/mix/fader", 256, true, { 0xe8, 0x00, 0x20 } },
        { "channel 2 switched on: its mute lamp goes off", "/ch/02/mix/on", 1, true, { 0x90, 0x11, 0x00 } },
        { "pan 50: ring position 6", "/ch/02/mix/pan", 50, true, { 0xb0, 0x31, 0x06 } },
        { "pan 51: ring position 7", "/ch/02/mix/pan", 51, true, { 0xb0, 0x31, 0x07 } },
        { "pan 100: ring position 11", "/ch/02/mix/pan", 100, true, { 0xb0, 0x31, 0x0b } },
        { "main assignment lights the switch row", "/ch/05/mix/st", 1, true, { 0x90, 0x04, 0x7f } },
        { "solo switch of channel 4", "/-stat/solosw/04", 1, false, { 0x90, 0x0b, 0x7f } },
        { "any solo flashes its lamp", "/-stat/solosw/04", 1, false, { 0x90, 0x73, 0x01 } },
        { "selecting channel 7 lights its select lamp", "/-stat/selidx", 6, false, { 0x90, 0x1e, 0x7f } },
        { "selection shows in the assignment display: 'C' of Ch 7", "/-stat/selidx", 6, false, { 0xb0, 0x49, 0x03 } },
        { "flip lamp", "local/midi/par2fdr", 1, false, { 0x90, 0x32, 0x7f } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SurfaceRig f;
        auto* p = c.path[0] == 'l' ? f.local->findPath (c.path + 6) : f.param (c.path);
        ASSERT_NE (p, nullptr);
        auto* param = static_cast<Cparam*> (p);
        if (c.fromConsole)
            param->setValueIncoming (c.value);
        else
            param->setValue (c.value);
        f.settle();
        const auto messages = f.sent();
        EXPECT_NE (std::find (messages.begin(), messages.end(), c.message), messages.end());
    }
}

TEST_F (SurfaceOutputTest, OnlyChangesAreSent)
{
    auto* fader = param ("/ch/04/mix/fader");
    fader->setValueIncoming (700);
    settle();
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xe3, 0x40, 0x57 } }));

    // The same level again, and a change elsewhere that the surface does not show.
    fader->setValueIncoming (700);
    param ("/ch/20/mix/fader")->setValueIncoming (100);
    settle();
    EXPECT_TRUE (sent().empty());
}

TEST_F (SurfaceOutputTest, FingerOnAFaderStopsItsMotorUntilLetGo)
{
    feed ({ 0x90, 0x69, 0x7f }); // touch fader 1
    param ("/ch/02/mix/fader")->setValueIncoming (512);
    settle();
    EXPECT_TRUE (sent().empty());

    feed ({ 0x90, 0x69, 0x00 }); // let go
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xe1, 0x00, 0x40 } }));
}

TEST_F (SurfaceOutputTest, DisplayShowsTheStripNamesInSevenBits)
{
    param ("/ch/03/config/name")->parseText ("Caf\xc3\xa9 Voc");
    param ("/ch/04/config/name")->parseText ("Cr\xe8me");
    settle();
    const auto messages = sent();
    EXPECT_EQ (segmentText (messages, 2, 0), "Ch03  ");
    EXPECT_EQ (segmentText (messages, 2, 1), "Caf? V");
    EXPECT_EQ (segmentText (messages, 3, 1), "Cr?me ");
    for (const auto& m : messages)
    {
        if (m[0] != 0xf0)
            continue;
        for (size_t i = 1; i + 1 < m.size(); ++i)
            EXPECT_LT (m[i], 0x80);
    }
}

TEST_F (SurfaceOutputTest, EmptyColumnsOfAUserBankAreBlank)
{
    auto* bank = console.root->guiprefs->banks[6];
    bank->count->setValue (5);
    for (int e = 0; e < 5; ++e)
        bank->channel[e]->setValue (10 + e);
    console.root->guiprefs->midibank->setValue (1);
    surface->surface().refreshStrips();
    settle();

    const auto messages = sent();
    EXPECT_EQ (segmentText (messages, 0, 0), "Ch11  ");
    for (int s = 5; s < 8; ++s)
    {
        EXPECT_EQ (segmentText (messages, s, 0), "      ");
        EXPECT_EQ (segmentText (messages, s, 1), "      ");
    }
    EXPECT_EQ (surface->surface().stripOfChannel (12), 2);
    EXPECT_EQ (surface->surface().stripOfChannel (2), -1);
}

TEST_F (SurfaceOutputTest, EncoderModeShowsItsCodeInTheAssignmentDisplay)
{
    feed ({ 0x90, 0x28, 0x7f }); // gain mode
    const auto messages = sent();
    // "GN": G (71) is sent as 07, N (78) as 0E, at the two leftmost positions.
    EXPECT_NE (std::find (messages.begin(), messages.end(), Bytes { 0xb0, 0x4b, 0x07 }), messages.end());
    EXPECT_NE (std::find (messages.begin(), messages.end(), Bytes { 0xb0, 0x4a, 0x0e }), messages.end());
    EXPECT_NE (std::find (messages.begin(), messages.end(), Bytes { 0x90, 0x28, 0x7f }), messages.end()) << "its lamp";
}

TEST_F (SurfaceOutputTest, FlippedEffectValuesShareOneLowerRow)
{
    auto* unit = console.root->fxUnits[0];
    unit->type->setValue (0);
    settle();
    ASSERT_GE (unit->currentType(), 0);
    ASSERT_GT (fxParamCount (unit->currentType()), 0);
    midi().effect->setValue (1);
    midi().par2fdr->setValue (1);
    settle();
    sent();

    auto* p = unit->pars[0];
    p->setValueIncoming (p->getMinValue() + 1);
    p->setValueIncoming (p->getMinValue() + 2);
    settle();
    const auto beforeFlush = sent();
    EXPECT_EQ (segmentText (beforeFlush, 0, 1), "") << "the lower text waits for the row";

    surface->midi().flushPending();
    auto all = beforeFlush;
    for (auto& m : sent())
        all.push_back (m);

    // Whenever the thread sent the row, the last row sent carries the latest value.
    std::string lastRow;
    for (const auto& m : all)
        if (m.size() == 64)
            lastRow.assign (m.begin() + 7, m.begin() + 13);
    EXPECT_EQ (lastRow, lowerRowOf (*p));
    EXPECT_EQ (segmentText (all, 0, 1), "") << "no lower text was sent on its own";
}

TEST_F (SurfaceOutputTest, RemoteSettingAndDeviceNamesAreFollowedFromTheRecords)
{
    auto* remote = console.root->remoteEnable;
    remote->setValueIncoming (0);
    surface->recordArrived (*console.root, { 'N', 0, 0, remote });
    EXPECT_FALSE (surface->surface().isEnabled());

    remote->setValueIncoming (1);
    surface->recordArrived (*console.root, { 'N', 0, 0, remote });
    EXPECT_TRUE (surface->surface().isEnabled());
    settle();
    EXPECT_FALSE (sent().empty()) << "switching on sends the whole surface";

    ports->devices.add ("Other");
    auto* input = console.root->guiprefs->midiin;
    input->parseText ("Other");
    surface->recordArrived (*console.root, { 'N', 0, 0, input });
    EXPECT_EQ (ports->input, "Other");
}

namespace
{
// The assignment display as the surface last heard it: the code sent to each of the twelve
// cells (-1: none), and a text as the surface is sent it.
std::array<int, 12> displayCells (const std::vector<RecordingMidiPorts::Bytes>& messages)
{
    std::array<int, 12> cells;
    cells.fill (-1);
    for (const auto& m : messages)
        if (m.size() == 3 && m[0] == 0xb0 && m[1] >= 0x40 && m[1] <= 0x4b)
            cells[(size_t) (0x4b - m[1])] = m[2];
    return cells;
}

int cellCode (char c) { return c > 0x3f ? c & 0x1f : c; }
} // namespace

TEST (SurfaceAssignmentTable, TheSelectedInputsSourceShowsWhenItIsNotItsOwn)
{
    const struct
    {
        const char* what;
        int channel;
        int source;
        int block0;
        int auxBlock;
        const char* shown; // right-aligned, ending at cell 11; "" for nothing
    } cases[] = {
        { "own input", 0, 1, 0, 0, "" },
        { "another local input", 0, 5, 0, 0, "In05" },
        { "same number through the A block", 2, 3, 4, 0, "A" },
        { "A block, second eight", 0, 1, 5, 0, "A09" },
        { "USB right", 3, 40, 0, 0, "USBR" },
        { "aux input 1, aux block local", 1, 33, 0, 0, "Au 1" },
        { "aux input 1, aux block from input 1", 1, 33, 0, 1, "In01" },
        { "user inputs: no short name", 0, 5, 21, 0, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SurfaceRig f;
        f.console.root->config->blocks[BlockIn1]->setValue (c.block0);
        f.console.root->config->blocks[BlockInAux]->setValue (c.auxBlock);
        f.param ("/-stat/selidx")->setValue (c.channel);
        f.settle();
        f.sent();
        f.console.root->strips[c.channel]->config->source->setValue (c.source);
        f.settle();
        const auto cells = displayCells (f.sent());

        const std::string label = ChannelShortLabels[c.channel];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (cells[(size_t) (2 + k)], cellCode (label[(size_t) k])) << "label cell " << k;
        const std::string shown = c.shown;
        const int first = 12 - (int) shown.size();
        for (int k = 6; k < 12; ++k)
        {
            const char expected = k >= first ? shown[(size_t) (k - first)] : ' ';
            EXPECT_EQ (cells[(size_t) k], cellCode (expected)) << "cell " << k;
        }
    }
}

// A hook of a tree beside the process's hands the surface that tree: the mute lamp of its
// channel blinks by that tree's groups, the display shows that tree's name and effect value.
TEST (SurfaceOutputOfTreesHanded, WhatAChannelShowsIsReadInTheTreeWhoseChannelChanged)
{
    using Bytes = SurfaceRig::Bytes;
    TreesBeside other; // first: a Local tree built resets the surface
    SurfaceRig f;
    auto& console = other.console;
    console.remoteEnable->setValue (1);
    // Channel 2 of the other tree plays but its mute group 1 silences it under hard mute; the
    // process's channel 2 is in no group.
    console.hardmute->setValue (1);
    console.config->mute[0]->setValue (1);
    console.strips[1]->grp->mute->setValue (1);
    console.strips[1]->mix->on->setValue (0);
    f.settle();
    f.sent();
    console.strips[1]->mix->on->setValue (1);
    f.settle();
    auto messages = f.sent();
    EXPECT_NE (std::find (messages.begin(), messages.end(), Bytes { 0x90, 0x11, 0x01 }), messages.end())
        << "the mute lamp of strip 2 does not blink for the other tree's group";

    console.strips[1]->config->name->parseText ("Kick");
    f.settle();
    EXPECT_EQ (SurfaceRig::segmentText (f.sent(), 1, 1), "Kick  ") << "the name is not the other tree's";

    // Both trees' first effect units of one type, shown on the surface; only the other tree's
    // parameter moves.
    for (auto* unit : { console.fxUnits[0], f.console.root->fxUnits[0] })
        unit->type->setValue (0);
    other.local->midi->effect->setValue (1);
    f.midi().effect->setValue (1);
    f.settle();
    f.sent();
    auto* p = console.fxUnits[0]->pars[0];
    ASSERT_TRUE (p->isUsed());
    p->setValue (p->getMinValue() + 5);
    f.settle();
    EXPECT_EQ (SurfaceRig::segmentText (f.sent(), 0, 1), lowerRowOf (*p)) << "the value is not the other tree's";
}
