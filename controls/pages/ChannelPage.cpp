#include "controls/pages/ChannelPage.h"

#include "controls/strips/ChannelInputfield.h"
#include "model/console/Cchannel.h"
#include "model/console/Croot.h"

ChannelPage::ChannelPage (const ChannelPageContext& context, std::span<const ControlRow> rows)
    : TablePage (context, rows), effectBank (context.effectBank)
{
    setName ("ChannelPage");
}

ChannelPage::~ChannelPage() = default;

ChannelInputfield& ChannelPage::addPageHeader()
{
    header = std::make_unique<ChannelInputfield> (console());
    addAndMakeVisible (*header);
    header->setBounds (ChannelInputfield::pageX, ChannelInputfield::pageY, ChannelInputfield::pageWidth,
                       ChannelInputfield::pageHeight);
    onMeters ({ ChannelInputfield::meterBank }, [this] { header->feedMeters (meterWords()); });
    return *header;
}

void ChannelPage::bind (int strip)
{
    auto* node = strip >= 0 && strip < Croot::stripCount ? console().strips[strip] : nullptr;
    if (header != nullptr && node != nullptr)
        header->setChannel (strip);
    setTarget ({ node, node != nullptr ? strip : -1 });
}

void ChannelPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    TablePage::paint (g);
}
