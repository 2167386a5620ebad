// The tool windows as data: one row per window, in the order of ToolWindowId. A page module or
// section takes its window by naming its maker in its row (`page`, with `life` saying when it is
// made); until then the window shows an empty page of the row's page size. Its page takes the
// records of the fan-out's slot of the window (app/RecordFanOut.h), and its ranks give its turn
// when every window closes and when the open ones come back. A new window is its name in
// ToolWindowId and its row here at the same place; the build refuses a row out of place or a
// rank taken twice.
#include "app/windows/ToolWindowSpec.h"

#include "meters/MainSoloMeter.h"
#include "meters/MeterModule.h"
#include "meters/RecorderModule.h"
#include "meters/RtaModule.h"
#include "setup/SetupModule.h"
#include "setup/routing/RoutingModule.h"
#include "show/LibraryModule.h"
#include "show/ShowControlModule.h"
#include "surface/AssignModule.h"
#include "surface/MonitorModule.h"
#include "surface/StripSection.h"
#include "surface/UserSection.h"

#include <array>

namespace
{
using Id = ToolWindowId;
using P = Placement;
using S = DefaultSize;
using X = WindowExtra;
using L = PageLife;

// clang-format off
constexpr ToolWindowSpec table[] = {
    { .id = Id::setup, .title = "Setup", .slot = 1, .allButtons = false, .width = 600, .height = 406,
      .consoleScreen = 3, .pageWidth = 600, .pageHeight = 406, .page = SetupModule::make, .closingRank = 1, .reopeningRank = 1 },
    { .id = Id::routing, .title = "Routing", .slot = 2, .allButtons = false, .width = 1002, .height = 570,
      .consoleScreen = 2, .pageWidth = 1002, .pageHeight = 570, .page = RoutingModule::make, .closingRank = 3, .reopeningRank = 2 },
    { .id = Id::showControl, .title = "Show Control", .slot = 3, .onTopFlag = 2, .width = 880, .height = 570,
      .consoleScreen = 8, .pageWidth = 880, .pageHeight = 570, .page = ShowControlModule::make, .closingRank = 2, .reopeningRank = 3 },
    { .id = Id::library, .title = "Library", .slot = 4, .onTopFlag = 5, .width = 680, .height = 570,
      .consoleScreen = 4, .pageWidth = 680, .pageHeight = 570, .page = LibraryModule::make, .closingRank = 6, .reopeningRank = 4 },
    { .id = Id::monitor, .title = "Monitor", .slot = 5, .onTopFlag = 6, .width = 700, .height = 406,
      .consoleScreen = 6, .meterBankOnOpen = 11, .meterSlotOnClose = 11, .pageWidth = 700, .pageHeight = 406,
      .page = MonitorModule::make, .closingRank = 5, .reopeningRank = 5 },
    { .id = Id::editAssigns, .title = "Edit Assigns", .slot = 7, .allButtons = false, .width = 800,
      .height = 496, .consoleScreen = 9, .pageWidth = 800, .pageHeight = 470, .page = makeAssignModule, .closingRank = 10, .reopeningRank = 7 },
    { .id = Id::assignSetA, .title = "Assign Set A", .slot = 8, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<0>, .closingRank = 11, .reopeningRank = 8 },
    { .id = Id::assignSetB, .title = "Assign Set B", .slot = 9, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<1>, .closingRank = 12, .reopeningRank = 9 },
    { .id = Id::assignSetC, .title = "Assign Set C", .slot = 10, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<2>, .closingRank = 13, .reopeningRank = 10 },
    { .id = Id::recorder, .title = "Recorder", .slot = 6, .onTopFlag = 1, .width = 880, .height = 510,
      .defaultSize = S::recorder, .consoleScreen = 7, .meterBankOnOpen = 12, .meterSlotOnClose = 12,
      .pageWidth = 880, .pageHeight = 510, .page = makeRecorderModule, .life = L::eachOpening, .closingRank = 4 },
    { .id = Id::meters, .title = "Meters", .slot = 11, .onTopFlag = 3, .width = 810, .height = 474,
      .placement = P::savedOrCurrent, .consoleScreen = 1, .pageWidth = 810, .pageHeight = 474,
      .page = MeterModule::make, .closingRank = 7, .reopeningRank = 6 },
    { .id = Id::rta, .title = "RTA", .slot = 12, .onTopFlag = 4, .width = 780, .height = 430,
      .pageWidth = 780, .pageHeight = 430, .extra = X::analyser, .page = RtaModule::make, .closingRank = 8 },
    { .id = Id::mainMeter, .title = "Main", .slot = 27, .onTopFlag = 15, .width = 130, .height = 270,
      .placement = P::savedOrCurrent, .pageWidth = 130, .pageHeight = 244, .page = MainSoloMeter::make, .closingRank = 9, .reopeningRank = 26 },
    { .id = Id::buses1, .title = "Bus 1-8", .slot = 13, .onTopFlag = 8, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection1to8, .life = L::startUpOpen, .closingRank = 14, .reopeningRank = 11 },
    { .id = Id::buses2, .title = "Bus 9-16", .slot = 14, .onTopFlag = 9, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection9to16, .life = L::startUpOpen, .closingRank = 15, .reopeningRank = 12 },
    { .id = Id::matrix, .title = "Matrix/Main", .slot = 15, .onTopFlag = 10, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 399, .pageHeight = 470,
      .page = makeMatrixSection, .life = L::startUpOpen, .closingRank = 16, .reopeningRank = 13 },
    { .id = Id::dcas, .title = "DCA 1-8", .slot = 16, .onTopFlag = 11, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 381, .pageHeight = 378,
      .page = makeDcaSection, .life = L::startUpOpen, .closingRank = 17, .reopeningRank = 14 },
    { .id = Id::user1, .slot = 17, .onTopFlag = 12, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 6, .extra = X::userBank,
      .page = makeUserSection1,
      .life = L::startUpOpen, .closingRank = 18, .reopeningRank = 16 },
    { .id = Id::user2, .slot = 18, .onTopFlag = 13, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 7, .extra = X::userBank,
      .page = makeUserSection2,
      .life = L::startUpOpen, .closingRank = 19, .reopeningRank = 17 },
    { .id = Id::dcaSpill, .title = "DCA Spill", .slot = 28, .onTopFlag = 14, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 128, .pageHeight = 378,
      .userBank = 8, .extra = X::userBank,
      .page = makeDcaSpillSection,
      .life = L::startUpOpen, .closingRank = 20, .reopeningRank = 15 },
    { .id = Id::fx1, .title = "FX 1 - ", .slot = 19, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 21, .reopeningRank = 18 },
    { .id = Id::fx2, .title = "FX 2 - ", .slot = 20, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 22, .reopeningRank = 19 },
    { .id = Id::fx3, .title = "FX 3 - ", .slot = 21, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 23, .reopeningRank = 20 },
    { .id = Id::fx4, .title = "FX 4 - ", .slot = 22, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 24, .reopeningRank = 21 },
    { .id = Id::fx5, .title = "FX 5 - ", .slot = 23, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 25, .reopeningRank = 22 },
    { .id = Id::fx6, .title = "FX 6 - ", .slot = 24, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 26, .reopeningRank = 23 },
    { .id = Id::fx7, .title = "FX 7 - ", .slot = 25, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 27, .reopeningRank = 24 },
    { .id = Id::fx8, .title = "FX 8 - ", .slot = 26, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 28, .reopeningRank = 25 },
};
// clang-format on
static_assert (std::size (table) == (size_t) toolWindowCount);

constexpr bool rowsInIdOrder()
{
    for (size_t i = 0; i < std::size (table); ++i)
        if (table[i].id != (Id) i)
            return false;
    return true;
}
static_assert (rowsInIdOrder(), "a window's row stands where its ToolWindowId does");

using Rank = int ToolWindowSpec::*;

/** True when the rows' ranks are 1, 2, ... n, each once (rows ranked 0 left out if `zeroIsNever`). */
constexpr bool ranksMakeAnOrder (Rank rank, bool zeroIsNever)
{
    int ranked = 0;
    for (const auto& row : table)
        ranked += row.*rank != 0 || ! zeroIsNever ? 1 : 0;
    for (int turn = 1; turn <= ranked; ++turn)
    {
        int rows = 0;
        for (const auto& row : table)
            rows += row.*rank == turn ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert (ranksMakeAnOrder (&ToolWindowSpec::closingRank, false), "each window has its own closing rank, 1 to count");
static_assert (ranksMakeAnOrder (&ToolWindowSpec::reopeningRank, true), "each reopened window has its own reopening rank, from 1 on");

struct WindowOrder
{
    std::array<Id, (size_t) toolWindowCount> ids {};
    size_t size = 0;
};

constexpr WindowOrder orderBy (Rank rank)
{
    WindowOrder order;
    for (int turn = 1; turn <= toolWindowCount; ++turn)
        for (const auto& row : table)
            if (row.*rank == turn)
                order.ids[order.size++] = row.id;
    return order;
}
constexpr auto closingOrder = orderBy (&ToolWindowSpec::closingRank);
constexpr auto reopeningOrder = orderBy (&ToolWindowSpec::reopeningRank);
} // namespace

std::span<const ToolWindowId> toolWindowClosingOrder()
{
    return { closingOrder.ids.data(), closingOrder.size };
}

std::span<const ToolWindowId> toolWindowReopeningOrder()
{
    return { reopeningOrder.ids.data(), reopeningOrder.size };
}

std::span<const ToolWindowSpec> toolWindowTable()
{
    return table;
}

const ToolWindowSpec& toolWindowSpec (ToolWindowId id)
{
    return table[(size_t) id];
}

ToolWindowId toolWindowOfScreen (int screen)
{
    for (const auto& entry : table)
        if (entry.consoleScreen != 0 && entry.consoleScreen == screen)
            return entry.id;
    return Id::count;
}
