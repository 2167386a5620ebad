// What the library pages store in and recall from a slot, for each of the three kinds: the
// text a save writes (a strip, an effect unit, the routing and output patch), the flags its
// slot record shows (a channel preset's sections, an effect preset's type) and the lines a
// recall applies (the effect's own parameters of a type the unit offers, the routing within
// the chosen scope). The slots themselves are store/LibrarySlots.
#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <string_view>

class Cfxunit;
class Cparam;
class Croot;

/** What a recall reads of a slot at most: a larger file is refused whole, never cut. */
constexpr int EffectPresetReadLimit = 2048;
/** The routing node, 40 outputs and both user routing lists at their longest values fit
    (a test builds that worst case). */
constexpr int RoutingPresetReadLimit = 4096;

/** "#", 126 blanks and a line feed: the slot writer puts the slot's header over it. */
std::string libraryPresetPlaceholder();

// ---------------------------------------------------------------------------------------------
// Channel presets

/** The present and "on" bits of each section a channel preset text holds (see the Flags column). */
enum ChannelPresetSection : int
{
    SectionHeadamp = 0x01,
    SectionDelay = 0x02,
    SectionPreamp = 0x04,
    SectionGate = 0x08,
    SectionEq = 0x10,
    SectionDyn = 0x20,
    SectionPresentShift = 8, // present bit = "on" bit << 8
};

int computeChannelPresetFlags (const char* text, int length);

// ---------------------------------------------------------------------------------------------
// Effect presets

/** The unit's text with addresses relative to the unit ("type", "source", "par"), after the
    placeholder header. */
std::string effectPresetText (const Cfxunit& unit);

/** True when unit 0..7 offers the catalogue type `type`. */
bool unitOffersEffectType (int unit, int type);

/** The lines of a preset text that a recall into a unit whose "type" parameter is
    `unitType` applies: '#' lines and "source" lines dropped, one leading '/' taken off, a
    carriage return before a line feed dropped. Empty when the preset's type word is not
    exactly one of the unit's type names (nothing is applied then). */
std::optional<std::string> effectRecallText (const char* text, int length, const Cparam& unitType);

// ---------------------------------------------------------------------------------------------
// Routing presets

/** The bits of the routing recall scope ("routscope"). */
inline constexpr const char* routingScopeLabels[8] = { "Channel In", "AES50 Out", "Card Out",     "XLR Out",
                                                       "Out Patch",  "Aux Patch", "Tessel Patch", "User Slots" };

/** "/config/routing", outputs 1..40 and "/config/userrout/in", "/out", with full addresses,
    after the placeholder header. */
std::string routingPresetText (const Croot& root);

/** The scope bit a line (given without its leading '/') belongs to, -1 for none. */
int routingScopeBitOf (std::string_view line);
bool isRoutingLineInScope (std::string_view line, int scope);

/** The lines of a preset text that `scope` admits, each whole with its '/' and line feed. */
std::string routingRecallText (const char* text, int length, int scope);
