/*
 * Builds and filters library preset texts made of lines of node paths and values. The writers
 * start from a 128-byte placeholder line that begins with '#' and append node dumps. The readers
 * walk the text with forEachLine, skip '#' lines and drop or keep lines by their leading words.
 * That gives the channel section flags, effect recalls checked against the unit's type items, and
 * routing recalls picked by scope bits.
 */
#include "store/LibraryPresets.h"

#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/settings/Cconfig.h"

#include <cstring>

namespace
{
constexpr int placeholderSize = 128;
constexpr int routingOutputCount = 40; // the recorder outputs are no part of a routing preset

bool startsWith (std::string_view text, std::string_view word) { return text.substr (0, word.size()) == word; }

/** Each line of the text without its line end; blank runs and control bytes between lines skipped. */
template <typename Visit>
void forEachLine (const char* text, int length, Visit&& visit)
{
    int pos = 0;
    while (pos < length)
    {
        // Blanks and control bytes are skipped, including a '\r' after a '\n' and zero bytes.
        // Every visited line is therefore non-empty and starts with a printable character, which
        // makes the line[0] tests below valid.
        while (pos < length && ((unsigned char) text[pos] <= 0x20))
            ++pos;
        const int start = pos;
        while (pos < length && text[pos] != '\n' && text[pos] != '\r' && text[pos] != 0)
            ++pos;
        if (pos > start)
            visit (std::string_view (text + start, (size_t) (pos - start)));
    }
}

/** The two characters after the blank-separated value `skip` values after the word. */
std::string_view valueAfter (std::string_view line, int valueNumber)
{
    size_t pos = 0;
    for (int v = 0; v < valueNumber; ++v)
    {
        // Each pass moves past the next blank and the run of blanks after it: for "eq  ON" and
        // valueNumber 1 the result is "ON"; with fewer blanks than values the result is empty.
        pos = line.find (' ', pos);
        if (pos == std::string_view::npos)
            return {};
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
    }
    return line.substr (pos);
}

bool valueIsOn (std::string_view line, int valueNumber) { return startsWith (valueAfter (line, valueNumber), "ON"); }

} // namespace

std::string libraryPresetPlaceholder()
{
    // The line is '#', 126 blanks and '\n', so every reader here skips it as a comment.
    std::string text (placeholderSize, ' ');
    text[0] = '#';
    text[placeholderSize - 1] = '\n';
    return text;
}

// ---------------------------------------------------------------------------------------------

int computeChannelPresetFlags (const char* text, int length)
{
    struct Section
    {
        std::string_view word;
        int on;
        int value; // which value (1 = first) decides "on"
    };
    // In this order: "headamp" takes any character after it, the others their blank.
    static constexpr Section sections[] = {
        { "headamp", SectionHeadamp, 2 }, { "delay ", SectionDelay, 1 }, { "preamp ", SectionPreamp, 3 },
        { "gate ", SectionGate, 1 },      { "eq ", SectionEq, 1 },       { "dyn ", SectionDyn, 1 },
    };

    int flags = 0;
    if (text == nullptr)
        return 0;
    // A line counts for at most one section, the first whose word it starts with once a leading
    // '/' is dropped; lines matching none are ignored.
    forEachLine (text, length, [&flags] (std::string_view line) {
        if (line[0] == '#')
            return;
        if (line[0] == '/')
            line.remove_prefix (1);
        for (const auto& section : sections)
        {
            if (! startsWith (line, section.word))
                continue;
            // The preamp line counts only when its third value is an on/off word.
            if (section.on == SectionPreamp && ! startsWith (valueAfter (line, 3), "O"))
                return;
            // E.g. "/gate ON 0" sets SectionGate both among the present bits (shifted by
            // SectionPresentShift) and among the on bits; "gate OFF" sets only the present bit.
            flags |= section.on << SectionPresentShift;
            if (valueIsOn (line, section.value))
                flags |= section.on;
            return;
        }
    });
    return flags;
}

// ---------------------------------------------------------------------------------------------

std::string effectPresetText (const Cfxunit& unit)
{
    auto text = libraryPresetPlaceholder();
    // The cut is the unit's path length plus one, so the unit's lines follow the placeholder
    // relative to the unit.
    unit.dumpText (text, unit.getPathLength() + 1);
    return text;
}

bool unitOffersEffectType (int unit, int type)
{
    if (unit < 0 || unit >= fxUnitCount)
        return false;
    const auto& list = gFxUnitTypeLists[unit];
    for (int i = 0; i < list.count; ++i)
        if (list.rows[i] == type)
            return true;
    return false;
}

std::optional<std::string> effectRecallText (const char* text, int length, const Cparam& unitType)
{
    std::string kept;
    // Kept lines lose their leading '/'. One type line whose word is not among the unit type's
    // item texts turns the whole recall into nullopt; having no type line at all keeps it.
    bool typeOffered = true;
    forEachLine (text, length, [&] (std::string_view line) {
        if (line[0] == '#')
            return;
        if (line[0] == '/')
            line.remove_prefix (1);
        if (startsWith (line, "source"))
            return; // a recall never changes where the unit's inputs come from
        if (startsWith (line, "type"))
        {
            // The whole word, never a prefix of a name nor an empty word.
            const auto word = line.size() > 5 ? line.substr (5) : std::string_view();
            bool found = false;
            // Item indices run over 0..max-min of the type parameter; "type HALL" compares "HALL"
            // with each item, and a bare "type" gives an empty word, which never matches.
            for (int i = 0; ! word.empty() && i <= unitType.getMaxValue() - unitType.getMinValue(); ++i)
                if (const char* item = unitType.itemText (i); item != nullptr && word == item)
                    found = true;
            typeOffered = typeOffered && found;
        }
        kept.append (line);
        kept.push_back ('\n');
    });
    if (! typeOffered)
        return std::nullopt;
    return kept;
}

// ---------------------------------------------------------------------------------------------

std::string routingPresetText (const Croot& root)
{
    auto text = libraryPresetPlaceholder();
    // Without a config node the preset is the placeholder alone; a missing routing node, output or
    // user-routing node is passed over.
    if (root.config == nullptr)
        return text;
    if (auto* routing = root.config->findPath ("routing"))
        routing->dumpText (text, 0);
    for (int i = 0; i < routingOutputCount; ++i)
        if (root.outputs[i] != nullptr)
            root.outputs[i]->dumpText (text, 0);
    for (const char* path : { "userrout/in", "userrout/out" })
        if (auto* node = root.config->findPath (path))
            node->dumpText (text, 0);
    return text;
}

int routingScopeBitOf (std::string_view line)
{
    struct Rule
    {
        std::string_view word;
        int bit;
    };
    static constexpr Rule routingRules[] = { { "IN", 0 }, { "AES50", 1 }, { "CARD", 2 }, { "OUT", 3 }, { "PLAY", 0 } };
    static constexpr Rule outputRules[] = { { "main", 4 }, { "aux", 5 }, { "tessel", 6 }, { "aes", 1 } };

    // One separator after "config/routing" and "outputs" is passed over without a look: the
    // routing node's own line ("config/routing PLAY") counts with the inputs.
    if (startsWith (line, "config/routing"))
    {
        // "config/routing" is 14 characters, so the rest starts at 15: "config/routing/AES50 x"
        // gives "AES50 x" and bit 1.
        const auto rest = line.size() > 15 ? line.substr (15) : std::string_view();
        for (const auto& rule : routingRules)
            if (startsWith (rest, rule.word))
                return rule.bit;
        return -1;
    }
    if (startsWith (line, "outputs"))
    {
        // "outputs" is 7 characters; e.g. "outputs/main/01 x" gives "main/01 x" and bit 4, and an
        // unknown word gives -1.
        const auto rest = line.size() > 8 ? line.substr (8) : std::string_view();
        for (const auto& rule : outputRules)
            if (startsWith (rest, rule.word))
                return rule.bit;
        return -1;
    }
    // Any other line is in scope only as user routing (bit 7); the rest give -1.
    return startsWith (line, "config/userrout") ? 7 : -1;
}

bool isRoutingLineInScope (std::string_view line, int scope)
{
    const int bit = routingScopeBitOf (line);
    // E.g. scope 0x11 (bits 0 and 4) keeps the input and PLAY lines and the main outputs; -1 is
    // outside every scope.
    return bit >= 0 && ((scope >> bit) & 1) != 0;
}

std::string routingRecallText (const char* text, int length, int scope)
{
    std::string kept;
    forEachLine (text, length, [&] (std::string_view line) {
        if (line[0] == '#')
            return;
        // The scope test sees the line without its leading '/', but the line is kept as written,
        // '/' included, unlike in effectRecallText.
        if (isRoutingLineInScope (line[0] == '/' ? line.substr (1) : line, scope))
        {
            kept.append (line);
            kept.push_back ('\n');
        }
    });
    return kept;
}

