// The protocol every page of the channel section keeps: built once with the section, bound to
// one strip while its tab is shown (or opened), refreshed from the records of what it binds and
// watches, which the section hands it. A tab's page derives from this, usually as a table plus a few reactions, and its row of
// the tab table makes it.
#pragma once

#include "controls/pages/TablePage.h"

#include <memory>

class ChannelInputfield;

/** What a tab's page is built from; `effectBank` is 0 or 1 on the effect pages, -1 elsewhere. */
struct ChannelPageContext : PageContext
{
    int effectBank = -1;
};

/** A page of the channel section, built from a table (or none): binding a strip makes the
    strip the table's target. */
class ChannelPage : public TablePage
{
public:
    /** The area a tab's table lies in, under the section's tab bar; a wider page says its own
        width. */
    static constexpr int pageWidth = 800, pageHeight = 306;

    ChannelPage (const ChannelPageContext& context, std::span<const ControlRow> rows = {});
    ~ChannelPage() override;

    /** Makes strip 0..71 the target (tabs 1 to 7): every row binds to its parameter of that
        strip and the reactions run. */
    virtual void bind (int strip);
    /** The strip bound last, -1 before the first binding. */
    int boundStrip() const noexcept { return getTarget().index; }

    /** One record the section hands here (a change of what the page watches): the page finds
        the controls it concerns and refreshes them, whether or not its tab is shown. Meter
        records come only while the tab is shown; the effect pages also get every meter record
        and the 50 ms tick. */
    void update (const ChangeRecord& record) override { TablePage::update (record); }

    /** An empty page: the black of the page area (a page of its own paints over it). */
    void paint (juce::Graphics& g) override;

    /** Where a pop-up for the selected strip points (the Mixer page's name plate). */
    virtual juce::Component& nameAnchor() { return *this; }

    /** The Mixer page: the console selected another strip (its name plate follows). */
    virtual void selectedStripChanged (int /*strip*/) {}

    /** The Mixer page: ends its strip-moving mode (a tab change, a bank change). */
    virtual void endMoveMode() {}

    /** The effect pages: opens, rebuilds or (without rebuild) toggles the effect window of
        slot 0..7 when the slot is this page's; false otherwise. */
    virtual bool openEffectEditor (int /*slot*/, bool /*rebuild*/) { return false; }

    int getEffectBank() const noexcept { return effectBank; }

    /** The page header, null on a page without one. */
    ChannelInputfield* getPageHeader() const noexcept { return header.get(); }
    /** Where the page header sits on every page that has one (its "header" row). */
    static std::span<const ControlRow> headerRows();

protected:
    /** Adds the page header at the left edge (the strip's name plate and its "In" and "Out"
        meters): every bind shows the strip in it, and its meters follow meter bank 6 while
        the page is shown. A page with meters of its own replaces the step with onMeters and
        calls the header's feedMeters in its own. */
    ChannelInputfield& addPageHeader();

private:
    const int effectBank;
    std::unique_ptr<ChannelInputfield> header;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPage)
};
