// The "Config" tab of the channel section: where the selected strip's signal comes from (the
// source with the physical input behind it), its stereo link, head-amplifier gain or trim,
// phantom power, polarity, low cut, input delay (also as the distance sound travels, in metres
// and feet) and its insert (with the rack picture of the effect it runs), over a row of icons
// of the strip's processing stages, lit while each is on.
#pragma once

#include "controls/pages/ChannelPage.h"

class Cchannel;

class ChannelConfig : public ChannelPage
{
public:
    explicit ChannelConfig (const ChannelPageContext& context);
    ~ChannelConfig() override;

    void bind (int strip) override;
    void update (const ChangeRecord& record) override;

    iButton& linkSwitch();
    iButton& phantomSwitch();
    xFader& gainSlider();
    xCombobox& sourceSelector();
    xCombobox& insertSelector();
    /** The catalogue index of the effect the insert runs, -1 for none. */
    int insertEffect() const noexcept { return effect; }

    void paint (juce::Graphics& g) override;

private:
    Cchannel* strip() const;
    void refreshSource();
    void refreshInsert();
    void paintStages (juce::Graphics& g);

    int effect = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelConfig)
};

std::span<const ControlRow> channelConfigRows();
