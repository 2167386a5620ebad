/*
 * Turns a mixer strip into preset text and applies such text back to a strip. There are two forms
 * of the text. The buffer form starts with a header line of EntryHeaderSize bytes and then holds
 * every section. The file form holds only the sections the scope mask picks, and it is saved
 * through a dialog. Reading a file puts its bytes into a ChannelPresetBuffer and raises the
 * console's paste flag. A recall goes in a fixed order: filter the lines by scope, send
 * head-amplifier values at once, adapt the key source and the equaliser bands to the target,
 * resolve each line against the strip, then queue the kept text as one job.
 */
#include "store/ChannelPreset.h"

#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdelay.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/console/ConsoleParts.h"
#include "model/routing/HeadampLookup.h"
#include "platform/BuiltinResources.h"
#include "platform/FileReading.h"
#include "store/ChannelPresetScope.h"
#include "store/Cfilestore.h"
#include "store/FileDialogs.h"
#include "store/FileDialogSteps.h"
#include "store/Preset.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/SceneText.h"
#include "store/StripDefaultNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

// The functions below work only on the buffer they are handed, so this object changes only when a
// caller passes it in.
ChannelPresetBuffer gChannelPresetBuffer;

namespace
{
// The id passed to platform::findBuiltinText when a four-band equaliser is recalled onto a
// six-band strip.
constexpr int SixBandEqInitText = 22;

// Only strips 0..39 have an input source and a head amplifier that feeds them.
bool isInputStrip (int strip) { return strip >= 0 && strip < 40; }
// The dynamics line of strips 64..71 has no key-source value, so copies between these and other
// strips must add or blank it.
bool hasNoKeySource (int strip) { return strip >= 64 && strip < 72; }

// The config "source" value counts from 1, so source 5 looks up head amplifier index 4. The result
// is null when the strip has no config or "source" is not a parameter.
Cheadamp* feedingHeadamp (const Croot& console, Cchannel& s)
{
    auto* source = s.config != nullptr ? s.config->findPath ("source") : nullptr;
    if (source == nullptr || ! source->isParam())
        return nullptr;
    return headampOfChannel (consolePartsOf (console), static_cast<Cparam*> (source)->getValue() - 1, true);
}

// `cut` strips the strip's own path from each dumped address, so the lines stay relative and can
// be recalled onto any strip.
void dumpSection (const Cnode* node, std::string& text, int cut)
{
    if (node != nullptr)
        node->dumpText (text, cut);
}

/** A config line keeps no input source: a recall never changes where a strip's input comes from. */
void dropSourceValue (std::string& section)
{
    // Only the first line is touched. If its last token is one or two characters long, that token
    // and the space before it are removed: "... 12\n" becomes "...\n". A longer final token is
    // left in place.
    auto end = section.find ('\n');
    if (end == std::string::npos)
        end = section.size();
    const auto blank = section.rfind (' ', end);
    if (blank != std::string::npos && end - blank - 1 >= 1 && end - blank - 1 <= 2)
        section.erase (blank, end - blank);
}

/** A compressor without a key source gets a 0 where a channel's has one, after "PRE"/"POST". */
void insertKeySource (std::string& section)
{
    const auto end = section.find ('\n');
    const auto line = std::string_view (section).substr (0, end);
    // The last "POST " is tried first and "PRE " second. The "0 " goes after the space that
    // follows the word: "... POST 50" becomes "... POST 0 50".
    auto at = line.rfind ("POST ");
    at = at == std::string_view::npos ? line.rfind ("PRE ") : at;
    if (at != std::string_view::npos)
        section.insert (section.find (' ', at) + 1, "0 ");
}

void appendConfig (Cchannel& s, int strip, std::string& text, int cut)
{
    std::string section;
    dumpSection (s.config, section, cut);
    if (isInputStrip (strip))
        dropSourceValue (section);
    text += section;
}

void appendDyn (Cchannel& s, int strip, std::string& text, int cut)
{
    std::string section;
    dumpSection (s.dyn, section, cut);
    // An empty section has no line to extend, so it is passed through as it is.
    if (hasNoKeySource (strip) && ! section.empty())
        insertKeySource (section);
    text += section;
}

// Worked cases: strip 10 gives 16 sends, strip 50 and strip 70 give 6, and strips 64..69 give
// none.
int sendCountOf (int strip)
{
    if (strip < 48)
        return 16;
    if (strip < 64 || strip >= 70)
        return 6;
    return 0;
}

/** The sections "chanscope" selects. */
int scopeMask (const Clocal& local) { return local.lib != nullptr && local.lib->chanscope != nullptr ? local.lib->chanscope->getValue() : 0; }

// The node counts as inside when it is the strip itself or any node under it.
bool isInside (const Cnode* node, const Cnode* strip)
{
    for (; node != nullptr; node = node->getParent())
        if (node == strip)
            return true;
    return false;
}

/** The kept lines of a recall, each "/" + address relative to the strip + values. */
struct RecallLines
{
    std::vector<std::string> lines;

    // This is the reverse of insertKeySource. On the first "/dyn " line only, the alphanumeric
    // token after PRE/POST is overwritten with spaces, so the line keeps its length. With neither
    // word present, nothing changes.
    void blankKeySource()
    {
        for (auto& line : lines)
        {
            if (line.rfind ("/dyn ", 0) != 0)
                continue;
            auto at = line.find (" POST");
            at = at == std::string::npos ? line.find (" PRE") : at;
            if (at == std::string::npos)
                return;
            // at+5 lands just past " POST", or one character past " PRE"; the loop that follows
            // skips any remaining spaces either way.
            size_t p = at + 5;
            while (p < line.size() && line[p] == ' ')
                ++p;
            while (p < line.size() && std::isalnum ((unsigned char) line[p]))
                line[p++] = ' ';
            return;
        }
    }

    /** Four bands land on bands 1, 3, 4 and 6 of a six-band equaliser; six bands give
        bands 1, 3, 4 and 6 to a four-band one. */
    bool remapBands (int strip)
    {
        // Band lines are taken in the order they appear, not by their digit, and at most six are
        // taken.
        std::vector<std::string*> bands;
        for (auto& line : lines)
            if (line.size() > 4 && line.rfind ("/eq/", 0) == 0 && line[4] >= '1' && line[4] <= '6' && bands.size() < 6)
                bands.push_back (&line);

        // Four bands onto strip 48 and up are renumbered 1,3,4,6. Only this case returns true,
        // which tells the caller to apply the six-band init text.
        if (strip >= 48 && bands.size() == 4)
        {
            const char digits[] = { '1', '3', '4', '6' };
            for (size_t i = 0; i < 4; ++i)
                (*bands[i])[4] = digits[i];
            return true;
        }
        if (isInputStrip (strip) && bands.size() == 6)
        {
            // Six bands onto an input strip: bands 2 and 5 are cleared, and 1,3,4,6 become
            // 1,2,3,4. Cleared lines are skipped later by the resolve loop and by text().
            const char digits[] = { '1', 0, '2', '3', 0, '4' };
            for (size_t i = 0; i < 6; ++i)
                if (digits[i] == 0)
                    bands[i]->clear();
                else
                    (*bands[i])[4] = digits[i];
        }
        return false;
    }

    std::string text() const
    {
        std::string all;
        for (const auto& line : lines)
            if (! line.empty())
                all += line + "\n";
        return all;
    }
};

/** True when `line` (after its optional '/') belongs to a section `scope` selects. A
    head-amplifier line is never kept: with ScopeHeadamp its values go at once to the head
    amplifier that feeds strip `strip` (0..39) now. */
bool keepsLine (const Croot& console, Cchannel& s, int strip, int scope, const char* line)
{
    // A head-amplifier line is consumed here, during filtering, so its values take effect before
    // the queued lines run. The 11 skipped characters are "headamp/" plus the three characters
    // that follow it.
    if (line[0] == '/')
        ++line;
    if (std::strncmp (line, "headamp/", 8) == 0)
    {
        if ((scope & ScopeHeadamp) != 0 && isInputStrip (strip) && std::strlen (line) >= 11)
            if (auto* headamp = feedingHeadamp (console, s))
                headamp->applyTextValuesFromStart (line + 11);
        return false;
    }
    const int section = channelScopeOf (line);
    return section != 0 && (scope & section) != 0;
}
} // namespace

std::string channelPresetBufferText (const Croot& console, int strip)
{
    auto* s = stripOf (&console, strip);
    if (s == nullptr)
        return {};
    // Every section except the head amplifier is dumped relative to the strip. The head amplifier
    // is dumped with cut 0, so its lines keep their full address; keepsLine relies on that when it
    // looks for "headamp/".
    const int cut = s->getPathLength();

    // The header is a '#', then spaces, then a newline, EntryHeaderSize bytes in all. Recall skips
    // it as a comment line.
    std::string text (EntryHeaderSize, ' ');
    text[0] = '#';
    text[EntryHeaderSize - 1] = '\n';
    appendConfig (*s, strip, text, cut);
    dumpSection (s->delay, text, cut);
    dumpSection (s->preamp, text, cut);
    dumpSection (s->gate, text, cut);
    appendDyn (*s, strip, text, cut);
    dumpSection (s->eq, text, cut);
    dumpSection (s->mix, text, cut);
    if (isInputStrip (strip))
        dumpSection (feedingHeadamp (console, *s), text, 0);
    return text;
}

bool copyChannelToBuffer (const Croot& console, int strip, ChannelPresetBuffer& buffer)
{
    const auto text = channelPresetBufferText (console, strip);
    if (text.empty())
        return false;
    // A text exactly ChannelPresetBufferSize long still fits. No terminator is written; `length`
    // marks where the valid bytes end.
    if (text.size() > (size_t) ChannelPresetBufferSize)
    {
        presetWarning ("Channel preset does not fit!");
        return false;
    }
    std::memcpy (buffer.bytes, text.data(), text.size());
    buffer.length = (int) text.size();
    return true;
}

std::string channelPresetFileText (const Croot& console, int strip, int scope)
{
    auto* s = stripOf (&console, strip);
    if (s == nullptr)
        return {};
    const int cut = s->getPathLength();

    std::string text;
    // The file form puts preamp and delay first, under the head-amplifier scope, unlike the buffer
    // form's order.
    if ((scope & ScopeHeadamp) != 0)
    {
        dumpSection (s->preamp, text, cut);
        dumpSection (s->delay, text, cut);
    }
    if ((scope & ScopeConfig) != 0)
        appendConfig (*s, strip, text, cut);
    if ((scope & ScopeGate) != 0)
        dumpSection (s->gate, text, cut);
    if ((scope & ScopeDyn) != 0)
        appendDyn (*s, strip, text, cut);
    if ((scope & ScopeEq) != 0)
        dumpSection (s->eq, text, cut);
    if (auto* mix = s->mix)
    {
        if ((scope & ScopeSends) != 0)
            for (int i = 0; i < sendCountOf (strip) && i < mix->sendCount; ++i)
                dumpSection (mix->sends[i], text, cut);
        if ((scope & ScopeMain) != 0)
            for (const Cnode* p : { mix->fader, mix->st, mix->pan, mix->mono, mix->mlevel })
                dumpSection (p, text, cut);
    }
    if ((scope & ScopeHeadamp) != 0 && isInputStrip (strip))
        dumpSection (feedingHeadamp (console, *s), text, 0);
    return text;
}

void Preset::saveChannelPreset (const Croot& console, const Clocal& local, int strip)
{
    auto* s = stripOf (&console, strip);
    const int mask = scopeMask (local);
    if (s == nullptr || fileStore == nullptr)
        return;
    if (mask == 0)
    {
        fileDialogSteps().showWarning ("Sorry, preset has no data!", "Please select at least one scope...");
        return;
    }

    juce::String name = s->config != nullptr && s->config->findPath ("name") != nullptr
                            ? juce::String (static_cast<Cparam*> (s->config->findPath ("name"))->textCopy())
                            : "";
    if (name.isEmpty())
        name = stripDefaultName (strip);
    // A suffix is added only when exactly one scope is chosen: mask 16 gives "<name>_EQ", while
    // mask 24 adds nothing.
    for (const auto& row : channelScopeRows)
        if (mask == row.bit)
            name << "_" << row.fileName;

    const auto path = saveDialog (*fileStore, DialogPlace::libraries, "Save as channel preset file...", "*.chn", "chn", name);
    // An empty File means the dialog was cancelled.
    if (path == juce::File())
        return;
    const auto text = channelPresetFileText (console, strip, mask);
    if (text.empty())
    {
        fileDialogSteps().showWarning ("Sorry, preset has no data!", "Please check scope settings...");
        return;
    }
    if (! fileStore->writeFile (path, text.data(), (int) text.size()))
        warnFileError();
}

bool readChannelPresetFile (Croot& console, ChannelPresetBuffer& buffer, const juce::File& file)
{
    std::string bytes;
    // At most ChannelPresetBufferSize bytes are read. On any failure, the copy below never runs,
    // so the buffer keeps its old contents.
    const auto answer = platform::readRegularFile (file, ChannelPresetBufferSize, bytes);
    if (answer == platform::FileRead::tooLarge)
        presetWarning ("Channel preset is too long!");
    if (answer != platform::FileRead::read || bytes.empty())
        return false;
    std::copy (bytes.begin(), bytes.end(), buffer.bytes);
    const int read = (int) bytes.size();
    buffer.length = read;
    // The paste flag is raised only after the bytes are in the buffer.
    if (read > 0 && console.action != nullptr)
        console.action->pastepreset->setValue (1);
    return read > 0;
}

void importChannelPreset (const Cfilestore& store, Croot& console, ChannelPresetBuffer& buffer)
{
    const auto path = openDialog (store, DialogPlace::libraries, "Please select channel preset...", "*.chn", "chn",
                                  "Failed to open preset file...");
    if (path != juce::File())
        readChannelPresetFile (console, buffer, path);
}

void recallChannelPreset (Croot& console, const Clocal& local, int strip, const char* body, int length)
{
    auto* s = stripOf (&console, strip);
    if (s == nullptr || body == nullptr || length <= 0)
        return;
    const int mask = scopeMask (local);

    // The lines of the chosen sections, each starting with '/', adapted to the target.
    RecallLines kept;
    int pos = 0;
    while (pos < length)
    {
        const int start = pos;
        // A line is a run of bytes at 0x20 and above. Any run of control bytes (CR, LF, tab) ends
        // it, so CRLF and LF files split the same way.
        while (pos < length && (unsigned char) body[pos] >= 0x20)
            ++pos;
        std::string line (body + start, (size_t) (pos - start));
        while (pos < length && (unsigned char) body[pos] < 0x20)
            ++pos;

        const auto first = line.find_first_not_of (" \t");
        // Blank lines and '#' lines, including the buffer's header, are skipped.
        if (first == std::string::npos || line[first] == '#')
            continue;
        line.erase (0, first);
        if (keepsLine (console, *s, strip, mask, line.c_str()))
            kept.lines.push_back (line[0] == '/' ? line : "/" + line);
    }
    // The key source is blanked before band remapping and resolution, which work on the same line
    // texts.
    if (hasNoKeySource (strip))
        kept.blankKeySource();
    // Band remapping happens only when the equaliser scope is chosen.
    const bool sixBandsFromFour = (mask & ScopeEq) != 0 && kept.remapBands (strip);

    // Resolved from the strip, every line must name a node of the strip itself and give it
    // no more values than its own parameters.
    for (auto& line : kept.lines)
    {
        if (line.empty())
            continue;
        // The address runs up to the first space; the values, with their leading space, are the
        // rest. A line with no space is an address alone.
        const auto addressEnd = std::min (line.find (' '), line.size());
        auto* node = s->findPath (line.c_str() + 1, (int) addressEnd - 1);
        const auto values = line.substr (addressEnd);
        // A line is dropped if it names no node, names the strip itself, leads outside the strip,
        // or carries more values than the node takes.
        if (node == nullptr || node == s || ! isInside (node, s) || ! valuesFitNode (*node, values))
        {
            line.clear();
            continue;
        }
        // The line is rebuilt from the node's own path, so the address written is the one that was
        // resolved. Its scope is then checked again on that address.
        const std::string relative (node->getPath() + s->getPathLength());
        line = (channelScopeOf (relative) & mask) != 0 ? relative + values : std::string();
    }

    if (sixBandsFromFour)
    {
        // The init text is applied directly, before the recalled lines are queued, so the recalled
        // band values come after it.
        const auto init = platform::findBuiltinText (SixBandEqInitText);
        if (init.data() != nullptr)
            s->applyTextBlock (init.data(), (int) init.size(), TextSource::Editor);
    }
    queueOnNode (*s, kept.text());
}

