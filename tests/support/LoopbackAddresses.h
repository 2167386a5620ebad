// Every loopback address 127.0.0.N that a test or benchmark binds or sends to, declared once:
// the fake consoles all listen on the console's fixed port, so tests run in parallel only
// while no two of them share an address. Add a line to the table and use its name; the
// compiler refuses a name that is missing and an address given twice.
#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace loopback
{
struct Entry
{
    std::string_view user; // the fixture or test that uses the address
    int host;              // N of 127.0.0.N
};

/** Ranges handed to work in progress; each adds its own lines below, inside its range. */
struct Reserved
{
    int first;
    int last;
    std::string_view owner;
};

inline constexpr Reserved reservedRanges[] = {
    { 1, 1, "the editor's own socket, which the fake consoles answer" },
    { 100, 119, "core fixes of the model and the link" },
    { 120, 139, "the program shell" },
    { 140, 149, "MIDI devices and the control surface" },
    { 150, 169, "show, scene and library files" },
    { 170, 179, "the layout, threads and batched records" },
    { 180, 199, "the mixing desk" },
    { 230, 239, "the channel section" },
    { 240, 244, "the effect windows and the effect-slot pages" },
    { 80, 84, "the panel effect editors" },
    { 200, 219, "console discovery, the connection page and the setup pages" },
    { 220, 229, "faults found using the program" },
    { 245, 249, "the receive path, the copy and the search, for speed" },
    { 60, 69, "the routing window" },
    { 250, 253, "the main section and the monitor window" },
    { 34, 39, "the bus, matrix, DCA and user sections, the mixer page and the name selector" },
    { 93, 99, "the meter pages, the main meters and the analyser" },
    { 85, 85, "the meter banks' uses in the link" },
    { 254, 254, "ZENTA_EDIT_PROBE_ADDRESS, set by CTest for every test" },
    { 2, 9, "the recorder window and its pages" },
    { 86, 89, "faults found using the program: the header's plate, the pan bar, the assign set, the restored equaliser" },
    { 78, 79, "faults found using the program: the wheel switched off" },
};

inline constexpr Entry table[] = {
    // tests/link/UdpConnectionTest.cpp
    { "UdpLoopback.OnlyWholeDatagrams", 10 },
    { "UdpLoopback.OtherSendersIgnored.Console", 11 },
    { "UdpLoopback.OtherSendersIgnored.Stranger", 12 },
    { "UdpLoopback.EverySenderIsHeard.A", 13 },
    { "UdpLoopback.EverySenderIsHeard.B", 14 },
    { "UdpLoopback.SendUdpWithoutSocket", 15 },
    { "UdpLoopback.ThreadStopsPromptly", 16 },
    { "LinkWithConsole.ParameterMessagesCrossIntact", 17 },
    { "LinkWithConsole.SameAddressKeepsTheSocket", 18 },
    { "LinkWithConsole.RepliesCompleteThePendingRequest", 19 },
    { "LinkWithConsole.AnUnansweredRequestStaysPending", 20 },
    { "ProbeAddress.Probe", 21 },
    { "ProbeAddress.LoopbackTarget", 22 },
    { "LinkWithConsole.DiscoveryThroughTheProbeAddress", 23 },
    { "UdpLoopback.SendingToNoConsole", 24 },
    { "LinkWithConsole.Retargeting.First", 25 },
    { "LinkWithConsole.Retargeting.Second", 26 },
    // tests/link/ConsoleRoundTripTest.cpp
    { "ConsoleRoundTrip.FaderMoves", 27 },
    { "ConsoleRoundTrip.Malformed.Console", 28 },
    { "ConsoleRoundTrip.Malformed.Stranger", 29 },
    // bench/UdpBench.cpp
    { "BM_RawLoopbackUdp.Receiver", 30 },
    { "BM_RawLoopbackUdp.Sender", 31 },
    { "BM_FakeConsoleToChangeQueue", 32 },
    { "BM_FakeConsoleToModel", 33 },
    // tests/link/OscSubTest.cpp and ConsoleCommandsTest.cpp (SubscriptionOn)
    { "ConnectOrder", 40 },
    { "Renewals", 41 },
    { "KeepAliveWrap", 42 },
    { "KeepAliveSearching", 43 },
    { "MeterReplies", 44 },
    { "StatusReplies", 45 },
    { "WatchdogAutoconnect", 46 },
    { "WatchdogCancel", 47 },
    { "WatchdogReconnect", 48 },
    { "SoloReplies", 49 },
    { "UsbDirectoryReplies", 50 },
    { "CommandWireForms", 51 },
    { "ConcurrentSenders", 52 },
    { "SubsThread", 53 },
    { "NodeRequests", 54 },
    { "StatusSilence", 55 },
    { "NotConnectedCommands", 56 },
    { "TwoNodeRequests", 57 },
    { "ParameterSends", 58 },
    { "SilentConsole", 59 },
    // tests/link/OscTransferTest.cpp (TransferOn)
    { "ConsoleToComputer", 70 },
    { "DroppedAnswer", 71 },
    { "Cancel", 72 },
    { "ComputerToConsole", 73 },
    { "PanEchoes", 74 },
    { "Upload", 75 },
    { "CardRecorder", 76 },
    { "AnswerOnArrival", 77 },
    // tests/link/ShowCommandsLinkTest.cpp (ShowLinkOn)
    { "SceneUpload", 150 },
    { "ShowCommandBytes", 151 },
    // tests/show/ShowPagesInProgramTest.cpp
    { "ShowPages.MixerPaste", 160 },
    { "ShowPages.MixerAddCue", 161 },
    { "ShowPages.MixerSnippetScope", 166 },
    { "ShowPages.StartTab", 167 },
    { "ShowPages.OwnTicks.ConsoleFirst", 168 },
    { "ShowPages.OwnTicks.EditorFirst", 169 },
    // tests/show/SceneSafesTest.cpp, tests/show/ScenesMidiTest.cpp: one console per test, since
    // the tests of one fixture run in parallel processes
    { "SceneSafes.Tick", 152 },
    { "SceneSafes.All", 153 },
    { "SceneSafes.Report", 154 },
    { "ScenesMidi.List", 155 },
    { "ScenesMidi.EmptyCue", 156 },
    { "ScenesMidi.UsersMode", 157 },
    { "ScenesMidi.Report", 158 },
    { "ScenesMidi.Current", 159 },
    // tests/link/OscSubTest.cpp: core fixes
    { "StaleLoss", 100 },
    { "WrittenNodeRequest", 101 },
    { "NodeRequestDuringTransfer", 102 },
    // tests/link/OscTransferTest.cpp: core fixes
    { "HeadampTrims", 103 },
    // bench/SyncBench.cpp, bench/LinkIdleCpuBench.cpp
    { "BM_Sync.Console", 90 },
    { "BM_Sync.BareSocket", 91 },
    { "BM_LinkIdleCpuWithFiveMeterBanks", 92 },
    // tests/app/ProgramRunTest.cpp, bench/program_bench
    { "ProgramRun.AddressAndSyncOptions", 120 },
    { "ProgramBench.ConnectedIdle", 121 },
    { "ProgramRun.ConnectsToTheNamedConsole", 122 },
    { "ProgramRun.QuitDuringATransfer", 123 },
    { "WholeProgram.TransferWindowCancel", 124 },
    { "WholeProgram.QuitBeforeTheCopy", 125 },
    // tests/app/EveryControlOnScreenTest.cpp
    { "EveryControlOnScreen.AllPages", 126 },
    { "EveryControlDrags.AllPages", 139 },
    // bench/window_figures (the fake console as a program)
    { "WindowFigures.Flood", 142 },
    { "WindowFigures.MeterWindows", 143 },
    { "WindowFigures.RoutingWindow", 144 },
    // tests/surface/DeskInProgramTest.cpp
    { "DeskInProgram.FaderAndMute", 180 },
    // tests/app/MainWindowTest.cpp: the channel section's title
    { "WholeProgram.TitleNamesTheConsole", 230 },
    // tests/channel/ChannelPagesInProgramTest.cpp
    { "ChannelPages.GateKeySolo", 236 },
    { "ChannelPages.ConsoleThreshold", 237 },
    { "ChannelPages.Pictures", 238 },
    { "ChannelPages.EqBandDrag", 231 },
    { "ChannelPages.OverviewGroups", 232 },
    { "ChannelPages.GlobalTaps", 239 },
    { "ChannelPages.MainPan", 235 },
    { "ChannelPages.HeaderIcon", 86 },
    // tests/effects/EffectWindowsInProgramTest.cpp
    { "EffectWindows.TypeFromTheConsole", 240 },
    { "EffectWindows.RackSelectorAndTaps", 241 },
    { "EffectWindows.PresetsAndLink", 242 },
    { "EffectWindows.Pictures", 243 },
    { "EffectWindows.GraphicEqAnalyser", 244 },
    { "EffectWindows.RestoredGraphicEq", 88 },
    // tests/setup/ConnectPageTest.cpp (ConnectionOn) and tests/setup/ConnectProgramTest.cpp
    { "ConnectPage.TwoConsoles.A", 200 },
    { "ConnectPage.TwoConsoles.B", 201 },
    { "ConnectPage.ForeignAnswers", 202 },
    { "ConnectPage.OldFirmware", 203 },
    { "ConnectPage.Connects", 204 },
    { "ConnectPage.SilentConsole", 205 },
    { "ConnectPage.TypedAddress", 206 },
    { "ConnectPage.CopyAndLiveChange", 207 },
    { "ConnectProgram.ByName", 208 },
    { "ConnectProgram.ByAddress", 209 },
    { "ConnectProgram.CopyFromConsole", 210 },
    { "ConnectPage.AutoConnectQuestion", 211 },
    { "ConnectPage.LateAnswer", 216 },
    { "ConnectPage.AnswerWhileHeldUp", 172 },
    { "ConnectPage.UnansweredAutoConnect", 114 },
    { "ConnectProgram.LateAnswer", 217 },
    { "ConnectPage.LateAnswer.Synchronize", 127 },
    { "ConnectPage.LateAnswer.Confirmation", 128 },
    { "ConnectPage.LateAnswer.SynchronizeAgain", 129 },
    { "ConnectPage.LateAnswer.ConfirmationAgain", 130 },
    { "ConnectPage.CopyAfterWindDown", 131 },
    { "ConnectPage.SearchAgainBeforeTheStatusIsRead", 137 },
    // tests/app/windows/DamagedFilesBoxWhileConnectingTest.cpp
    { "DamagedFilesBoxWhileConnecting.ByAddress", 218 },
    { "DamagedFilesBoxWhileConnecting.StoredConsole", 219 },
    // tests/setup/SetupPagesInProgramTest.cpp
    { "SetupInProgram.SampleRate", 212 },
    { "SetupInProgram.ConsoleReports", 213 },
    { "SetupInProgram.Masks", 214 },
    { "SetupInProgram.Card", 215 },
    // tests/meters/MetersInProgramTest.cpp
    { "MetersInProgram.TabBanks", 93 },
    { "MetersInProgram.TabIcons", 94 },
    { "MetersInProgram.AnalyserBank", 95 },
    { "MetersInProgram.AnalyserSource", 96 },
    { "MetersInProgram.AutomixGroups", 97 },
    { "MetersInProgram.Frames", 98 },
    { "MetersInProgram.Pictures", 99 },
    { "MetersInProgram.AutomixWheel", 78 },
    // tests/link/OscSubTest.cpp: the meter banks' uses
    { "MeterBankUses", 85 },
    // tests/app/windows/ConsoleLostDuringCopyInProgramTest.cpp
    { "ConsoleLostDuringCopy.AutoConnectFromConsole", 106 },
    { "ConsoleLostDuringCopy.AutoConnectToConsole", 107 },
    { "ConsoleLostDuringCopy.TryReconnect", 108 },
    { "ConsoleLostDuringCopy.UserCancelled", 109 },
    { "ConsoleLostDuringCopy.AFewAnswersMissed", 110 },
    { "ConsoleLostDuringCopy.QuestionOverTheCopy", 111 },
    { "ConsoleLostDuringCopy.NoticeOverTheCopy", 113 },
    // tests/link/OscTransferTest.cpp
    { "Disconnect", 112 },
    { "ShortSilence", 115 },
    { "LostAndBack", 170 },
    { "ConsoleMoves", 171 },
    { "AnswerMatching", 116 },
    { "TransferNotConnected", 118 },
    // tests/link/OscSubTest.cpp: the watchdog while the message thread is held up
    { "MessageThreadHeldUp", 117 },
    // tests/app/windows/QuestionLeftOpenInProgramTest.cpp
    { "QuestionLeftOpen.Synchronize", 119 },
    { "QuestionLeftOpen.Confirmation", 132 },
    // faults found using the program
    { "ReplyNewerThanPass", 220 },
    { "RequestsAcrossDisconnect", 221 },
    { "ToolWindows.FollowedScreenSent", 222 },
    { "Commands.UsKeyboard", 223 },
    // tests/effects/KnobPanelsInProgramTest.cpp
    { "KnobPanels.ModeSwitchCycles", 80 },
    { "KnobPanels.LampSwitchWrites", 81 },
    { "KnobPanels.ConsoleTurnsAKnob", 82 },
    // tests/link/UdpConnectionTest.cpp: the meter steps and the probes of the receive thread
    { "LinkWithConsole.MeterSteps", 245 },
    { "LinkWithConsole.ProbesFromTheReceiveThread", 246 },
    { "UdpLoopback.BurstsInReusedBuffers", 247 },
    // tests/setup/routing/RoutingInProgramTest.cpp
    { "RoutingInProgram.OutputSourceAndTap", 60 },
    { "RoutingInProgram.DelayInMetres", 61 },
    { "RoutingInProgram.UserSlot", 62 },
    { "RoutingInProgram.NoXlrRows", 63 },
    { "RoutingInProgram.ConsoleMovesTheMark", 64 },
    // tests/surface/MainSectionInProgramTest.cpp
    { "MainSectionInProgram.ClearSoloAndMuteGroups", 250 },
    { "MainSectionInProgram.TalkbackDestinations", 251 },
    { "MainSectionInProgram.ShowDisplay", 252 },
    // tests/surface/SectionsInProgramTest.cpp
    { "SectionsInProgram.NameAndColour", 34 },
    { "SectionsInProgram.BusEqualiser", 35 },
    { "SectionsInProgram.PlateSelects", 38 },
    { "SectionsInProgram.AssignSetOn", 89 },
    { "SectionsInProgram.AssignSetMidi", 87 },
    // tests/meters/RecorderInProgramTest.cpp
    { "Recorder.TapeTransport", 2 },
    { "Recorder.UsbFolder", 3 },
    { "Recorder.UsbEntries", 4 },
    { "Recorder.CardTransport", 5 },
    { "Recorder.CardSessions", 6 },
    { "Recorder.CardFormat", 7 },
    { "Recorder.Pictures", 8 },
    { "Recorder.CardTimelineDragged", 9 },
    { "Recorder.CardTimelineWheel", 79 },
    // tests/meters/CardRecorderInProgramTest.cpp: the card's alerts with the window closed
    { "Recorder.CardAlerts", 162 },
    { "BM_WatchdogSoak", 224 },
    { "TickDemands", 225 },
    { "ToolWindows.FollowedScreenKeys", 226 },
    { "MetersInProgram.AnalyserFollowsTheConsole", 227 },
    { "EffectWindows.ClosedGraphicEq", 228 },
    { "EffectWindows.GraphicEqMinimisedAgain", 229 },
    // bench/gui/SubscriptionTrafficBench.cpp
    { "SubscriptionTraffic.EveryWindowOpen", 104 },
    // tests/link/OscSubTest.cpp
    { "SubscriptionsSentOnce", 105 },
    // tests/app/windows: the keys of text boxes under a window manager
    { "WindowManagerInProgram.TypingOn", 134 },
    { "WindowManagerInProgram.CtrlChords", 133 },
};

/** N of the address `user` was given; a name missing from the table does not compile. */
consteval int host (std::string_view user)
{
    for (const auto& entry : table)
        if (entry.user == user)
            return entry.host;
    throw "no loopback address is registered under this name";
}

/** "127.0.0.N" */
inline juce::String address (int n) { return "127.0.0." + juce::String (n); }

/** False for two entries on one address or under one name, an address outside 2-253, or
    reserved ranges that overlap. */
consteval bool tableIsSound()
{
    for (size_t i = 0; i < std::size (table); ++i)
    {
        const auto& entry = table[i];
        if (entry.host < 2 || entry.host > 253)
            return false;
        for (size_t j = i + 1; j < std::size (table); ++j)
            if (table[j].host == entry.host || table[j].user == entry.user)
                return false;
    }
    for (size_t i = 0; i < std::size (reservedRanges); ++i)
        for (size_t j = i + 1; j < std::size (reservedRanges); ++j)
            if (reservedRanges[i].first <= reservedRanges[j].last && reservedRanges[j].first <= reservedRanges[i].last)
                return false;
    return true;
}

static_assert (tableIsSound(), "two loopback entries share an address or a name, or reserved ranges overlap");
} // namespace loopback
