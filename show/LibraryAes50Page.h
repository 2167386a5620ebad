// The personal-monitor page (the library window's "AES50" tab): the 48 channels the console
// sends on one AES50 port gathered into twelve named groups, pairs linked as stereo, the scope
// of a broadcast, and the broadcast of that setup to the monitor mixers on the port; beside
// them where the channel being edited comes from, and the devices on both ports.
//
// Assignments and links are console parameters written only by the user's clicks, keys and
// wheel (while the wheel is not switched off), and by the user's choice of port, which links
// the pairs its routing makes stereo: a routing report or a link the console reports only shows.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"
#include "show/LibraryAes50Table.h"

class Clumeracfg;

class LibraryAes50Page : public TablePage,
                         private juce::TableListBoxModel
{
public:
    static constexpr int channelCount = libraryAes50Channels;
    static constexpr int groupCount = 12;

    explicit LibraryAes50Page (const PageContext& context);
    ~LibraryAes50Page() override;

    int getSelectedChannel() const noexcept { return selectedChannel; }
    int getSelectedGroup() const noexcept { return selectedGroup; }
    xButton& getChannelButton (int i) const { return *get<xButton> (libraryAes50ChannelId (i)); }
    xButton& getBroadcastButton() const { return *get<xButton> ("broadcast"); }
    tButton& getLinkButton() const { return *get<tButton> ("link"); }
    iButton& getInitButton() const { return *get<iButton> ("init"); }
    juce::TableListBox& getGroupTable() noexcept { return groupTable; }
    /** Where the edited channel comes from: the route (0), the strip's source (1) and name (2). */
    xTextbox& getSourceBox (int i) const;
    xTextbox& getGroupNameEditor() noexcept { return groupNameEditor; }

    /** Selects group row 0..11 (as a click on it does). */
    void selectGroup (int row);

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    Clumeracfg& cfg() const;
    int port() const;
    int assignOf (int channel) const;
    bool linked (int channel) const;
    /** Sets a channel's group, and its partner's while the pair is linked. */
    void assign (int channel, int group);
    void selectChannel (int channel);
    void refreshSourceInfo();
    void refreshChannelTexts();
    void showNameEditor (int row);
    void closeEditor();
    void broadcastClicked();
    void initClicked();
    void linkClicked();
    /** The user chose the port: its pairs are linked as the console's routing pairs strips. */
    void linkPairsByRouting();
    void paintDevices (juce::Graphics& g);

    // TableListBoxModel
    int getNumRows() override { return groupCount; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;
    void returnKeyPressed (int row) override;
    void deleteKeyPressed (int row) override;
    void listWasScrolled() override { closeEditor(); }

    void channelClicked (int channel);

    int selectedGroup = 0;
    int selectedChannel = 0;
    int sourceIcon = -1, sourceColour = -1;

    juce::TableListBox groupTable { "name list table", this };
    xTextbox groupNameEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryAes50Page)
};

/** Tells the console to send the monitor setup to the mixers on port 1 (A) or 2 (B); every
    call sends, also when the last one asked for the same port. */
void broadcastMonitorSetup (Clumeracfg& config, PageActions& actions, int port);
