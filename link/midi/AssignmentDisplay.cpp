/*
 * Fills the surface's assignment display cell by cell. showModeCode writes cells 0-1.
 * showSelection writes the channel's four-character label, then " SENDS" or six blanks. For an
 * input channel with sends off the faders, it then right-aligns up to six characters of
 * inputSourceLabel over the end of that blank field. inputSourceLabel reads the strip's one-based
 * source value and picks a label by the range it falls in.
 */
#include "link/midi/AssignmentDisplay.h"

#include "link/midi/SurfaceLabels.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"

#include <algorithm>

namespace
{
// Sources from here up to sourceCount take their label from SourceShortLabels, indexed from this
// value.
constexpr int firstSourceWithLabel = 36;
// Sources from here up to firstSourceWithLabel are labelled by the aux block's routing value.
constexpr int firstAuxSource = 32;
constexpr int sourceCount = 64;
// Eight inputs share one routing value: n / blockWidth picks the block and n % blockWidth the
// place in it.
constexpr int blockWidth = 8;


// The routing values of an input block by family: a prefix and the first value, each
// further value moving on by one block of eight. The user inputs (20 and up) have no short
// name and show nothing.
struct SourceFamily
{
    int first;
    int last;
    const char* prefix;
};
constexpr SourceFamily sourceFamilies[] = { { 0, 3, "In" }, { 4, 9, "A" }, { 10, 15, "B" }, { 16, 19, "C" } };

std::string twoDigits (int number)
{
    // Appended, not added to a literal: GCC 12 at -O3 warns of that falsely (-Wrestrict).
    std::string text (number < 10 ? "0" : "");
    text += std::to_string (number);
    return text;
}

std::string localInputLabel (const Cconfig& config, int channel, int n)
{
    // Example: channel 3 fed from n = 13, with block 1 routed to r = 5 (family A): m = 5 + 1 * 8 =
    // 13, which is not 3, so the label is "A14".
    const int r = valueOr (config.activeInputBlock (n / blockWidth));
    for (const auto& family : sourceFamilies)
    {
        if (r < family.first || r > family.last)
            continue;
        const int m = (n % blockWidth) + (r - family.first) * blockWidth;
        if (m == channel && r == channel / blockWidth)
            return {}; // the channel's own input
        // When m equals the channel but the block is routed to another family, only the prefix is
        // shown.
        return m == channel ? family.prefix : family.prefix + twoDigits (m + 1);
    }
    // A routing value in no family (20 and up) gives no label.
    return {};
}
} // namespace

AssignmentDisplay::AssignmentDisplay (SurfaceDevice& d)
    : device (d)
{
}

void AssignmentDisplay::write (int position, const char* text, int count)
{
    // A write that would pass the last cell is dropped whole, not cut short.
    if (position < 0 || count <= 0 || position + count > SurfaceDevice::displayCells)
        return;
    for (int k = 0; k < count; ++k)
        device.setDisplayCell (position + k, text[k]);
}

void AssignmentDisplay::showModeCode (const char* code) { write (0, code, 2); }

void AssignmentDisplay::showSelection (int c, bool sendsOnFaders)
{
    if (c < 0 || c >= StripIndex::count)
        return;
    write (2, ChannelShortLabels[c], 4);
    write (6, sendsOnFaders ? " SENDS" : "      ", 6);
    if (sendsOnFaders || c >= StripIndex::firstFxReturn)
        return;
    const auto text = inputSourceLabel (c);
    const int length = (int) std::min<size_t> (text.size(), 6);
    // The source label overwrites the end of the blank field written just above.
    write (SurfaceDevice::displayCells - length, text.c_str(), length);
}

std::string AssignmentDisplay::inputSourceLabel (int c)
{
    const auto* strip = stripOf (gConsoleRoot, c);
    const auto* config = gConsoleRoot != nullptr ? gConsoleRoot->config : nullptr;
    if (strip == nullptr || strip->config == nullptr || strip->config->source == nullptr || config == nullptr)
        return {};

    // The source value is one-based; 0 gives n = -1, which falls through to the last line and
    // shows nothing.
    const int n = strip->config->source->getValue() - 1;
    if (n >= firstSourceWithLabel && n < sourceCount)
        return n != c ? SourceShortLabels[n - firstSourceWithLabel] : "";
    if (n >= firstAuxSource && n < firstSourceWithLabel)
    {
        const int auxRouting = valueOr (config->activeInputBlock (BlockInAux));
        if (auxRouting == 0)
            return n != c ? ChannelShortLabels[n] : "";
        // With routing 1, n = 33 gives "In02"; any routing other than 0 or 1 shows nothing.
        if (auxRouting == 1)
            return c != n - firstAuxSource ? "In" + twoDigits (n - firstAuxSource + 1) : "";
        return {};
    }
    return n >= 0 ? localInputLabel (*config, c, n) : "";
}
