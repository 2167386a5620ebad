/*
 * Decides for each line of a scene text being recalled whether to keep it out: sceneSafeFilter
 * returns true for a line to drop. The first three segments of the line's address are split off,
 * and the first segment picks the rule. Each rule combines the scene's own safes flags, read from
 * the Mixer show's scene record, with the Mixer show's masks. Strip lines that pass the strip mask
 * go on to isSafeGroupLine. It checks the parameter groups and may blank part of a mix line in
 * place, so the line stays in the recall with only some of its values.
 */
#include "store/SceneSafeFilter.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"

#include <string_view>

namespace
{
// The terminating zero counts as a control character, so no scan runs past the string's end.
bool isAddressEnd (char c) noexcept
{
    return c == '/' || c == ' ' || (unsigned char) c < 0x20;
}

/** The first segments of a line's address; `third` points at the third segment's start
    (or at the end of the address when there is none). */
struct LineAddress
{
    std::string_view segments[3];
    int count = 0;
    char* third = nullptr;

    // Example: "ch/05/mix/fader -10" gives "ch", "05", "mix", with third at "mix/fader -10"; for
    // "ch/05 X", third is the blank after "05".
    explicit LineAddress (char* line)
    {
        char* p = line;
        while (count < 3)
        {
            if (count == 2)
                third = p;
            char* start = p;
            while (! isAddressEnd (*p))
                ++p;
            segments[count++] = std::string_view (start, (size_t) (p - start));
            if (*p != '/')
                break;
            ++p;
        }
        if (third == nullptr)
            third = p;
    }

    // A missing segment reads as empty, so the rules can compare a[1] or a[2] without checking
    // count.
    std::string_view operator[] (int i) const { return i < count ? segments[i] : std::string_view(); }
};

bool pathStartsWith (std::string_view text, std::string_view prefix) { return text.substr (0, prefix.size()) == prefix; }

// Bits outside 0..30 read as clear, so a computed bit such as 8 + n beyond the mask gives false.
bool bitOf (int value, int bit) { return bit >= 0 && bit < 31 && ((value >> bit) & 1) != 0; }


// With no Mixer show, show file or entry, every mask reads 0 and no mask protects anything.
const Cshowentry* mixerShowEntry (const Croot& root)
{
    return root.mixerShow != nullptr && root.mixerShow->showfile != nullptr ? root.mixerShow->showfile->show : nullptr;
}

int mask (const Croot& root, Cparam* Cshowentry::*member)
{
    const auto* entry = mixerShowEntry (root);
    return entry != nullptr ? valueOr (entry->*member) : 0;
}

int sceneFlags (const Croot& root, int scene)
{
    if (scene < 0 || root.mixerShow == nullptr || root.mixerShow->showfile == nullptr)
        return 0;
    return valueOr (root.mixerShow->showfile->scenes[scene]->safes);
}

/** The strip among strips first..first+count-1 whose node name is `name`; -1 when none. */
int findStrip (const Croot& root, int first, int count, std::string_view name)
{
    // The index counts from `first`, so it is also the strip's bit in its mask.
    for (int i = 0; i < count; ++i)
        if (const auto* strip = root.strips[first + i]; strip != nullptr && name == strip->getName())
            return i;
    return -1;
}

/** The first of `count` nodes whose name starts with the same character as `name`. */
template <typename Node>
int findByFirstCharacter (Node* const* nodes, int count, std::string_view name)
{
    // Only the first character is compared; an empty name gives -1.
    for (int i = 0; i < count && ! name.empty(); ++i)
        if (nodes[i] != nullptr && nodes[i]->getName()[0] == name[0])
            return i;
    return -1;
}

bool stripLineDropped (const Croot& root, char* word, int strip, int kind, bool maskProtects)
{
    // A set mask bit drops the whole line. Otherwise the section groups decide, and the line may
    // be edited in place.
    return maskProtects || isSafeGroupLine (root, word, strip, kind);
}

// Rules 2-5: the strips with parameter groups.
bool inputStripLine (const Croot& root, const LineAddress& a, int first, int count, int maskBitBase,
                     Cparam* Cshowentry::*maskMember)
{
    const int n = findStrip (root, first, count, a[1]);
    if (n < 0)
        return false;

    // Channels use two 16-bit masks: n 0..15 reads chan16 bit n, n 16..31 reads chan32 bit n - 16
    // (channel index 20 reads chan32 bit 4). Effects returns start at bit 8 of returns, after the
    // eight aux inputs.
    int bit = maskBitBase + n;
    int value = mask (root, maskMember);
    if (maskMember == &Cshowentry::chan16 && n >= 16)
    {
        value = mask (root, &Cshowentry::chan32);
        bit = n - 16;
    }
    return stripLineDropped (root, a.third, first + n, 0, bitOf (value, bit));
}

bool headampLine (const Croot& root, const LineAddress& a, int flags)
{
    const auto h = a[1];
    // Only exactly three digits make a headamp line here: "headamp/012/gain" is headamp 12;
    // anything else is kept.
    if (h.size() != 3 || h.find_first_not_of ("0123456789") != std::string_view::npos)
        return false;
    if (bitOf (flags, 6) || bitOf (mask (root, &Cshowentry::inputs), 0))
        return true;

    const int headamp = (h[0] - '0') * 100 + (h[1] - '0') * 10 + (h[2] - '0');
    const int chan16 = mask (root, &Cshowentry::chan16);
    const int chan32 = mask (root, &Cshowentry::chan32);
    const int returns = mask (root, &Cshowentry::returns);
    // Dropped when any masked channel (chan16 bits for strips 0..15, chan32 bits for 16..31) or
    // aux input (returns bits 0..7, strips 32..39) takes its source from this headamp.
    for (int i = 0; i < 16; ++i)
        if ((bitOf (chan16, i) && channelFeedsHeadamp (root, i, headamp))
            || (bitOf (chan32, i) && channelFeedsHeadamp (root, 16 + i, headamp)))
            return true;
    for (int i = 0; i < 8; ++i)
        if (bitOf (returns, i) && channelFeedsHeadamp (root, 32 + i, headamp))
            return true;
    return false;
}

bool configLine (const Croot& root, const LineAddress& a, int flags)
{
    const auto second = a[1];
    const auto w = second.substr (0, 4);
    const int console = mask (root, &Cshowentry::console);

    // Talk lines hang on flag bit 1 alone and are tested before bit 5, which drops every other
    // config line. "rout" compares four characters, while "userrout" reaches its own branch.
    if (w == "talk")
        return bitOf (flags, 1);
    if (bitOf (flags, 5))
        return true;
    if (w == "rout")
        return bitOf (flags, 8) || bitOf (console, 2);
    if (pathStartsWith (second, "solo") || second == "lumera")
        return bitOf (console, 1);
    if (pathStartsWith (second, "userrout"))
    {
        if (bitOf (flags, 7))
            return true;
        if (pathStartsWith (a[2], "in"))
            return bitOf (console, 4);
        if (pathStartsWith (a[2], "out"))
            return bitOf (console, 5);
        return false;
    }
    // Any config line no rule above names follows console bit 0.
    return bitOf (console, 0);
}

// The strip's own mix line with only one of the two mix bits: bit 6 keeps the on switch
// alone, bit 7 everything but it. A value starting with '\' is skipped by the reader.
void keepOnlyFirstValue (char* word)
{
    // Example: "mix ON -10 OFF" becomes "mix ON" followed by backslashes, so only the on switch is
    // applied; a line with a single value is left as it is.
    char* p = word + 3;
    while (*p == ' ')
        ++p;
    while ((unsigned char) *p > 0x20)
        ++p;
    if (*p == 0)
        return;
    for (++p; (unsigned char) *p >= 0x20; ++p)
        *p = '\\';
}

void dropFirstValue (char* word)
{
    // Only a first value starting with 'O' (the on switch) is blanked: "mix OFF -10" becomes "mix
    // \FF -10".
    char* p = word + 3;
    while (*p == ' ')
        ++p;
    if (*p == 'O')
        *p = '\\';
}

bool mixLine (char* word, int groups)
{
    const bool onOnly = bitOf (groups, 6);
    const bool levelsOnly = bitOf (groups, 7);
    // Neither bit keeps the line untouched; both bits drop it whole.
    if (! onOnly && ! levelsOnly)
        return false;
    if (onOnly && levelsOnly)
        return true;

    // One parameter of the mix under its own address ("mix/on OFF", "mix/fader -10").
    if (word[3] == '/')
    {
        // The address end after "on" stops a longer name starting with "on" from counting as the
        // switch. Under bit 6, "mix/fader -10" is dropped and "mix/on OFF" kept.
        const bool isOnSwitch = std::string_view (word + 4, 2) == "on" && isAddressEnd (word[6]);
        return onOnly ? ! isOnSwitch : isOnSwitch;
    }

    if (onOnly)
        keepOnlyFirstValue (word);
    else
        dropFirstValue (word);
    // The line is edited, not dropped.
    return false;
}

/** The strip's send whose node name is the two characters at `name`; -1 when none. */
int findSend (const Croot& root, int strip, const char* name, int count)
{
    const auto* s = strip >= 0 && strip < Croot::stripCount ? root.strips[strip] : nullptr;
    if (s == nullptr || s->mix == nullptr || name[0] == 0 || name[1] == 0)
        return -1;

    int n = 0;
    // Parameter children are skipped, so n counts only the sends; when the third non-parameter
    // child matches, the result is 2.
    for (auto* c = s->mix->firstChild(); c != s->mix && n < count; c = c->nextSibling())
    {
        if (c->isParam())
            continue;
        if (c->getName()[0] == name[0] && c->getName()[1] == name[1])
            return n;
        ++n;
    }
    return -1;
}
} // namespace

bool isSafeGroupLine (const Croot& root, char* word, int strip, int kind)
{
    const std::string_view segment (word);
    // Inputs (kind 0) read the inputs mask and every other kind reads mxbuses. The sections are
    // tried in order by prefix, with preamp and delay sharing bit 0 and gate and dyn sharing bit
    // 3.
    const int groups = kind == 0 ? mask (root, &Cshowentry::inputs) : mask (root, &Cshowentry::mxbuses);

    const struct
    {
        const char* prefix;
        int bit;
    } sections[] = { { "preamp", 0 }, { "delay", 0 }, { "conf", 1 }, { "eq", 2 }, { "gate", 3 }, { "dyn", 3 }, { "ins", 4 }, { "grp", 5 } };
    for (const auto& section : sections)
        if (pathStartsWith (segment, section.prefix))
            return bitOf (groups, section.bit);

    if (! pathStartsWith (segment, "mix"))
        return false;

    if (word[3] == '/')
    {
        // An input's send follows its mxsends bit, and a bus's send follows group bit 0. A mix
        // sub-address that is no send goes on to mixLine.
        const int send = findSend (root, strip, word + 4, kind == 0 ? 16 : 6);
        if (send >= 0)
            return kind == 0 ? bitOf (mask (root, &Cshowentry::mxsends), send) : bitOf (groups, 0);
    }
    return mixLine (word, groups);
}

bool channelFeedsHeadamp (const Croot& root, int strip, int headamp)
{
    auto* s = strip >= 0 && strip < Croot::stripCount ? root.strips[strip] : nullptr;
    auto* sourceNode = s != nullptr ? s->findPath ("config/source") : nullptr;
    if (sourceNode == nullptr || ! sourceNode->isParam())
        return false;

    // Only sources 1..32 can feed a headamp. Example: source 11 reads block "IN/9-16" at position
    // 2, and a block value of 3 means headamp 26.
    const int source = static_cast<Cparam*> (sourceNode)->getValue();
    if (source < 1 || source > 32)
        return false;

    static const char* const blocks[] = { "config/routing/IN/1-8", "config/routing/IN/9-16", "config/routing/IN/17-24",
                                          "config/routing/IN/25-32" };
    auto* block = const_cast<Croot&> (root).findPath (blocks[(source - 1) / 8]);
    if (block == nullptr || ! block->isParam())
        return false;
    return headamp == 8 * static_cast<Cparam*> (block)->getValue() + (source - 1) % 8;
}

bool sceneSafeFilter (const Croot& root, int scene, char* line)
{
    if (scene > 99)
        return true;
    if (line == nullptr || line[0] == 0)
        return false;

    // The scene's safes, 0 without a Mixer show file.
    const int flags = sceneFlags (root, scene);
    const LineAddress a (line);
    const auto first = a[0];

    if (first == "ch" || first == "auxin")
    {
        // Flag bit 4 drops every input line, and flag bit 6 drops their preamp lines whatever the
        // masks say.
        if (bitOf (flags, 4) || (pathStartsWith (a[2], "preamp") && bitOf (flags, 6)))
            return true;
        // ch covers strips 0..31, auxin strips 32..39 on returns bits 0..7.
        return first == "ch" ? inputStripLine (root, a, 0, 32, 0, &Cshowentry::chan16)
                             : inputStripLine (root, a, 32, 8, 0, &Cshowentry::returns);
    }
    if (first == "fxrtn")
        return bitOf (flags, 4) || inputStripLine (root, a, 40, 8, 8, &Cshowentry::returns);
    if (first == "bus")
    {
        if (bitOf (flags, 3))
            return true;
        const int n = findStrip (root, 48, 16, a[1]);
        // Bus strips 48..63 use the buses mask; kind 2 makes their groups come from mxbuses.
        return n >= 0 && stripLineDropped (root, a.third, 48 + n, 2, bitOf (mask (root, &Cshowentry::buses), n));
    }
    if (first == "mtx")
    {
        const int n = findStrip (root, 64, 6, a[1]);
        // Matrix lines hang on the mask alone, with no group check.
        return n >= 0 && bitOf (mask (root, &Cshowentry::lrmtxdca), n);
    }
    if (first == "main")
    {
        if (a[1] == "st")
            return bitOf (mask (root, &Cshowentry::lrmtxdca), 6);
        return pathStartsWith (a[1], "m") && bitOf (mask (root, &Cshowentry::lrmtxdca), 7);
    }
    if (first == "dca")
    {
        const int n = findByFirstCharacter (root.dcas, Croot::dcaCount, a[1]);
        return n >= 0 && bitOf (mask (root, &Cshowentry::lrmtxdca), 8 + n);
    }
    if (first == "fx")
    {
        if (bitOf (flags, 2))
            return true;
        const int n = findByFirstCharacter (root.fxUnits, Croot::fxUnitCount, a[1]);
        return n >= 0 && bitOf (mask (root, &Cshowentry::effects), n);
    }
    if (first == "config")
        return configLine (root, a, flags);
    if (first == "outputs")
        return bitOf (flags, 7) || bitOf (mask (root, &Cshowentry::console), 3);
    if (first == "headamp")
        return headampLine (root, a, flags);
    // Lines whose first segment starts with '-' are dropped; any other first segment not named
    // above is kept.
    return pathStartsWith (first, "-");
}
