// Parameter values as OSC messages: the exact bytes sent, what received arguments do to
// parameters and containers, and datagrams that must be refused without a read past them.
#include "model/local/Clocal.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/OscValueEncoding.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/OscBytes.h"
#include "tests/support/ItemTexts.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
const char* const colours[] = { "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH" };

// One strip with parameters of every kind: /ch/01/config and /ch/01/mix.
struct OscTree
{
    // The tree owns every node through this root. The Cnode and Cparam pointers below only borrow
    // into it and stay valid as long as the OscTree lives.
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Cnode* config = nullptr;
    Cnode* mix = nullptr;
    Cparam* name = nullptr;
    Cparam* icon = nullptr;
    Cparam* color = nullptr;
    Cparam* source = nullptr;
    Cparam* fader = nullptr;
    Cparam* on = nullptr;
    Cparam* pan = nullptr;
    Cparam* freq = nullptr;
    Cparam* level = nullptr;
    Cparam* trim = nullptr;
    Cparam* single = nullptr;

    OscTree()
    {
        // addChild returns the child it was given, so the chain builds /ch and then /ch/01 in one
        // statement.
        auto* strip = root->addChild (new Cnode ("ch", KindGroup, 0))->addChild (new Cnode ("01", KindChannel, 0));
        config = strip->addChild (new Cnode ("config", KindChConfig, 0));
        name = config->add (new Cparam ("name", 0, 12));
        icon = config->add (new Cparam ("icon", 0, 1, 74));
        color = config->add (new Cparam ("color", 0, 8, colours));
        source = config->add (new Cparam ("source", 0, 0, 64));
        mix = strip->addChild (new Cnode ("mix", KindChMix, 0));
        on = mix->add (new Cparam ("on", 0, 2, offOn));
        fader = mix->add (new Cparam ("fader", 0, 0.0f, 0.0f, 1024, "#f"));
        pan = mix->add (new Cparam ("pan", 0, -100.0f, 100.0f, 101, "%+d"));
        freq = mix->add (new Cparam ("freq", 0, 20.0f, 20000.0f, -201, "%k1f", UnitHz));
        level = mix->add (new Cparam ("mlevel", 0, 0.0f, 0.0f, 161, "#l"));
        trim = mix->add (new Cparam ("trim", 0, -18, 18));
        single = mix->add (new Cparam ("one", 0, 0.0f, 1.0f, 1, "%f"));
        // Runs after every child is added, so each parameter's path is complete. The expected
        // bytes below begin with those paths, for example "/ch/01/mix/fader".
        root->buildPaths();
    }

    // The order is the same for every OscTree, so a test can pair the parameters of two trees by
    // index.
    std::vector<Cparam*> params() const { return { name, icon, color, source, on, fader, pan, freq, level, trim, single }; }
};

// Returns exactly the bytes buildOscMessage reports writing, and nothing of the rest of the fixed
// buffer.
Bytes encode (const Cparam& p)
{
    char buffer[Cparam::oscBufferSize];
    const int size = p.buildOscMessage (buffer);
    return Bytes (buffer, buffer + size);
}

// Applied from a heap block of exactly the message's size, so a read past it is caught.
bool applyToTree (Cnode* root, const Bytes& bytes)
{
    auto copy = std::make_unique<char[]> (bytes.size());
    std::memcpy (copy.get(), bytes.data(), bytes.size());
    return applyOscToTree (root, copy.get(), (int) bytes.size());
}

bool applyTo (Cnode* node, const Bytes& bytes)
{
    // An empty vector is refused here and never reaches make_unique or the parameter.
    if (bytes.empty())
        return false;
    auto copy = std::make_unique<char[]> (bytes.size());
    std::memcpy (copy.get(), bytes.data(), bytes.size());
    return node->applyOscArguments (copy.get(), (int) bytes.size());
}

// The address goes in without its NUL, so the tail supplies the terminator and padding. For
// "/ch/01/mix/on" (13 characters) the first three zeros of the tail bring it to 16 bytes.
Bytes fromHex (const char* address, std::initializer_list<unsigned> tail)
{
    Bytes b (address, address + std::strlen (address));
    for (auto v : tail)
        b.push_back ((char) v);
    return b;
}

// oscsend writes the packet to standard output when its target is "-".
bool oscsendAvailable() { return std::system ("command -v oscsend >/dev/null 2>&1") == 0; }

// Collects everything the tool writes to standard output. If popen fails, the result is empty and
// the comparison in the test fails.
Bytes oscsend (const std::string& arguments)
{
    Bytes out;
    if (FILE* pipe = popen (("oscsend - " + arguments).c_str(), "r"))
    {
        char chunk[256];
        size_t n;
        while ((n = std::fread (chunk, 1, sizeof (chunk), pipe)) > 0)
            out.insert (out.end(), chunk, chunk + n);
        pclose (pipe);
    }
    return out;
}

// Nine significant digits let a float written as text read back as the same float. That keeps
// oscsend's argument equal to the value encode sends.
std::string floatText (float f)
{
    char text[32];
    std::snprintf (text, sizeof (text), "%.9g", (double) f);
    return text;
}
} // namespace

TEST (OscValueEncoding, BytesOfEveryKind)
{
    OscTree t;
    t.on->setValue (1);
    t.trim->setValue (-3);
    t.name->parseText ("Vox", 3);
    t.fader->setValue (767);

    // 13 address characters and 3 NULs fill 16 bytes, ",i" with 2 NULs fills 4, and then comes the
    // int 1, big-endian.
    EXPECT_EQ (encode (*t.on), fromHex ("/ch/01/mix/on", { 0, 0, 0, ',', 'i', 0, 0, 0, 0, 0, 1 }));
    // 15 address characters need a single NUL to reach 16. Then -3 is sent as the big-endian two's
    // complement word ff ff ff fd.
    EXPECT_EQ (encode (*t.trim), fromHex ("/ch/01/mix/trim", { 0, ',', 'i', 0, 0, 0xff, 0xff, 0xff, 0xfd }));
    // 18 address characters take 2 NULs to reach 20. "Vox" takes one NUL to fill its 4 bytes.
    EXPECT_EQ (encode (*t.name), fromHex ("/ch/01/config/name", { 0, 0, ',', 's', 0, 0, 'V', 'o', 'x', 0 }));
    // 767 / 1023 = 0.74976 = 0x3f3feffc
    EXPECT_EQ (encode (*t.fader), fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'f', 0, 0, 0x3f, 0x3f, 0xef, 0xfc }));
}

TEST (OscValueEncoding, AgreesWithAnIndependentEncoder)
{
    if (! oscsendAvailable())
        GTEST_SKIP() << "oscsend (liblo-tools) is not installed";

    OscTree t;
    t.name->parseText ("Kick In 12", 10);
    t.icon->setValue (33);
    t.color->setValue (5);
    t.trim->setValue (-18);
    t.fader->setValue (767);
    t.pan->setValue (37);
    t.freq->setValue (113);
    t.level->setValue (160);

    for (auto* p : t.params())
    {
        std::string arguments = std::string (p->getPath()) + " ";
        if (p->getKind() == KindString)
            arguments += "s '" + std::string (p->textValue()) + "'";
        else if (p->getKind() == KindInt || p->getKind() == KindEnum)
            arguments += "i " + std::to_string (p->getValue());
        else
            arguments += "f " + floatText (p->getMaxValue() > 0 ? (float) p->getValue() / (float) p->getMaxValue() : 0.0f);
        EXPECT_EQ (encode (*p), oscsend (arguments)) << arguments;
    }
}

TEST (OscValueEncoding, EncodeThenApplyGivesBackTheIndex)
{
    OscTree sent, received;
    const auto from = sent.params();
    const auto to = received.params();

    for (size_t i = 0; i < from.size(); ++i)
    {
        auto* p = from[i];
        if (p->getKind() == KindString)
        {
            // The three texts cover one character, exactly the 12-character limit, and the empty
            // string.
            for (const char* text : { "A", "Twelve chars", "" })
            {
                p->parseText (text, (int) std::strlen (text));
                received.name->parseText ("other", 5);
                EXPECT_TRUE (applyToTree (received.root.get(), encode (*p))) << p->getPath();
                EXPECT_STREQ (to[i]->textValue(), text);
            }
            continue;
        }

        // Taking the smaller bound lets the loop start at the bottom of the range whichever bound
        // is stored as the minimum.
        const int low = std::min (p->getMinValue(), p->getMaxValue());
        for (int v = low; v <= p->getMaxValue(); ++v)
        {
            p->setValue (v);
            // The received copy is first moved to the other end of the range, so getValue can only
            // equal v if the message set it.
            to[i]->setValueIncoming (v == low ? p->getMaxValue() : low);
            ASSERT_TRUE (applyToTree (received.root.get(), encode (*p))) << p->getPath();
            ASSERT_EQ (to[i]->getValue(), v) << p->getPath();
        }
    }
}

TEST (OscValueEncoding, ReceivedValues)
{
    OscTree t;
    struct Case { Cparam* target; Bytes message; int expected; };
    // The fader's float is taken as 1023.5 times the value, cut to an integer and clamped. So 0.75
    // gives 767.6, then 767; 0.5 gives 511.75, then 511; and 1.0 gives 1023.5, clamped to 1023.
    // Out-of-range ints are clamped as well: 5 becomes 1 and -40 becomes -18.
    const Case cases[] = {
        { t.fader, oscMessage ("/ch/01/mix/fader", 0.75f), 767 },
        { t.fader, oscMessage ("/ch/01/mix/fader", 0.5f), 511 },
        { t.fader, oscMessage ("/ch/01/mix/fader", 1.0f), 1023 },
        { t.fader, oscMessage ("/ch/01/mix/fader", -0.2f), 0 },
        { t.freq, oscMessage ("/ch/01/mix/freq", 2.0f), 200 },
        { t.freq, oscMessage ("/ch/01/mix/freq", std::numeric_limits<float>::infinity()), 200 },
        { t.on, oscMessage ("/ch/01/mix/on", (osc::int32) 5), 1 },
        { t.trim, oscMessage ("/ch/01/mix/trim", (osc::int32) -40), -18 },
        { t.fader, oscMessage ("/ch/01/mix/fader", (osc::int32) 300), 300 },
        // Floats another client may send, just above a step boundary: the index is that of
        // the single-precision product (1023.5f times the float), not of the exact one.
        { t.fader, oscMessage ("/ch/01/mix/fader", std::bit_cast<float> (0x3a801002u)), 1 },
        { t.fader, oscMessage ("/ch/01/mix/fader", std::bit_cast<float> (0x3b401803u)), 3 },
    };
    for (const auto& c : cases)
    {
        // The start value always differs from the expected one, so each check proves the message
        // made the change.
        c.target->setValueIncoming (c.expected == 100 ? 101 : 100);
        EXPECT_TRUE (applyToTree (t.root.get(), c.message)) << c.target->getPath();
        EXPECT_EQ (c.target->getValue(), c.expected) << c.target->getPath();
    }

    // A single-step parameter sends 0.0, not 0/0.
    EXPECT_EQ (encode (*t.single), oscMessage ("/ch/01/mix/one", 0.0f));
}

TEST (OscValueEncoding, RefusedArguments)
{
    OscTree t;
    t.fader->setValueIncoming (400);
    RecordingSink sink;

    // The fader starts at 400. Of the six refused messages, only the two-float one changes it,
    // setting 0.5 (index 511) before it is refused. The sink sees just that one change.
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/mix/fader", std::numeric_limits<float>::quiet_NaN())));
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/mix/fader")));
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/mix/fader", 2.0)));
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/mix/fader", 0.5f, 0.5f))) << "a parameter takes one value";
    EXPECT_EQ (t.fader->getValue(), 511);
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/99/mix/fader", 0.5f)));
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01", 0.5f))) << "a container without parameters";
    EXPECT_EQ (sink.records.size(), 1u);

    // A string on a number is passed over, and a number on a string does nothing.
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/mix/fader", "loud")));
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/config/name", (osc::int32) 4)));
    EXPECT_EQ (t.fader->getValue(), 511);
    EXPECT_EQ (sink.records.size(), 1u);
}

TEST (OscValueEncoding, Strings)
{
    OscTree t;
    RecordingSink sink;
    // The name holds at most 12 characters, so the 20-character text is cut to "Twenty chara".
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/config/name", "Twenty characters!!!")));
    EXPECT_STREQ (t.name->textValue(), "Twenty chara");
    // Applying the same text a second time produces no second record, so the sink still holds one.
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/config/name", "Twenty characters!!!")));
    ASSERT_EQ (sink.records.size(), 1u);
    EXPECT_EQ (sink.records[0], (ChangeRecord { 'I', KindChConfig, 0, t.name }));

    // The double quote and the tab in the received text are each stored as a space.
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/config/name", "a\"b\tc")));
    EXPECT_STREQ (t.name->textValue(), "a b c");
}

TEST (OscValueEncoding, ContainerTakesItsLeadingParameters)
{
    OscTree t;
    RecordingSink sink;
    // The arguments fill the container's parameters in order: name, icon, color, source. That
    // gives four changes, the last one on source.
    EXPECT_TRUE (applyToTree (t.root.get(), oscMessage ("/ch/01/config", "Vox", (osc::int32) 3, (osc::int32) 2, (osc::int32) 1)));
    EXPECT_STREQ (t.name->textValue(), "Vox");
    EXPECT_EQ (t.icon->getValue(), 3);
    EXPECT_EQ (t.color->getValue(), 2);
    EXPECT_EQ (t.source->getValue(), 1);
    ASSERT_EQ (sink.records.size(), 4u);
    EXPECT_EQ (sink.records[3], (ChangeRecord { 'I', KindChConfig, 0, t.source }));

    // A fifth argument has no parameter to go to. The first four are still applied, and the call
    // returns false.
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/config", "Gtr", (osc::int32) 4, (osc::int32) 5, (osc::int32) 6, (osc::int32) 7)));
    EXPECT_STREQ (t.name->textValue(), "Gtr");
    EXPECT_EQ (t.source->getValue(), 6) << "applied as far as it fits";

    // A wrong tag stops the walk where it stands.
    EXPECT_FALSE (applyToTree (t.root.get(), oscMessage ("/ch/01/config", "Bass", (osc::int32) 7, 1.5)));
    EXPECT_EQ (t.icon->getValue(), 7);
    EXPECT_EQ (t.color->getValue(), 5);

    // The message carries no arguments, so applying it directly to the container is refused.
    EXPECT_FALSE (applyTo (t.config, oscMessage ("/ch/01/config"))) << "no arguments";
}

TEST (OscValueEncoding, ConsoleTreeLookup)
{
    OscTree t;
    const auto m = oscMessage ("/ch/01/mix/on", (osc::int32) 1);
    // With no console tree set, the lookup fails and nothing is applied.
    gConsoleRoot = nullptr;
    EXPECT_FALSE (applyOscToTree (gConsoleRoot, m.data(), (int) m.size()));
    {
        // Constructing the Croot makes it reachable through gConsoleRoot. After the scope, the
        // test expects its destruction to have cleared gConsoleRoot again.
        Croot console;
        gConsoleRoot = &console;
        auto* on = static_cast<Cparam*> (console.findPath ("ch/01/mix/on"));
        ASSERT_NE (on, nullptr);
        on->setValueIncoming (0);
        EXPECT_TRUE (applyOscToTree (gConsoleRoot, m.data(), (int) m.size()));
        EXPECT_EQ (on->getValue(), 1);
    }
    EXPECT_EQ (gConsoleRoot, nullptr);

    Bytes commented = m;
    // A leading '#' in place of '/' is refused, and so is a message of four spaces.
    commented[0] = '#';
    EXPECT_FALSE (applyToTree (t.root.get(), commented));
    EXPECT_FALSE (applyToTree (t.root.get(), Bytes (4, ' ')));
}

namespace
{
void collectParams (Cnode* node, std::vector<Cparam*>& out)
{
    if (node->isParam())
        out.push_back (static_cast<Cparam*> (node));
    // A node's children form a ring that leads back to the node itself, so the walk stops when it
    // returns to the parent.
    for (auto* c = node->firstChild(); c != node; c = c->nextSibling())
        collectParams (c, out);
}

// Sends each parameter at a few indexes and applies the message to the same parameter after
// moving it away; returns the paths that did not come back.
std::vector<std::string> roundTripFailures (Cnode* root)
{
    std::vector<Cparam*> params;
    collectParams (root, params);
    std::vector<std::string> failures;
    for (auto* p : params)
    {
        const auto shape = p->getShape();
        if (shape.kind == KindString)
        {
            p->parseText ("Round 1", 7);
            const auto sent = encode (*p);
            p->parseText ("x", 1);
            // The expected text is "Round 1" cut to the parameter's maximum length when that
            // length is less than 7.
            if (! applyTo (p, sent) || std::strcmp (p->textValue(), p->getMaxValue() >= 7 ? "Round 1" : std::string ("Round 1").substr (0, (size_t) p->getMaxValue()).c_str()) != 0)
                failures.push_back (p->getPath());
            continue;
        }
        const int low = std::min (shape.minValue, shape.maxValue);
        // Each numeric parameter is probed at both ends, next to both ends, and in the middle.
        for (int v : { low, low + 1, (low + shape.maxValue) / 2, shape.maxValue - 1, shape.maxValue })
        {
            // The clamp keeps a probe inside short ranges. For a range of 0..0, all five probes
            // become 0.
            v = std::clamp (v, low, shape.maxValue);
            // Setting v, moving away and setting v again shows whether the node holds v on its
            // own. If it does not, the value cannot be checked and is skipped.
            p->setValue (v);
            p->setValue (v == low ? shape.maxValue : low);
            p->setValue (v);
            if (p->getValue() != v)
                continue; // its node moves it on by itself (radio buttons, momentary switches)
            const auto sent = encode (*p);
            // The value is moved away before applying, so only the message can bring it back to v.
            p->setValue (v == low ? shape.maxValue : low);
            if (! applyTo (p, sent) || p->getValue() != v)
            {
                failures.push_back (std::string (p->getPath()) + " at " + std::to_string (v));
                // Only the first failing value of each parameter is reported.
                break;
            }
        }
    }
    return failures;
}
} // namespace

TEST (OscValueEncoding, EveryParameterOfTheTreesComesBack)
{
    Croot console;
    // The local tree is built over the console tree, and paths are built for both before any
    // message is encoded.
    Clocal local (&console);
    console.buildPaths();
    local.buildPaths();
    RecordingSink sink; // the changes go nowhere

    std::vector<Cparam*> all;
    collectParams (&console, all);
    // The console tree holds more than 5000 parameters.
    EXPECT_GT (all.size(), 5000u);
    EXPECT_EQ (roundTripFailures (&console), std::vector<std::string>());
    EXPECT_EQ (roundTripFailures (&local), std::vector<std::string>());
}

TEST (OscValueEncoding, MalformedDatagramsAreRefused)
{
    OscTree t;
    t.fader->setValueIncoming (100);
    // The good message is 16 address bytes, 4 NULs, ",f" with 2 NULs at bytes 20 to 23, and the
    // float at bytes 24 to 27: 28 bytes in all.
    const auto good = oscMessage ("/ch/01/mix/fader", 0.75f);
    auto truncated = good;
    truncated.resize (good.size() - 4);
    auto cutInAddress = good;
    // Eight bytes end inside "/ch/01/mix/fader" before any NUL.
    cutInAddress.resize (8);
    auto noComma = good;
    noComma[20] = 'x';
    auto unknownTag = good;
    unknownTag[21] = 'Q';
    auto dirtyPadding = good;
    // Byte 18 lies in the NUL padding after the 16-character address.
    dirtyPadding[18] = 'z';

    struct Case { const char* what; Bytes bytes; };
    // Each case ends or lies about its size in a different way: type tags that fill their word
    // with no NUL, a blob size of ff ff ff fc, a blob size word that is not there, a blob of 8
    // bytes with 4 present, a string of 4 letters with no NUL, and an int64 with half its bytes.
    const Case cases[] = {
        { "a float with no bytes", truncated },
        { "an unterminated address", cutInAddress },
        { "a size not a multiple of 4", Bytes (good.begin(), good.end() - 1) },
        { "no comma before the tags", noComma },
        { "an unknown type tag", unknownTag },
        { "padding that is not NUL", dirtyPadding },
        { "unterminated type tags", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'f', 'f', 'f' }) },
        { "a blob size of 4 GB", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'i', 'b', 0, 0, 0, 0, 1, 0xff, 0xff, 0xff, 0xfc }) },
        { "a blob size word past the end", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'i', 'b', 0, 0, 0, 0, 1 }) },
        { "a blob longer than the message", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'b', 0, 0, 0, 0, 0, 8, 1, 2, 3, 4 }) },
        { "an unterminated string", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 's', 0, 0, 'a', 'b', 'c', 'd' }) },
        { "an int64 cut short", fromHex ("/ch/01/mix/fader", { 0, 0, 0, 0, ',', 'h', 0, 0, 0, 0, 0, 1 }) },
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE (isWellFormedOscMessage (c.bytes.data(), (int) c.bytes.size())) << c.what;
        EXPECT_FALSE (applyToTree (t.root.get(), c.bytes)) << c.what;
        EXPECT_FALSE (applyTo (t.fader, c.bytes)) << c.what;
        // None of the rejected datagrams may change the fader from its start value of 100.
        EXPECT_EQ (t.fader->getValue(), 100) << c.what;
    }
    EXPECT_TRUE (isWellFormedOscMessage (good.data(), (int) good.size()));
    // "/a" with two NULs makes a 4-byte message with no type tag string. It is accepted as well
    // formed.
    EXPECT_TRUE (isWellFormedOscMessage (fromHex ("/a", { 0, 0 }).data(), 4)) << "no type tags at all";
}

TEST (OscValueEncoding, MutatedDatagramsNeverReadPastTheirEnd)
{
    OscTree t;
    const Bytes seeds[] = {
        oscMessage ("/ch/01/config", "Vox", (osc::int32) 3, (osc::int32) 2, (osc::int32) 1),
        oscMessage ("/ch/01/mix/fader", 0.75f),
        oscMessage ("/ch/01/mix", (osc::int32) 1, 0.5f, 0.25f, osc::Blob ("abcdef", 6), "x"),
    };
    // A fixed seed makes every run apply the same 20000 mutations.
    std::mt19937 random (20261212);
    for (int round = 0; round < 20000; ++round)
    {
        Bytes b = seeds[(size_t) round % std::size (seeds)];
        const int edits = 1 + (int) (random() % 4);
        for (int e = 0; e < edits; ++e)
        {
            const auto at = random() % b.size();
            switch (random() % 3)
            {
                case 0: b[at] = (char) random(); break;
                // The replacement is drawn from NUL, comma and type-tag letters, so mutations
                // reach the tag and argument parsing rather than failing at the address.
                case 1: b[at] = "\0,ifsbhS"[random() % 8]; break;
                // Cuts the datagram to a multiple of 4 below the chosen byte, keeping at least 1
                // byte.
                default: b.resize (std::max<size_t> (1, at & ~size_t (3))); break;
            }
        }
        // Results are ignored: the test passes if no call crashes. Because applyToTree and applyTo
        // pass an exact-size heap copy, a read past the end lands outside the block.
        applyToTree (t.root.get(), b);
        applyTo (t.fader, b);
    }
    SUCCEED();
}
