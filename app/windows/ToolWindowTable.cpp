// The tool windows as data: one row per window, in the order of ToolWindowId. A page module or
// section takes its window by naming its maker in its row (`page`, with `life` saying when it is
// made); until then the window shows an empty page of the row's page size. Its page takes the
// records of the fan-out's slot of the window (app/RecordFanOut.h), and its ranks give its turn
// when every window closes and when the open ones come back. A row holds every number that is
// the window's own: its saved-state slot, its pin and its key's command, which the program's
// other parts take from here. A new window is its name in ToolWindowId, its row here at the same
// place, its slot's name (model/local/WindowSlotNames.cpp) and its key's command (CommandIds,
// the command table); the build refuses a row out of place, a rank, slot, pin or key taken twice
// (a family's shared pin said so), a window without a key, a slot without a name of its own and
// two commands on one key press, and a test a key the command table lacks.
#include "app/windows/ToolWindowSpec.h"

#include "app/commands/CommandIds.h"
#include "model/local/WindowSlotNames.h"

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
#include <limits>

namespace
{
using Id = ToolWindowId;
using P = Placement;
using S = DefaultSize;
using X = WindowExtra;
using L = PageLife;
namespace C = CommandIds;

// clang-format off
constexpr ToolWindowSpec table[] = {
    { .id = Id::setup, .title = "Setup", .slot = 1, .command = C::toggleSetup, .allButtons = false, .width = 600, .height = 406,
      .creationSizeAfterRestore = true, .consoleScreen = 3, .pageWidth = 600, .pageHeight = 406,
      .page = SetupModule::make, .closingRank = 1, .reopeningRank = 1 },
    { .id = Id::routing, .title = "Routing", .slot = 2, .command = C::toggleRouting, .allButtons = false, .width = 1002, .height = 570,
      .creationSizeAfterRestore = true, .consoleScreen = 2, .pageWidth = 1002, .pageHeight = 570,
      .page = RoutingModule::make, .closingRank = 3, .reopeningRank = 2, .closesOnNewModel = true },
    { .id = Id::showControl, .title = "Show Control", .slot = 3, .onTopFlag = 2, .command = C::toggleShowControl, .width = 880, .height = 570,
      .creationSizeAfterRestore = true, .consoleScreen = 8, .pageWidth = 880, .pageHeight = 570,
      .page = ShowControlModule::make, .closingRank = 2, .reopeningRank = 3, .closesOnNewModel = true },
    { .id = Id::library, .title = "Library", .slot = 4, .onTopFlag = 5, .command = C::toggleLibrary, .width = 680, .height = 570,
      .consoleScreen = 4, .pageWidth = 680, .pageHeight = 570, .page = LibraryModule::make, .closingRank = 6, .reopeningRank = 4 },
    { .id = Id::monitor, .title = "Monitor", .slot = 5, .onTopFlag = 6, .command = C::toggleMonitor, .width = 700, .height = 406,
      .consoleScreen = 6, .meterBankOnOpen = 11, .meterSlotOnClose = 11, .pageWidth = 700, .pageHeight = 406,
      .page = MonitorModule::make, .closingRank = 5, .reopeningRank = 5 },
    { .id = Id::editAssigns, .title = "Edit Assigns", .slot = 7, .command = C::toggleEditAssigns, .allButtons = false,
      .width = 800, .height = 496, .consoleScreen = 9, .pageWidth = 800, .pageHeight = 470,
      .page = makeAssignModule, .closingRank = 10, .reopeningRank = 7, .closesOnNewModel = true },
    { .id = Id::assignSetA, .title = "Assign Set A", .slot = 8, .onTopFlag = 7, .sharesPin = true, .command = C::assignSetA, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<0>, .closingRank = 11, .reopeningRank = 8 },
    { .id = Id::assignSetB, .title = "Assign Set B", .slot = 9, .onTopFlag = 7, .sharesPin = true, .command = C::assignSetB, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<1>, .closingRank = 12, .reopeningRank = 9 },
    { .id = Id::assignSetC, .title = "Assign Set C", .slot = 10, .onTopFlag = 7, .sharesPin = true, .command = C::assignSetC, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<2>, .closingRank = 13, .reopeningRank = 10 },
    { .id = Id::recorder, .title = "Recorder", .slot = 6, .onTopFlag = 1, .command = C::toggleRecorder, .width = 880, .height = 510,
      .defaultSize = S::recorder, .creationSizeAfterRestore = true, .consoleScreen = 7, .meterBankOnOpen = 12, .meterSlotOnClose = 12,
      .pageWidth = 880, .pageHeight = 510, .page = makeRecorderModule, .life = L::eachOpening, .closingRank = 4, .closesOnNewModel = true },
    { .id = Id::meters, .title = "Meters", .slot = 11, .onTopFlag = 3, .command = C::toggleMeters, .width = 810, .height = 474,
      .placement = P::savedOrCurrent, .consoleScreen = 1, .pageWidth = 810, .pageHeight = 474,
      .page = MeterModule::make, .closingRank = 7, .reopeningRank = 6 },
    { .id = Id::rta, .title = "RTA", .slot = 12, .onTopFlag = 4, .command = C::toggleRta, .width = 780, .height = 430,
      .pageWidth = 780, .pageHeight = 430, .extra = X::analyser, .page = RtaModule::make, .closingRank = 8 },
    { .id = Id::mainMeter, .title = "Main", .slot = 27, .onTopFlag = 15, .command = C::toggleMainMeter, .width = 130, .height = 270,
      .placement = P::savedOrCurrent, .pageWidth = 130, .pageHeight = 244, .page = MainSoloMeter::make, .closingRank = 9, .reopeningRank = 26 },
    { .id = Id::buses1, .title = "Bus 1-8", .slot = 13, .onTopFlag = 8, .command = C::toggleBuses1, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection1to8, .life = L::startUpOpen, .closingRank = 14, .reopeningRank = 11 },
    { .id = Id::buses2, .title = "Bus 9-16", .slot = 14, .onTopFlag = 9, .command = C::toggleBuses2, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection9to16, .life = L::startUpOpen, .closingRank = 15, .reopeningRank = 12 },
    { .id = Id::matrix, .title = "Matrix/Main", .slot = 15, .onTopFlag = 10, .command = C::toggleMatrix, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 399, .pageHeight = 470,
      .page = makeMatrixSection, .life = L::startUpOpen, .closingRank = 16, .reopeningRank = 13 },
    { .id = Id::dcas, .title = "DCA 1-8", .slot = 16, .onTopFlag = 11, .command = C::toggleDca, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 381, .pageHeight = 378,
      .page = makeDcaSection, .life = L::startUpOpen, .closingRank = 17, .reopeningRank = 14 },
    { .id = Id::user1, .slot = 17, .onTopFlag = 12, .command = C::toggleUser1, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 6, .extra = X::userBank,
      .page = makeUserSection1,
      .life = L::startUpOpen, .closingRank = 18, .reopeningRank = 16 },
    { .id = Id::user2, .slot = 18, .onTopFlag = 13, .command = C::toggleUser2, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 7, .extra = X::userBank,
      .page = makeUserSection2,
      .life = L::startUpOpen, .closingRank = 19, .reopeningRank = 17 },
    { .id = Id::dcaSpill, .title = "DCA Spill", .slot = 28, .onTopFlag = 14, .command = C::toggleDcaSpill, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 128, .pageHeight = 378,
      .userBank = 8, .extra = X::userBank,
      .page = makeDcaSpillSection,
      .life = L::startUpOpen, .closingRank = 20, .reopeningRank = 15 },
    { .id = Id::fx1, .title = "FX 1 - ", .slot = 19, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx1, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 21, .reopeningRank = 18 },
    { .id = Id::fx2, .title = "FX 2 - ", .slot = 20, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx2, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 22, .reopeningRank = 19 },
    { .id = Id::fx3, .title = "FX 3 - ", .slot = 21, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx3, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 23, .reopeningRank = 20 },
    { .id = Id::fx4, .title = "FX 4 - ", .slot = 22, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx4, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 24, .reopeningRank = 21 },
    { .id = Id::fx5, .title = "FX 5 - ", .slot = 23, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx5, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 25, .reopeningRank = 22 },
    { .id = Id::fx6, .title = "FX 6 - ", .slot = 24, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx6, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 26, .reopeningRank = 23 },
    { .id = Id::fx7, .title = "FX 7 - ", .slot = 25, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx7, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220, .closingRank = 27, .reopeningRank = 24 },
    { .id = Id::fx8, .title = "FX 8 - ", .slot = 26, .onTopFlag = 0, .sharesPin = true, .command = C::toggleFx8, .width = 854, .height = 246,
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

// A window's saved state, pin and key are its own: two windows with one slot would share their
// places without a word, and a window without a key could not be opened from the keyboard.
static_assert (toolWindowCount == windowSlotCount - 1, "every slot but the main window's is one window's");

using Number = int ToolWindowSpec::*;

/** True when every row's number lies in [low, high) and no two rows share one. */
constexpr bool eachRowsOwn (Number number, int low, int high)
{
    for (size_t i = 0; i < std::size (table); ++i)
    {
        if (table[i].*number < low || table[i].*number >= high)
            return false;
        for (size_t j = i + 1; j < std::size (table); ++j)
            if (table[j].*number == table[i].*number)
                return false;
    }
    return true;
}
static_assert (eachRowsOwn (&ToolWindowSpec::slot, mainWindowSlot + 1, windowSlotCount), "each window has a slot of its own");
static_assert (eachRowsOwn (&ToolWindowSpec::command, 1, std::numeric_limits<int>::max()), "each window has a key of its own");

/** A window with the pin button has a pin, one without has none; a pin is one window's, or the
    family's whose rows stand together and share it on purpose. */
constexpr bool pinsAreOwnOrShared()
{
    for (size_t i = 0; i < std::size (table); ++i)
    {
        const int pin = table[i].onTopFlag;
        if ((pin >= 0) != table[i].allButtons || pin >= windowPinCount)
            return false;
        for (size_t j = i + 1; pin >= 0 && j < std::size (table); ++j)
        {
            if (table[j].onTopFlag != pin)
                continue;
            for (size_t k = i; k <= j; ++k)
                if (table[k].onTopFlag != pin || ! table[k].sharesPin)
                    return false;
        }
        if (table[i].sharesPin && ! (i + 1 < std::size (table) && table[i + 1].onTopFlag == pin)
            && ! (i > 0 && table[i - 1].onTopFlag == pin))
            return false;
    }
    return true;
}
static_assert (pinsAreOwnOrShared(), "each pinned window has a pin of its own, or its family's");

/** True when the rows' ranks are 1, 2, ... n, each once (rows ranked 0 left out if `zeroIsNever`). */
constexpr bool ranksMakeAnOrder (Number rank, bool zeroIsNever)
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

constexpr WindowOrder orderBy (Number rank)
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

ToolWindowId toolWindowOfCommand (int command)
{
    for (const auto& entry : table)
        if (entry.command == command)
            return entry.id;
    return Id::count;
}

ToolWindowId toolWindowOfScreen (int screen)
{
    for (const auto& entry : table)
        if (entry.consoleScreen != 0 && entry.consoleScreen == screen)
            return entry.id;
    return Id::count;
}
