// What every page of one strip shares: the page header follows the binding, and the long strip
// names that its questions use.
#include "controls/strips/ChannelInputfield.h"
#include "model/console/StripLongNames.h"
#include "controls/pages/ChannelPage.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
// A ChannelPage that adds its page header on construction; a plain ChannelPage has none.
struct HeaderPage : ChannelPage
{
    explicit HeaderPage (const ChannelPageContext& c) : ChannelPage (c) { addPageHeader(); }
};

class ChannelPageTest : public InstalledTreesFixture
{
protected:
    ChannelPageTest() : InstalledTreesFixture (false) {}
    PageActions actions;
};

TEST_F (ChannelPageTest, TheHeaderShowsTheBoundStrip)
{
    // The page starts bound to no strip (-1).
    HeaderPage page ({ { console, *local, actions }, -1 });
    auto* header = page.getPageHeader();
    ASSERT_NE (header, nullptr);
    EXPECT_TRUE (header->isVisible());
    EXPECT_EQ (header->getBounds(), juce::Rectangle<int> (1, 0, 80, 306));
    // Strip 37 moves the header. Strip 75 is no strip of a page: the page becomes unbound (-1)
    // while the header keeps 37, and neither step writes a change record.
    page.bind (37);
    EXPECT_EQ (header->getChannel(), 37);
    page.bind (75); // no strip of a page: the header keeps the last one
    EXPECT_EQ (header->getChannel(), 37);
    EXPECT_EQ (page.boundStrip(), -1);
    EXPECT_TRUE (takeRecords().empty());

    ChannelPage plain ({ { console, *local, actions }, -1 });
    EXPECT_EQ (plain.getPageHeader(), nullptr);
}

TEST_F (ChannelPageTest, LongStripNames)
{
    // Strips map to names by range. Index 80 and -1 lie outside every range and give an empty
    // name.
    const std::pair<int, const char*> names[] = { { 0, "Channel 01" },   { 31, "Channel 32" }, { 39, "Aux 8" },
                                                  { 40, "Fx Return 1L" }, { 47, "Fx Return 4R" }, { 48, "MixBus 01" },
                                                  { 63, "MixBus 16" },   { 69, "Matrix 6" },   { 70, "Main LR" },
                                                  { 71, "Main M/C" },    { 79, "DCA 8" },      { 80, "" },
                                                  { -1, "" } };
    for (auto [strip, name] : names)
        EXPECT_STREQ (stripLongName (strip), name) << strip;
}

} // namespace
