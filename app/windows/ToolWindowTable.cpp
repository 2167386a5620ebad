// The tool windows as data: one row per window, in the order of ToolWindowId. A page module or
// section takes its window by naming its maker in its row (`page`, with `life` saying when it is
// made); until then the window shows an empty page of the row's page size. Its page takes the
// records of the fan-out's slot of the window (app/RecordFanOut.h).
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
      .consoleScreen = 3, .pageWidth = 600, .pageHeight = 406, .page = SetupModule::make },
    { .id = Id::routing, .title = "Routing", .slot = 2, .allButtons = false, .width = 1002, .height = 570,
      .consoleScreen = 2, .pageWidth = 1002, .pageHeight = 570, .page = RoutingModule::make },
    { .id = Id::showControl, .title = "Show Control", .slot = 3, .onTopFlag = 2, .width = 880, .height = 570,
      .consoleScreen = 8, .pageWidth = 880, .pageHeight = 570, .page = ShowControlModule::make },
    { .id = Id::library, .title = "Library", .slot = 4, .onTopFlag = 5, .width = 680, .height = 570,
      .consoleScreen = 4, .pageWidth = 680, .pageHeight = 570, .page = LibraryModule::make },
    { .id = Id::monitor, .title = "Monitor", .slot = 5, .onTopFlag = 6, .width = 700, .height = 406,
      .consoleScreen = 6, .meterBankOnOpen = 11, .meterSlotOnClose = 11, .pageWidth = 700, .pageHeight = 406,
      .page = MonitorModule::make },
    { .id = Id::editAssigns, .title = "Edit Assigns", .slot = 7, .allButtons = false, .width = 800,
      .height = 496, .consoleScreen = 9, .pageWidth = 800, .pageHeight = 470, .page = makeAssignModule },
    { .id = Id::assignSetA, .title = "Assign Set A", .slot = 8, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<0> },
    { .id = Id::assignSetB, .title = "Assign Set B", .slot = 9, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<1> },
    { .id = Id::assignSetC, .title = "Assign Set C", .slot = 10, .onTopFlag = 7, .width = 252, .height = 320,
      .placement = P::savedOrContent, .pageWidth = 250, .pageHeight = 292, .extra = X::repostSelectedStrip,
      .page = makeUserAssigns<2> },
    { .id = Id::recorder, .title = "Recorder", .slot = 6, .onTopFlag = 1, .width = 880, .height = 510,
      .defaultSize = S::recorder, .consoleScreen = 7, .meterBankOnOpen = 12, .meterSlotOnClose = 12,
      .pageWidth = 880, .pageHeight = 510, .page = makeRecorderModule, .life = L::eachOpening },
    { .id = Id::meters, .title = "Meters", .slot = 11, .onTopFlag = 3, .width = 810, .height = 474,
      .placement = P::savedOrCurrent, .consoleScreen = 1, .pageWidth = 810, .pageHeight = 474,
      .page = MeterModule::make },
    { .id = Id::rta, .title = "RTA", .slot = 12, .onTopFlag = 4, .width = 780, .height = 430,
      .pageWidth = 780, .pageHeight = 430, .extra = X::analyser, .page = RtaModule::make },
    { .id = Id::mainMeter, .title = "Main", .slot = 27, .onTopFlag = 15, .width = 130, .height = 270,
      .placement = P::savedOrCurrent, .pageWidth = 130, .pageHeight = 244, .page = MainSoloMeter::make },
    { .id = Id::buses1, .title = "Bus 1-8", .slot = 13, .onTopFlag = 8, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection1to8, .life = L::startUpOpen },
    { .id = Id::buses2, .title = "Bus 9-16", .slot = 14, .onTopFlag = 9, .placement = P::savedOrContent,
      .defaultSize = S::contentPadded, .pageWidth = 381, .pageHeight = 470,
      .page = makeBusSection9to16, .life = L::startUpOpen },
    { .id = Id::matrix, .title = "Matrix/Main", .slot = 15, .onTopFlag = 10, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 399, .pageHeight = 470,
      .page = makeMatrixSection, .life = L::startUpOpen },
    { .id = Id::dcas, .title = "DCA 1-8", .slot = 16, .onTopFlag = 11, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 381, .pageHeight = 378,
      .page = makeDcaSection, .life = L::startUpOpen },
    { .id = Id::user1, .slot = 17, .onTopFlag = 12, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 6, .extra = X::userBank,
      .page = makeUserSection1,
      .life = L::startUpOpen },
    { .id = Id::user2, .slot = 18, .onTopFlag = 13, .placement = P::savedOrContent,
      .defaultSize = S::userSection, .pageWidth = 128, .pageHeight = 378,
      .userBank = 7, .extra = X::userBank,
      .page = makeUserSection2,
      .life = L::startUpOpen },
    { .id = Id::dcaSpill, .title = "DCA Spill", .slot = 28, .onTopFlag = 14, .placement = P::savedOrContent,
      .defaultSize = S::contentTight, .pageWidth = 128, .pageHeight = 378,
      .userBank = 8, .extra = X::userBank,
      .page = makeDcaSpillSection,
      .life = L::startUpOpen },
    { .id = Id::fx1, .title = "FX 1 - ", .slot = 19, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx2, .title = "FX 2 - ", .slot = 20, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx3, .title = "FX 3 - ", .slot = 21, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx4, .title = "FX 4 - ", .slot = 22, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx5, .title = "FX 5 - ", .slot = 23, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx6, .title = "FX 6 - ", .slot = 24, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx7, .title = "FX 7 - ", .slot = 25, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
    { .id = Id::fx8, .title = "FX 8 - ", .slot = 26, .onTopFlag = 0, .width = 854, .height = 246,
      .placement = P::savedOrCurrent, .defaultSize = S::effect, .pageWidth = 854, .pageHeight = 220 },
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
} // namespace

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
