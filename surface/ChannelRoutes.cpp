// The routing table of the channel section: one row per category of change record.
#include "surface/ChannelRoutes.h"

#include "model/core/NodeKind.h"
#include "surface/ChannelTabs.h"

#include <array>

namespace
{
using namespace ChannelTab;
// Short names for the filters in the table rows.
constexpr auto any = RouteFilter::every;
constexpr auto own = RouteFilter::boundStrip;
constexpr auto belowMains = RouteFilter::belowMains;

// The widest row lists four receivers.
constexpr int maxReceivers = 4;

// Only the first count receivers of a row are used; the rest stay default.
struct RouteRow
{
    int category;
    int count;
    std::array<ChannelRoute, maxReceivers> receivers;
};

// clang-format off
constexpr RouteRow routeTable[] = {
    { KindFxReturn,    3, { { { fx1to4, any }, { fx5to8, any }, { config, any } } } },
    { KindFxUnit,      3, { { { fx1to4, any }, { fx5to8, any }, { config, any } } } },
    { KindFxParams,    3, { { { fx1to4, any }, { fx5to8, any }, { config, any } } } },
    { KindChDelay,     1, { { { config, own } } } },
    { KindHeadamp,     1, { { { config, any } } } },
    { KindChPreamp,    2, { { { config, own }, { eq, own } } } },
    { KindChEq,        2, { { { config, own }, { eq, own } } } },
    { KindEqBand,      2, { { { config, own }, { eq, own } } } },
    { KindChGate,      2, { { { config, own }, { gate, own } } } },
    { KindChDyn,       2, { { { config, own }, { dyn, own } } } },
    { KindChInsert,    4, { { { fx1to4, any }, { fx5to8, any }, { config, own }, { eq, own } } } },
    { KindChFilter,    2, { { { gate, own }, { dyn, own } } } },
    { KindChSend,      1, { { { sends, any } } } },
    { KindChMix,       4, { { { sends, any }, { fx1to4, any }, { fx5to8, any }, { main, own } } } },
    { KindChAutomix,   1, { { { main, own } } } },
    { KindDca,         1, { { { main, any } } } },
    { KindMuteGroups,  1, { { { main, any } } } },
    { KindMono,        1, { { { main, any } } } },
    { KindPrefs,       1, { { { main, any } } } },
    { KindLink,        2, { { { sends, any }, { config, belowMains } } } },
    { KindRouting,     1, { { { config, belowMains } } } },
    { KindGuiPrefs,    3, { { { fx1to4, any }, { fx5to8, any }, { sends, any } } } },
};
// clang-format on

constexpr std::array<ChannelRoute, 3> localRecordRoutes { { { eq, any }, { fx1to4, any }, { fx5to8, any } } };

// Categories are looked up through 256 slots, one per possible category value.
constexpr int categoryCount = 256;

// Built at compile time: -1 marks an unrouted category, and a category listed twice keeps its
// later row. KindChDelay, for example, maps to row 3.
constexpr std::array<int8_t, categoryCount> rowOfCategory()
{
    std::array<int8_t, categoryCount> rows {};
    rows.fill (-1);
    for (int i = 0; i < (int) std::size (routeTable); ++i)
        rows[(size_t) routeTable[i].category] = (int8_t) i;
    return rows;
}

constexpr auto rows = rowOfCategory();
} // namespace

// Out-of-range and unrouted categories give an empty span. Otherwise the span covers the row's
// used receivers; KindChSend gives the single route to sends with no filter.
std::span<const ChannelRoute> channelRoutesFor (int category) noexcept
{
    if (category < 0 || category >= categoryCount || rows[(size_t) category] < 0)
        return {};
    const auto& row = routeTable[rows[(size_t) category]];
    return { row.receivers.data(), (size_t) row.count };
}

// The same three routes for every local record, whatever its category.
std::span<const ChannelRoute> channelRoutesOfLocalRecords() noexcept
{
    return { localRecordRoutes.data(), localRecordRoutes.size() };
}
