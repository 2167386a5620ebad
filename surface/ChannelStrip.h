// The lower half of a desk strip pair: name plate, Solo, the DCA assignment buttons, the
// automix group button (channels 1-8), the level text box, the fader with its meter, the
// mute-group buttons and the On/Mute button, or in sends-on-fader mode the send's level and
// on switch. Bound to one desk strip (0..79) at a time; rebinding never creates or deletes
// a control, and a control whose node the strip kind lacks is hidden.
//
// Records reach it through what it watches: its bound controls and the nodes its plate, DCA
// and mute-group buttons, automix button, On/Mute look, link symbol, selection and the
// sends-on-fader frame are drawn from.
#pragma once

#include "controls/binding/BoundControls.h"
#include "controls/buttons/gButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/RecordConsumer.h"
#include "controls/sliders/mFader.h"
#include "controls/text/xTextbox.h"
#include "controls/strips/NameField.h"

#include <array>
#include <memory>
#include <vector>

class Clocal;
class Cnode;
class PageActions;
struct ChangeRecord;

class ChannelStrip : public juce::Component,
                     public RecordConsumer
{
public:
    static constexpr int muteGroupCount = 6;
    static constexpr int dcaButtonCount = 8;
    /** The sends-on-fader target that means "off". */
    static constexpr int sendsOnFaderOff = 16;
    static constexpr int sendsOnFaderMono = 17;

    /** `local` may be null (no sends on fader). Call setChannel before first use. */
    ChannelStrip (Croot& console, Clocal* local, int strip, PageActions* actions = nullptr);
    ~ChannelStrip() override;

    /** Binds every control to strip 0..79 (anything else is ignored). */
    void setChannel (int strip);
    /** Refreshes from one change record ('N' only); never writes the model. */
    void update (const ChangeRecord& record) override;
    /** Its bound controls' parameters and the nodes its update follows, for its strip. */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    /** The On/Mute button's text and colours from the mute state. */
    void refreshOnButton();
    /** A new sends-on-fader target (local busmaster 0..17); setChannel shows it. */
    void setSendsOnFaderBus (int bus) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;

    int getStrip() const noexcept { return strip; }
    bool isSelected() const noexcept { return selected; }
    bool isMutedByGroup() const noexcept { return mutedByGroup; }

    NameField& getPlate() noexcept { return plate; }
    xButton& getSolo() noexcept { return solo; }
    gButton& getDcaButton (int i) noexcept { return dcaButtons[(size_t) i]; }
    gButton* getAutomixButton() noexcept { return automix.get(); }
    xTextbox& getLevelBox() noexcept { return levelBox; }
    mFader& getFader() noexcept { return fader; }
    xButton& getMuteGroupButton (int i) noexcept { return muteGroups[(size_t) i]; }
    xButton& getOnButton() noexcept { return onButton; }
    iButton& getSendOnButton() noexcept { return sendOn; }

private:
    void buildControls();
    void bindByKind();
    void bindDcaButtons (bool withColours);
    void colourDcaButton (int i);
    void showMuteGroups();
    void showAutomix();
    void showSelection();
    void showOwnNode (const Cnode* node);
    void showSharedNode (const Cnode* node);
    /** The nodes the On/Mute look is worked out from (refreshOnButton). */
    void addMuteLookInputs (std::vector<const void*>& nodes) const;
    bool isMuteLookInput (const Cnode* node) const;
    void toggleMaskBit (Cparam* mask, int bit);
    void clickAutomix();
    bool sendsOnFader() const noexcept;
    /** The colour of the sends-on-fader target's scribble strip. */
    juce::Colour sendsTargetColour() const;
    Cparam* sendsTargetColourParam() const;
    Cparam* stripColourParam() const;
    Cparam* dcaMask() const;
    Cparam* muteMask() const;
    Cparam* linkSwitch() const;

    Croot& console;
    Clocal* local;
    PageActions* actions;
    int strip;
    int sendsBus = sendsOnFaderOff;
    bool selected = false;
    bool mutedByGroup = false;

    BoundControls bound;
    NameField plate;
    xButton solo { "Solo", juce::Colour (Palette::warning) };
    std::array<gButton, dcaButtonCount> dcaButtons;
    std::unique_ptr<gButton> automix;
    xTextbox levelBox;
    mFader fader { 0 };
    std::array<xButton, muteGroupCount> muteGroups;
    xButton onButton;
    iButton sendOn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelStrip)
};
