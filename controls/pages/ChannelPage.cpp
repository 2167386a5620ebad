/*
 * Holds what the channel section's pages share: the one-row table placing the page header, the
 * header itself with its meter feed, and binding a strip, which shows the strip in the header and
 * makes its node the table's target.
 */
#include "controls/pages/ChannelPage.h"

#include "controls/pages/RowPlacement.h"
#include "controls/strips/ChannelInputfield.h"
#include "model/console/Cchannel.h"
#include "model/console/Croot.h"

namespace
{
// clang-format off
const ControlRow headerRowTable[] = {
    // kind                    id        text     bounds
    { ControlKind::component, "header", nullptr, { 1, 0, ChannelInputfield::width, ChannelInputfield::height } },
};
// clang-format on
} // namespace

std::span<const ControlRow> ChannelPage::headerRows() { return headerRowTable; }

ChannelPage::ChannelPage (const ChannelPageContext& context, std::span<const ControlRow> rows)
    : TablePage (context, rows), effectBank (context.effectBank)
{
    setName ("ChannelPage");
}

ChannelPage::~ChannelPage() = default;

ChannelInputfield& ChannelPage::addPageHeader()
{
    header = std::make_unique<ChannelInputfield> (console(), &actions());
    addAndMakeVisible (*header);
    placeParts (headerRowTable, { { "header", header.get() } });
    // Each time that bank's words arrive, the header is fed the page's meter words.
    onMeters ({ ChannelInputfield::meterBank }, [this] { header->feedMeters (meterWords()); });
    return *header;
}

// A strip outside 0..stripCount - 1 sets a null target with index -1 and leaves the header on its
// last strip.
void ChannelPage::bind (int strip)
{
    auto* node = strip >= 0 && strip < Croot::stripCount ? console().strips[strip] : nullptr;
    if (header != nullptr && node != nullptr)
        header->setChannel (strip);
    setTarget ({ node, node != nullptr ? strip : -1 });
}

// Black first, so any area the table leaves bare shows the page colour.
void ChannelPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    TablePage::paint (g);
}
