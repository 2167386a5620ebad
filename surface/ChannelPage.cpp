/*
 * The base of the channel section's pages. bind turns a strip index into its node and makes that
 * the table's target, or targets nothing (index -1) outside 0..stripCount-1. paint lays black
 * under the table.
 */
#include "surface/ChannelPage.h"

#include "model/console/Cchannel.h"
#include "model/console/Croot.h"

ChannelPage::ChannelPage (const ChannelPageContext& context, std::span<const ControlRow> rows)
    : TablePage (context, rows), effectBank (context.effectBank)
{
    setName ("ChannelPage");
}

void ChannelPage::bind (int strip)
{
    auto* node = strip >= 0 && strip < Croot::stripCount ? console().strips[strip] : nullptr;
    setTarget ({ node, node != nullptr ? strip : -1 });
}

void ChannelPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // Black first, so any area the table leaves unpainted shows as the empty page.
    TablePage::paint (g);
}
