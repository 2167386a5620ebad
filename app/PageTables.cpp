// The list of every table of control rows in the program (see controls/pages/PageTables.h).
#include "controls/pages/PageTables.h"

#include "channel/ChannelDetail.h"
#include "channel/ChannelDetailTable.h"
#include "channel/ChannelEq.h"
#include "channel/ChannelEqTable.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelDynamics.h"
#include "channel/ChannelMain.h"
#include "channel/ChannelSends.h"
#include "app/MainContentComponent.h"
#include "controls/pages/ChannelPage.h"
#include "controls/popups/ChannelPresetPopups.h"
#include "controls/popups/GroupSelect.h"
#include "controls/popups/NameColourSelector.h"
#include "controls/popups/ScribblesSelect.h"
#include "controls/popups/UserDcaSelect.h"
#include "controls/popups/WindowListSelect.h"
#include "controls/strips/ChannelInputfield.h"
#include "effects/CEffectComponent.h"
#include "effects/Cchanfx.h"
#include "effects/Cfxdeesser.h"
#include "effects/Cfxgeq.h"
#include "effects/Cfxhallrev.h"
#include "effects/Cfxinfobox.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxtiermix.h"
#include "effects/Cfxvntrev.h"
#include "effects/Cfxvntroom.h"
#include "effects/KnobPanelEditor.h"
#include "effects/VuCompressorEditor.h"
#include "meters/MainSoloMeter.h"
#include "meters/MeterAutomix.h"
#include "meters/MeterBankPage.h"
#include "meters/MeterModule.h"
#include "meters/RecorderLook.h"
#include "meters/RtaModule.h"
#include "model/routing/RoutingTables.h"
#include "setup/routing/RoutDelay.h"
#include "setup/routing/RoutRoutingTables.h"
#include "setup/routing/RoutSonexSetup.h"
#include "setup/routing/RoutUser.h"
#include "show/CuePageTables.h"
#include "show/EntryPageTables.h"
#include "show/SceneSafesTable.h"
#include "show/ScenesMidi.h"
#include "show/ShowControlModule.h"
#include "surface/ChannelMixer.h"
#include "surface/AssignModule.h"
#include "surface/ChannelStripLayout.h"
#include "surface/MainSectionLayout.h"
#include "surface/MixerStripLayout.h"
#include "surface/StripSection.h"
#include "surface/UserChannelSelect.h"
#include "surface/UserAssigns.h"
#include "surface/UserControl.h"
#include "surface/UserSection.h"
#include "setup/ConnectPageLayout.h"
#include "setup/GuiScaleSelect.h"
#include "setup/routing/TapSelector.h"
#include "setup/SetupTables.h"
#include "surface/MonitorTables.h"
#include "show/LibraryAes50Table.h"
#include "show/LibraryPageFamily.h"
#include "meters/KvliveControl.h"
#include "meters/RecordControl.h"
#include "model/fx/FxCatalogue.h"

#include <vector>

// Builds the list once and hands out a span over it: the static vector lives until the program
// ends, so each caller's span stays valid and every call returns the same tables in the same
// order, the literal list first, then the VU compressors and the fixed panels appended below.
std::span<const PageTable> programPageTables()
{
    // This area is written with an explicit origin; the areas below are built from a width and
    // height alone, which juce::Rectangle places at 0, 0 as well, so both forms give an area
    // starting at the page's corner.
    const juce::Rectangle<int> effectEditorArea { 0, 0, CEffectContent::editorWidth, CEffectContent::editorHeight };
    // Each of these areas is shared by several tables: the show area by the scene, snippet, cue,
    // Mixer Safes and cue MIDI pages, the meter area by the four meter banks and Automix, the
    // recorder area by the USB and SD recorders.
    const juce::Rectangle<int> showPageArea { ShowControlModule::pageWidth, ShowControlModule::pageHeight };
    const juce::Rectangle<int> meterPageArea { MeterModule::pageWidth, MeterModule::pageHeight };
    const juce::Rectangle<int> recorderPageArea { RecorderLook::pageWidth, RecorderLook::pageHeight };
    // The lambda runs only on the first call, since a function-local static is initialised once
    // and C++ makes that initialisation thread-safe; it reads the four local rectangles by
    // reference during that call only, so the areas computed on later calls go unused. Every row
    // function named in the list is called at that moment, once.
    static const std::vector<PageTable> tables = [&] {
        // Each entry names the table, gives its rows and the page area they are laid out in, and,
        // for tables repeated over many objects, the kind of target with the first and last index.
        // Bus sends covers strips 0 to 47 and Matrix sends strips 48 to 71, while Sends spans the
        // whole 0 to 71; Gate stops at 31; cue MIDI runs 0 to 499 over the console's cues; each
        // effect editor runs 0 to 7 over the effect slots. Entries giving only three fields leave
        // the targets to PageTable's defaults. FX1 - 4 is as wide as its slots side by side:
        // slotsPerPage times columnWidth.
        std::vector<PageTable> all = {
            // { name, rows, page area, targets, first target, last target },
            { "ChannelDetail", channelDetailRows(), { ChannelDetail::pageWidth, ChannelDetail::pageHeight }, PageTargets::strips, 0, 71 },
            { "ChannelEq", channelEqRows(), { ChannelEq::pageWidth, ChannelEq::pageHeight }, PageTargets::strips, 0, 71 },
            { "Gate", gatePageRows(), { ChannelDynamics::pageWidth, ChannelDynamics::pageHeight }, PageTargets::strips, 0, 31 },
            { "Dyn", compPageRows(), { ChannelDynamics::pageWidth, ChannelDynamics::pageHeight }, PageTargets::strips, 0, 71 },
            { "Bus sends", busSendsRows(), { ChannelSends::pageWidth, ChannelSends::pageHeight }, PageTargets::strips, 0, 47 },
            { "Matrix sends", matrixSendsRows(), { ChannelSends::pageWidth, ChannelSends::pageHeight }, PageTargets::strips, 48, 71 },
            { "Sends", sendsPageRows(), { ChannelSends::pageWidth, ChannelSends::pageHeight }, PageTargets::strips, 0, 71 },
            { "Main", channelMainRows(), { ChannelMain::pageWidth, ChannelMain::pageHeight }, PageTargets::strips, 0, 71 },
            { "Config", channelConfigRows(), { ChannelConfig::pageWidth, ChannelConfig::pageHeight }, PageTargets::strips, 0, 71 },
            { "Monitor", MonitorTables::monitorRows(), { MonitorTables::pageWidth, MonitorTables::pageHeight } },
            { "Talkback", MonitorTables::talkbackRows(), { MonitorTables::pageWidth, MonitorTables::pageHeight }, PageTargets::talkbackPaths, 0, 1 },
            { "Oscillator", MonitorTables::oscillatorRows(), { MonitorTables::pageWidth, MonitorTables::pageHeight } },
            { "Routing inputs", routingPageLayout (GridInputBlocks)->extras, { routingPageWidth, routingPageHeight } },
            { "Routing AES50", routingPageLayout (GridAes50Blocks)->extras, { routingPageWidth, routingPageHeight } },
            { "Routing card", routingPageLayout (GridCardBlocks)->extras, { routingPageWidth, routingPageHeight } },
            { "Routing XLR", routingPageLayout (GridXlrBlocks)->extras, { routingPageWidth, routingPageHeight } },
            { "Routing outputs", routingPageLayout (GridMainOutputs)->extras, { routingPageWidth, routingPageHeight } },
            { "Routing aux outputs", routingPageLayout (GridAuxOutputs)->extras, { routingPageWidth, routingPageHeight } },
            { "Output delay", RoutDelay::rows(), { routingPageWidth, routingPageHeight } },
            { "User In", RoutUser::rows (GridUserInOverview), { routingPageWidth, routingPageHeight } },
            { "User Out", RoutUser::rows (GridUserOutOverview), { routingPageWidth, routingPageHeight } },
            { "Sonex Setup", RoutSonexSetup::rows(), { routingPageWidth, routingPageHeight } },
            { "scene page", entryPageLayout (EntryKind::scene).rows, showPageArea },
            { "snippet page", entryPageLayout (EntryKind::snippet).rows, showPageArea },
            { "cue page", cuePageRows(), showPageArea },
            { "Mixer Safes", sceneSafesRows(), showPageArea },
            { "cue MIDI", ScenesMidi::rows(), showPageArea, PageTargets::consoleCues, 0, 499 },
            { "Mixer tab", channelMixerRows(), { ChannelMixer::pageWidth, ChannelMixer::pageHeight } },
            { "user section", UserSection::rows(), { 0, 0, UserSection::narrowestWidth, UserSection::heightWithout } },
            { "Assign Set", UserAssigns::rows(), { 0, 0, UserAssigns::pageWidth, UserAssigns::pageHeight } },
            { "Assignable Controls Configuration", UserControl::controlRows(), { 0, 0, AssignModule::pageWidth, AssignModule::pageHeight } },
            { "connection page", connectPageLayout::rows, { connectPageLayout::pageWidth, connectPageLayout::pageHeight } },
            { "scale pop-up", GuiScaleSelect::rows(), { GuiScaleSelect::width, GuiScaleSelect::height } },
            { "group pop-up", GroupSelect::rows(), { GroupSelect::width, GroupSelect::height } },
            { "spill DCA pop-up", UserDcaSelect::rows(), { UserDcaSelect::width, UserDcaSelect::height } },
            { "icon pop-up", ScribblesSelect::rows(), { ScribblesSelect::width, ScribblesSelect::height } },
            { "name and colour pop-up", NameColourSelector::rows(), { NameColourSelector::width, NameColourSelector::height } },
            { "paste pop-up", PasteSelect::rows(), { PasteSelect::width, PasteSelect::height } },
            { "preset pop-up", PresetSelect::rows(), { PresetSelect::width, PresetSelect::height } },
            { "window list pop-up", WindowListSelect::rows(), { WindowListSelect::width, WindowListSelect::tallestHeight } },
            { "tap pop-up", TapSelector::rows(), { TapSelector::width, TapSelector::height } },
            { "main window's left column", MainContentComponent::rows(), { MainContentComponent::contentWidth, MainContentComponent::contentHeight } },
            { "channel page header", ChannelPage::headerRows(), { ChannelPage::pageWidth, ChannelPage::pageHeight } },
            { "page header", ChannelInputfield::rows(), { ChannelInputfield::width, ChannelInputfield::height } },
            { "Mixer setup", SetupTables::mixerRows(), { SetupTables::pageWidth, SetupTables::pageHeight } },
            { "GUI setup", SetupTables::guiRows(), { SetupTables::pageWidth, SetupTables::pageHeight } },
            { "MIDI setup", SetupTables::midiRows(), { SetupTables::pageWidth, SetupTables::pageHeight } },
            { "Preamp setup", SetupTables::preampRows(), { SetupTables::pageWidth, SetupTables::pageHeight } },
            { "Card setup", SetupTables::cardRows(), { SetupTables::pageWidth, SetupTables::pageHeight } },
            { "Meters Channel", channelMeterLayout.rows, meterPageArea },
            { "Meters Mix Bus", mixBusMeterLayout.rows, meterPageArea },
            { "Meters Aux/FX", auxFxMeterLayout.rows, meterPageArea },
            { "Meters In/Out", inOutMeterLayout.rows, meterPageArea },
            { "Automix", meterAutomixRows(), meterPageArea },
            { "Main meters", mainSoloMeterRows(), { 0, 0, MainSoloMeter::width, MainSoloMeter::height } },
            { "RTA", rtaModuleRows(), { 0, 0, RtaModule::defaultWidth, RtaModule::defaultHeight } },
            { "channel library", channelLibrary.rows, libraryPageArea },
            { "effects library", effectsLibrary.rows, libraryPageArea },
            { "routing library", routingLibrary.rows, libraryPageArea },
            { "personal-monitor library", libraryAes50Rows(), libraryPageArea },
            { "USB recorder", recordControlRows(), recorderPageArea },
            { "SD recorder", kvliveControlRows(), recorderPageArea },
            { "FX1 - 4", Cchanfx::rows(), { Cchanfx::slotsPerPage * Cchanfx::columnWidth, Cchanfx::pageHeight } },
            { "effect info box", Cfxinfobox::compactRows(), { 0, 0, Cfxinfobox::compactWidth, Cfxinfobox::boxHeight } },
            { "effect button box", Cfxinfobox::fullRows(), { 0, 0, Cfxinfobox::fullWidth, Cfxinfobox::boxHeight } },
            { "graphic equaliser", Cfxgeq::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "hall reverb", Cfxhallrev::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "limiter", Cfxlimiter::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "retro space", Cfxvntrev::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "de-esser", Cfxdeesser::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "Tiermix", Cfxtiermix::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "retro room", Cfxvntroom::rows(), effectEditorArea, PageTargets::effectSlots, 0, 7 },
            { "Main section", MainSectionLayout::rows, { 0, 0, MainSectionLayout::fullWidth, MainSectionLayout::height } },
            { "shown strip controls", MainSectionLayout::shownStripRows, { 0, 0, MainSectionLayout::shownStripWidth, MainSectionLayout::shownStripHeight } },
            { "channel strip", ChannelStripLayout::rows, { ChannelStripLayout::width, ChannelStripLayout::height } },
            { "mixer strip", MixerStripLayout::rows, { MixerStripLayout::width, MixerStripLayout::height } },
            { "strip section column", sectionColumnRows(), { StripSection::columnWidth, busSection1to8.height } },
            { "user bank editor", UserChannelSelect::rows(), { UserChannelSelect::width, UserChannelSelect::height } },
            { "effect window", CEffectComponent::rows(), { CEffectComponent::contentWidth, CEffectComponent::contentHeight } },
        };
        // The compressors with a VU meter: one table per kind.
        for (const auto& kind : vuCompressorTable())
            all.push_back ({ kind.background, VuCompressorEditor::rows (kind), effectEditorArea, PageTargets::effectSlots, 0, 7 });
        // The fixed panels: one table per kind, named for its first type.
        for (const auto& panel : knobPanelTable())
        {
            // Finds the first effect type whose editor is this panel's kind, counting up from 0:
            // if types 0 and 1 use other editors and type 2 uses this one, type ends at 2. The
            // loop stops at fxTypeCount - 1 without testing that type, so a panel no type uses
            // takes the last type's name.
            int type = 0;
            // effectTypeEntry is dereferenced for every index from 0 up to the match, so it must
            // return an entry for each of them.
            while (type < fxTypeCount - 1 && effectTypeEntry (type)->editor != panel.kind)
                ++type;
            // type stays within 0 to fxTypeCount - 1, which bounds the FxLongNames index; like the
            // VU kinds, each panel gets the effect-slot targets 0 to 7 and the shared effect
            // editor area.
            all.push_back ({ FxLongNames[type], KnobPanelEditor::rows (panel), effectEditorArea, PageTargets::effectSlots, 0, 7 });
        }
        // Returned by value into the static; the lambda's local vector is moved or elided, not
        // kept.
        return all;
    }();
    // The span views the static vector's storage, which this function never changes after building
    // it.
    return tables;
}
