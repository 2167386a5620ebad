// Every factory preset fits the nodes it is recalled onto: each line names a node, each
// value is taken, and every number lies inside its parameter's range.
#include "model/console/Cchannel.h"
#include "model/fx/Cfxunit.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/FormatText.h"
#include "model/fx/FxCatalogue.h"
#include "platform/BuiltinResources.h"
#include "store/FactoryLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Splits the text at line feeds, drops a trailing carriage return from each line and leaves out
// empty lines, so "a\r\n\r\nb" gives {"a", "b"}. A CRLF preset therefore compares like an LF one,
// and a closing empty line never counts.
std::vector<std::string> linesOf (std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in { std::string (text) };
    while (std::getline (in, line))
    {
        // getline keeps the '\r' of a CRLF ending. Left in place, it would stick to the last value
        // of each line and break the number parse in expectInRange.
        if (! line.empty() && line.back() == '\r')
            line.pop_back();
        if (! line.empty())
            lines.push_back (line);
    }
    return lines;
}

/** Node-text values: quoted strings whole, other values up to the next blank. */
std::vector<std::string> valuesOf (const std::string& line)
{
    std::vector<std::string> values;
    // Values start after the first blank, because the word before it is the address or keyword and
    // never a value. A line with no blank gives an empty list.
    size_t i = line.find (' ');
    while (i != std::string::npos && i < line.size())
    {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size())
            break;
        const bool quoted = line[i] == '"';
        // A quoted value runs to its closing quote and keeps neither quote. Any other value runs
        // to the next blank.
        const size_t end = quoted ? line.find ('"', i + 1) : line.find (' ', i);
        // A missing closing quote, or the last value on the line, runs to the end of the line.
        const size_t stop = end == std::string::npos ? line.size() : end;
        values.push_back (line.substr (quoted ? i + 1 : i, stop - (quoted ? i + 1 : i)));
        // Steps past the closing quote. For `/config "My Vox" 1 YE` the values are {"My Vox", "1",
        // "YE"}.
        i = quoted ? stop + 1 : stop;
    }
    return values;
}

/** A number text lies inside the parameter's range (an item or a string is not a number). */
void expectInRange (const Cparam& p, const std::string& text, const std::string& where)
{
    // Enum items and strings are checked by the node's own parsing, not by a numeric range.
    const int kind = p.getKind();
    if (kind == KindEnum || kind == KindString)
        return;
    // "-oo" is taken as a valid text on fader and level parameters without a number parse.
    if ((kind == KindFader || kind == KindLevel) && text == "-oo")
        return;

    float x = 0.0f;
    // The parse must consume the whole text: a return shorter than its length fails, so trailing
    // characters are caught. ASSERT only leaves this helper, and the caller goes on to the next
    // value.
    ASSERT_EQ (parseFloatText (text.c_str(), &x, (int) text.size()), (int) text.size()) << where << " " << text;
    float low = 0.0f, high = 0.0f;
    p.getFloatRange (&low, &high);
    // A range can come back with low above high, and the swap lets both comparisons work either
    // way.
    if (low > high)
        std::swap (low, high);
    // The tolerance is 1e-4 of |high|, and never less than 1e-4. With high 10 the slack is 0.001,
    // so a printed 10.0005 still passes.
    const float slack = 1e-4f * std::max (1.0f, std::abs (high));
    EXPECT_GE (x, low - slack) << where << " " << p.getName() << " " << text;
    EXPECT_LE (x, high + slack) << where << " " << p.getName() << " " << text;
}

/** Checks each value of a line against the parameters it reaches, in child order. */
void expectLineInRange (Cnode& base, const std::string& line, const std::string& where)
{
    // The address is the text between an optional leading '/' and the first blank, so "/eq/5 PEQ"
    // gives "eq/5". It is looked up below `base`, so the same lines can be checked on a strip or
    // on an effect unit.
    const auto address = line.substr (line[0] == '/' ? 1 : 0, line.find (' ') - (line[0] == '/' ? 1 : 0));
    auto* node = base.findPath (address.c_str());
    ASSERT_NE (node, nullptr) << where << ": " << line;

    // A parameter node takes the first value itself. Its parameter children then take the rest in
    // sibling order, and non-parameter children are skipped.
    std::vector<Cparam*> params;
    if (node->isParam())
        params.push_back (static_cast<Cparam*> (node));
    // Children form a ring: the walk stops when it comes back round to the node.
    for (auto* c = node->firstChild(); c != node; c = c->nextSibling())
        if (c->isParam())
            params.push_back (static_cast<Cparam*> (c));

    const auto values = valuesOf (line);
    // More values than parameters would leave a value with no parameter to land on.
    ASSERT_LE (values.size(), params.size()) << where << ": " << line;
    for (size_t i = 0; i < values.size(); ++i)
        expectInRange (*params[i], values[i], where);
}

// The name is the first quoted text of the preset, which is its header line.
std::string presetName (int number)
{
    const auto text = platform::findBuiltinText (number);
    const auto first = text.find ('"');
    return std::string (text.substr (first + 1, text.find ('"', first + 1) - first - 1));
}
/** A preset in a failure message, with what to do: the presets are made by a generator that
    keeps its own copy of the model's strip layout and effect table. */
std::string presetWhere (int number)
{
    return std::to_string (number) + " " + presetName (number)
           + " (made by tools/make-factory-presets: bring its STRIP or FX table in line with the model, then re-run it)";
}
} // namespace

// Each channel preset gets a freshly built tree, so no earlier preset leaves values behind.
TEST (FactoryPresets, ChannelPresetsApplyToAFreshStrip)
{
    for (int i = 0; i < FactoryPresetCount[LibraryChannelKind]; ++i)
    {
        // Channel presets use consecutive resource numbers from the kind's base.
        const int number = FactoryResourceBase[LibraryChannelKind] + i;
        const auto text = platform::findBuiltinText (number);
        const auto where = presetWhere (number);

        // The one mix-bus preset carries six bands and a mix line: it belongs on a bus.
        const bool busPreset = text.find ("/eq/5 ") != std::string_view::npos;
        Croot root;
        // Paths must be built before findPath or applyTextBlock can reach any node.
        root.buildPaths();
        // The bus preset is applied to strip 48; every other preset goes to strip 0.
        Cnode& strip = *root.strips[busPreset ? 48 : 0];

        // The whole block must be accepted, not just some of its lines.
        EXPECT_TRUE (strip.applyTextBlock (text.data(), (int) text.size())) << where;
        // Lines starting with '#' are the header and name no node.
        for (const auto& line : linesOf (text))
            if (line[0] != '#')
                expectLineInRange (strip, line, where);

        auto* name = static_cast<Cparam*> (strip.findPath ("config/name"));
        // The strip keeps only the first 12 characters of the preset's name, so only those are
        // compared.
        EXPECT_EQ (presetName (number).substr (0, 12), name->textValue()) << where;
    }
}

// Checked against the effect catalogue alone, with no console tree built.
TEST (FactoryPresets, EffectPresetsFitTheirEffectType)
{
    for (int i = 0; i < FactoryPresetCount[LibraryEffectsKind]; ++i)
    {
        const int number = FactoryResourceBase[LibraryEffectsKind] + i;
        const auto lines = linesOf (platform::findBuiltinText (number));
        const auto where = presetWhere (number);
        // Header, type, source and par lines, in that order.
        ASSERT_EQ (lines.size(), 4u) << where;

        // Header: ... kind 1, the type's catalogue row as flags, hasdata 1.
        const auto header = valuesOf (lines[0]);
        // Five header values are required: index 2 must read "1", and index 3 is parsed as the
        // catalogue row.
        ASSERT_EQ (header.size(), 5u) << where;
        EXPECT_EQ (header[2], "1") << where;
        const int row = std::stoi (header[3]);
        ASSERT_TRUE (fxIsValidType (row)) << where;
        EXPECT_EQ (lines[1], std::string ("type ") + fxTypeName (row)) << where;
        // rfind at position 0 is a starts-with test.
        EXPECT_EQ (lines[2].rfind ("source ", 0), 0u) << where;

        const auto values = valuesOf (lines[3]);
        ASSERT_EQ (lines[3].rfind ("par ", 0), 0u) << where;
        // The par line carries exactly one value per parameter of the row's type.
        ASSERT_EQ ((int) values.size(), fxParamCount (row)) << where;
        for (int p = 0; p < (int) values.size(); ++p)
        {
            // A scratch parameter that fxConfigureParam shapes for each row and index in turn.
            Cparam param ("01", 0, 0, 0);
            ASSERT_TRUE (fxConfigureParam (row, p, &param));
            // The value must first parse as that parameter's text before its range is checked.
            EXPECT_TRUE (param.parseText (values[p].c_str(), (int) values[p].size()))
                << where << " " << fxParamName (row, p) << " " << values[p];
            expectInRange (param, values[p], where + " " + fxParamName (row, p));
        }
    }
}

// Routing presets are resources 301 to 304, checked against the parallel tables below by index.
TEST (FactoryPresets, RoutingPresetsHoldTheFourRoutingLines)
{
    const char* expectedIn[] = {
        "/config/routing/IN AN1-8 AN9-16 AN17-24 AN25-32 AUX1-4",
        "/config/routing/IN A1-8 A9-16 A17-24 A25-32 AUX1-4",
        "/config/routing/IN B1-8 B9-16 B17-24 B25-32 AUX1-4",
        "/config/routing/IN CARD1-8 CARD9-16 CARD17-24 CARD25-32 AUX1-4",
    };
    const char* expectedCard[] = {
        "/config/routing/CARD AN1-8 AN9-16 AN17-24 AN25-32",
        "/config/routing/CARD A1-8 A9-16 A17-24 A25-32",
        "/config/routing/CARD B1-8 B9-16 B17-24 B25-32",
        "/config/routing/CARD AN1-8 AN9-16 AN17-24 AN25-32",
    };
    const char* names[] = { "Local IO", "AES50 A Inputs", "AES50 B Inputs", "Card Playback" };
    // Both AES50 lines carry this same output list.
    const std::string outputs = " OUT1-8 OUT9-16 OUT1-8 OUT9-16 Tessel1-8 Tessel9-16";

    for (int i = 0; i < 4; ++i)
    {
        const auto text = platform::findBuiltinText (301 + i);
        const auto lines = linesOf (text);
        // Header plus four routing lines. The closing empty line is dropped by linesOf.
        ASSERT_EQ (lines.size(), 5u);
        EXPECT_EQ (presetName (301 + i), names[i]);
        EXPECT_EQ (lines[1], expectedIn[i]);
        EXPECT_EQ (lines[2], "/config/routing/AES50A" + outputs);
        EXPECT_EQ (lines[3], "/config/routing/AES50B" + outputs);
        EXPECT_EQ (lines[4], expectedCard[i]);
        EXPECT_EQ (text.substr (text.size() - 4), "\r\n\r\n"); // an empty line ends the preset
        // The header line's length must lie between 131 and 144 bytes.
        const auto headerEnd = text.find ("\r\n");
        EXPECT_GE (headerEnd, 131u);
        EXPECT_LE (headerEnd, 144u);

        // Recalled with full addresses onto the console tree, every block takes its item.
        Croot root;
        root.buildPaths();
        // Applied at the root, because these lines carry full addresses.
        EXPECT_TRUE (root.applyTextBlock (text.data(), (int) text.size())) << names[i];
        auto* in = static_cast<Cparam*> (root.findPath ("config/routing/IN/1-8"));
        ASSERT_NE (in, nullptr);
        // The first value of the IN line lands in its first block, 1-8.
        EXPECT_EQ (std::string (in->textValue()), valuesOf (lines[1])[0]);
        // Blocks go in steps of eight, so 41-48 is the sixth block and takes the sixth output
        // value, "Tessel9-16".
        auto* tessel = static_cast<Cparam*> (root.findPath ("config/routing/AES50B/41-48"));
        ASSERT_NE (tessel, nullptr);
        EXPECT_STREQ (tessel->textValue(), "Tessel9-16");
    }
}

// Each effect preset is applied to the first effect unit of a fresh tree.
TEST (FactoryPresets, EffectPresetsApplyToAFreshEffectUnit)
{
    for (int i = 0; i < FactoryPresetCount[LibraryEffectsKind]; ++i)
    {
        const int number = FactoryResourceBase[LibraryEffectsKind] + i;
        const auto text = platform::findBuiltinText (number);
        const auto lines = linesOf (text);
        const auto where = presetWhere (number);

        Croot root;
        root.buildPaths();
        Cnode& unit = *root.fxUnits[0];
        EXPECT_TRUE (unit.applyTextBlock (text.data(), (int) text.size())) << where;

        auto* type = static_cast<Cparam*> (unit.findPath ("type"));
        // After the apply, the unit's type must read back as the preset's type line, so the type
        // was set before the par values.
        EXPECT_EQ (std::string ("type ") + type->textValue(), lines[1]) << where;

        // Every value landed inside the range of the re-typed parameter it reached.
        for (size_t l = 1; l < lines.size(); ++l)
            expectLineInRange (unit, lines[l], where);
    }
}
