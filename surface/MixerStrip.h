// The upper half of a desk strip pair ("Mixer-Channelstrip"): input gain, the insert,
// phase-invert and phantom-power switches, the bus or matrix sends with their pans, the gate,
// equaliser and dynamics thumbnails with their gain-reduction meters, and the pan. Which
// controls exist depends on the strip kind and is fixed at construction; bind() only changes
// bindings, colours and visibility. A click on a switch or thumbnail opens the matching channel
// page and selects the strip; with Ctrl or the right button it only toggles the switch.
//
// Records reach it through what it watches: its bound controls, its own strip's nodes the
// thumbnails and rebinding follow, and the links and colours of the strips it sends to.
#pragma once

#include "controls/binding/BoundControls.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/ChannelTabId.h"
#include "controls/pages/RecordConsumer.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"

#include <array>
#include <memory>
#include <vector>

class CeqCurve;
class Cdyngraph;
class Cchannel;
class Cchsend;
class Clocal;
class Cnode;
class Croot;
class PageActions;
struct ChangeRecord;

class MixerStrip : public juce::Component,
                   public RecordConsumer
{
public:
    static constexpr int busSendCount = 16;
    static constexpr int busPanCount = 8;
    static constexpr int matrixSendCount = 6;
    static constexpr int matrixPanCount = 3;

    MixerStrip (Croot& console, Clocal& local, int strip, PageActions* actions = nullptr);
    ~MixerStrip() override;

    /** Binds the gain, phantom, send and pan controls and recomputes the thumbnails. */
    void bind();
    /** Refreshes from one change record ('N' only); never writes the model. */
    void update (const ChangeRecord& record) override;
    /** Its bound controls' parameters and the nodes its update follows. */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    void refreshEqThumbnail();

    void paint (juce::Graphics&) override;
    void resized() override;

    int getStrip() const noexcept { return strip; }

    // The controls, null where the strip kind has none.
    xTextbox* getGainBox() noexcept { return gainBox.get(); }
    xFader* getGainBar() noexcept { return gainBar.get(); }
    iButton* getInsertSwitch() noexcept { return insertSwitch.get(); }
    iButton* getPhantomSwitch() noexcept { return phantomSwitch.get(); }
    iButton* getInvertSwitch() noexcept { return invertSwitch.get(); }
    xFader* getSendFader (int k) noexcept { return sendFaders[(size_t) k].get(); }
    xButton* getSendOn (int k) noexcept { return sendOns[(size_t) k].get(); }
    xFader* getSendPan (int j) noexcept { return sendPans[(size_t) j].get(); }
    xFader* getMatrixSend (int k) noexcept { return matrixSends[(size_t) k].get(); }
    xFader* getMatrixPan (int j) noexcept { return matrixPans[(size_t) j].get(); }
    Cdyngraph* getGateGraph() noexcept { return gateGraph.get(); }
    gMeter* getGateMeter() noexcept { return gateMeter.get(); }
    xButton* getGateButton() noexcept { return gateButton.get(); }
    CeqCurve* getEqThumbnail() noexcept { return eqCurve.get(); }
    xButton* getEqButton() noexcept { return eqButton.get(); }
    Cdyngraph* getDynGraph() noexcept { return dynGraph.get(); }
    gMeter* getDynMeter() noexcept { return dynMeter.get(); }
    xButton* getDynButton() noexcept { return dynButton.get(); }
    xFader* getPan() noexcept { return pan.get(); }

private:
    /** The switch's click acts on the strip's tab `tab`. */
    void onSwitchClick (juce::Button& button, ChannelTab::Tab tab);
    void createSwitches();
    void createSends();
    void createThumbnails();
    void bindGain();
    void bindBusSends();
    void bindMatrixSends();
    void bindPanBar (xFader& bar, const Cchsend& firstSend, bool linked);
    void showGraphLook (Cdyngraph& graph, const Cparam* on);
    bool ownRecord (int category, const Cnode* node);
    bool bindsOnLinkOrColour (int category, const Cnode* node);
    bool isMatrixSender() const noexcept;
    juce::String matrixLabel (int g) const;
    void collectReads();

    Croot& console;
    Clocal& local;
    PageActions* actions;
    const int strip;
    Cchannel* const channel; // null for the DCA strips

    BoundControls bound;
    std::vector<const void*> reads; // the nodes update follows beyond the bound controls
    std::unique_ptr<xTextbox> gainBox;
    std::unique_ptr<xFader> gainBar;
    std::unique_ptr<iButton> insertSwitch, phantomSwitch, invertSwitch;
    std::array<std::unique_ptr<xFader>, busSendCount> sendFaders;
    std::array<std::unique_ptr<xButton>, busSendCount> sendOns;
    std::array<std::unique_ptr<xFader>, busPanCount> sendPans;
    std::array<std::unique_ptr<xFader>, matrixSendCount> matrixSends;
    std::array<std::unique_ptr<xFader>, matrixPanCount> matrixPans;
    std::unique_ptr<Cdyngraph> gateGraph, dynGraph;
    std::unique_ptr<gMeter> gateMeter, dynMeter;
    std::unique_ptr<CeqCurve> eqCurve;
    std::unique_ptr<xButton> gateButton, eqButton, dynButton;
    std::unique_ptr<xFader> pan;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixerStrip)
};
