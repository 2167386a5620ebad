/*
 * Builds the AES50 monitor page from the shared row table and keeps it in step with console
 * parameters. The constructor binds actions, captions and watchers, and those watchers refresh the
 * key texts, the source readouts or the painting when assignments, routing, group names, links or
 * port status change. Channel keys, arrow keys, the wheel and the group table all write through
 * `assign`, which also sets a linked partner. `selectedChannel` and `selectedGroup` are shared by
 * painting, key handling and the table callbacks. `selectChannel` rebinds the link switch to the
 * new pair before it refreshes.
 */
#include "show/LibraryAes50Page.h"

#include "controls/buttons/rButton.h"
#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/images/ScribbleIcons.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/sliders/EditorPreferences.h"
#include "controls/text/TextFocusRelease.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"
#include "model/core/ParamText.h"
#include "model/routing/Aes50DeviceTable.h"
#include "model/routing/Crouting.h"
#include "model/seams/ConsoleConnection.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "show/LibraryAes50Table.h"
#include "show/MonitorSource.h"
#include "show/ShowListLook.h"
#include "store/LibraryFiles.h"

namespace
{
// Key text colour for channels in the selected group and for all others, and the fill behind a
// linked pair.
constexpr juce::uint32 inGroupText = Palette::accent;
constexpr juce::uint32 otherText = Palette::buttonText;
constexpr juce::uint32 pairFill = Palette::tab;
// Maximum length of a group name typed into the editor.
constexpr int groupNameLength = 8;

// Indexed by the strip colour values 0..7 in paint; values from 8 up take the other branches
// there.
const uint32_t ScribbleColours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
// Column ids 1 and 2 are the ids that paintCell and showNameEditor test for.
const ListColumn groupColumns[] = { { 1, "Pos", 30 }, { 2, "Group Name", 120 } };

// Row ids of the three source readouts, in getSourceBox index order; refreshSourceInfo shows and
// hides ids 1 and 2.
const char* const sourceIds[] = { "route", "stripSource", "stripName" };

void styleBox (xTextbox& box, float size, bool bold)
{
    box.setFont (uiFont (size).withStyle (bold ? juce::Font::bold : juce::Font::plain));
    box.setJustification (juce::Justification::centredLeft);
    box.setIndents (4, 4);
    box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (showLook::panel));
    box.setColour (juce::TextEditor::outlineColourId, juce::Colour (showLook::editorOutline));
    box.setColour (juce::TextEditor::textColourId, juce::Colour (showLook::text));
    box.showUnit = false;
}
} // namespace

void broadcastMonitorSetup (Clumeracfg& config, PageActions& actions, int port)
{
    // Port 0 or below is ignored; the page passes `port() + 1`, so it sends 1 or 2.
    if (port <= 0)
        return;
    // The queue sends only a change: a second broadcast to the same port goes out directly.
    const bool unchanged = config.broadcast->getValue() == port;
    config.broadcast->setValue (port);
    if (unchanged)
        actions.sendNodeNow (*config.broadcast);
}

LibraryAes50Page::LibraryAes50Page (const PageContext& pageContext) : TablePage (pageContext, libraryAes50Rows())
{
    setUpShowList (groupTable, groupColumns);
    groupTable.setColour (juce::ListBox::textColourId, juce::Colours::white);
    placeComponent ("groups", groupTable);

    // The name editor starts unbound and hidden; showNameEditor binds it to one group name at a
    // time.
    styleBox (groupNameEditor, 16.0f, false);
    groupNameEditor.setInputRestrictions (groupNameLength, showLook::nameCharacters);
    groupNameEditor.hideOnExit = true;
    bindControl (groupNameEditor, nullptr);
    addChildComponent (groupNameEditor);

    for (int i = 0; i < 3; ++i)
        styleBox (getSourceBox (i), 15.0f, true);

    // Save and load do nothing while no show file store is available.
    onAction ("save", [this] {
        if (auto* store = actions().showFileStore())
            saveMonitorPreset (*store, console(), local());
    });
    onAction ("load", [this] {
        if (auto* store = actions().showFileStore())
            loadMonitorPreset (*store, console(), &local());
    });
    onAction ("init", [this] { initClicked(); });
    // Each channel key reports its own index to channelClicked.
    for (int i = 0; i < channelCount; ++i)
        onAction (libraryAes50ChannelId (i), [this, i] { channelClicked (i); });
    onAction ("broadcast", [this] { broadcastClicked(); });
    // The link switch shows the pair of the channel being edited; a click also links the group.
    chooseParam ("link", [this] (const PageTarget&) { return cfg().link[selectedChannel / 2]; });
    onAction ("link", [this] { linkClicked(); });
    // The port's name and the blocks its output banks carry, as they are when painted.
    setCaptionText ("portName", [this] { return juce::String (port() == 0 ? "AES A" : "AES B"); });
    // Each bank caption reads the block parameter of output bank r on the port shown now; a value
    // outside 0..35 gives an empty caption.
    for (int r = 0; r < 6; ++r)
        setCaptionText ("bank" + std::to_string (r), [this, r] {
            const int c = console().config->blocks[(port() == 0 ? BlockAes50A1 : BlockAes50B1) + r]->getValue();
            return c >= 0 && c < 36 ? juce::String (MonitorBlockLabels[c]) : juce::String();
        });

    // The user's choice of port brings that port's stereo pairs; a port the console reports only shows.
    if (auto* portSelector = get<rButton> ("port"))
        portSelector->setClickCallback ([this] (int) { linkPairsByRouting(); });

    auto& c = cfg();
    // Assignment changes only retext the keys, while routing changes also refresh the source
    // readouts, because those come from the routing of the chosen port.
    std::vector<ParamLocator> assigns, routing { "/config/lumera/aesAB", "/config/userrout", "/outputs" };
    for (auto* p : c.assign)
        assigns.emplace_back (static_cast<Cnode*> (p));
    // The six bank blocks of both ports are watched, so a change on either port repaints the bank
    // captions.
    for (int b = 0; b < 6; ++b)
        for (int base : { BlockAes50A1, BlockAes50B1 })
            routing.emplace_back (static_cast<Cnode*> (console().config->blocks[base + b]));
    watch (assigns, [this] { refreshChannelTexts(); });
    watch (routing, [this] {
        refreshSourceInfo();
        repaint();
    });
    watch ({ "/config/lumera/grpname" }, [this] { groupTable.repaint(); });
    watch ({ "/config/lumera/link" }, [this] { repaint(); });
    // Port status changes repaint so the device pictures follow the devices the console reports.
    watch ({ static_cast<Cnode*> (console().stat->aes50A), static_cast<Cnode*> (console().stat->aes50B) }, [this] { repaint(); });

    // Channel 0 is selected before the first paint, so the link switch is already bound to pair 0.
    refreshChannelTexts();
    selectChannel (0);
    groupTable.selectRow (0);
}

// The table keeps a pointer to this page as its model, so it is cleared before the page goes away.
LibraryAes50Page::~LibraryAes50Page() { groupTable.setModel (nullptr); }

xTextbox& LibraryAes50Page::getSourceBox (int i) const { return *get<xTextbox> (sourceIds[i]); }

Clumeracfg& LibraryAes50Page::cfg() const { return *console().config->lumera; }

// Clamped so that any stored value picks port A (0) or port B (1).
int LibraryAes50Page::port() const { return juce::jlimit (0, 1, cfg().aesAB->getValue()); }

int LibraryAes50Page::assignOf (int channel) const { return cfg().assign[channel]->getValue(); }

// Channels 2k and 2k+1 share link k; for example, channel 5 uses link[2].
bool LibraryAes50Page::linked (int channel) const { return cfg().link[channel / 2]->getValue() != 0; }

void LibraryAes50Page::assign (int channel, int group)
{
    // Groups are 1-based and 0 means unassigned, so the range is 0..groupCount; a wheel step up
    // from group 12 gives 13, which is held at 12.
    group = juce::jlimit (0, groupCount, group);
    cfg().assign[channel]->setValue (group);
    // `channel ^ 1` is the other channel of the pair, so 6 pairs with 7 and 7 with 6.
    if (linked (channel))
        cfg().assign[channel ^ 1]->setValue (group);
}

void LibraryAes50Page::selectChannel (int channel)
{
    // Wraps in both directions: -1 becomes channelCount - 1 and channelCount becomes 0, so the
    // left and right keys cycle through the channels.
    selectedChannel = (channel % channelCount + channelCount) % channelCount;
    // Makes the link chooser above run again, so the switch now shows the new channel's pair.
    rebindRow ("link");
    refreshSourceInfo();
    repaint();
}

void LibraryAes50Page::selectGroup (int row)
{
    selectedGroup = juce::jlimit (0, groupCount - 1, row);
    // Selecting the row fires selectedRowsChanged, so this is skipped when the table already shows
    // the row.
    if (groupTable.getSelectedRow() != selectedGroup)
        groupTable.selectRow (selectedGroup);
    refreshChannelTexts();
}

void LibraryAes50Page::refreshChannelTexts()
{
    for (int i = 0; i < channelCount; ++i)
    {
        auto& button = getChannelButton (i);
        const int group = assignOf (i);
        button.setButtonText (group > 0 ? juce::String (group) : juce::String());
        // Assignments are 1-based and selectedGroup is 0-based, hence the +1; an unassigned key
        // shows no text.
        const auto colour = juce::Colour (group == selectedGroup + 1 ? inGroupText : otherText);
        button.setColour (juce::TextButton::textColourOffId, colour);
        button.setColour (juce::TextButton::textColourOnId, colour);
    }
}

void LibraryAes50Page::refreshSourceInfo()
{
    const auto source = monitorSourceOf (console(), port(), selectedChannel);
    getSourceBox (0).setText (source.route, juce::dontSendNotification);
    // A strip index outside the console's strips counts as no strip.
    auto* strip = source.strip >= 0 && source.strip < Croot::stripCount ? console().strips[source.strip] : nullptr;
    const bool more = strip != nullptr && ! source.second.isEmpty();
    getSourceBox (1).setText (source.second, juce::dontSendNotification);
    setRowShown (sourceIds[1], more);
    // The strip name row needs a strip config as well as the source text.
    setRowShown (sourceIds[2], more && strip->config != nullptr);
    // Resetting to -1 means paint draws no plate or icon unless a strip config sets them below.
    sourceIcon = sourceColour = -1;
    if (more && strip->config != nullptr)
    {
        getSourceBox (2).setText (strip->config->name->textCopy(), juce::dontSendNotification);
        sourceIcon = strip->config->icon->getValue();
        sourceColour = strip->config->color->getValue();
    }
    repaint();
}

// ---------------------------------------------------------------------------------------------
// The user's actions

void LibraryAes50Page::channelClicked (int i)
{
    // A click on the channel already selected toggles it: an assigned channel is cleared, and an
    // unassigned one joins the selected group. Any other channel joins the selected group and
    // becomes selected; with selectedGroup 2 it gets group 3.
    if (i == selectedChannel)
        assign (i, assignOf (i) != 0 ? 0 : selectedGroup + 1);
    else
    {
        assign (i, selectedGroup + 1);
        selectChannel (i);
    }
}

void LibraryAes50Page::linkClicked()
{
    // Linking a pair gives the partner the group of the channel being edited.
    if (linked (selectedChannel))
        cfg().assign[selectedChannel ^ 1]->setValue (assignOf (selectedChannel));
    // Repaints so the pair fill follows the link just switched.
    repaint();
}

void LibraryAes50Page::linkPairsByRouting()
{
    // A pair the console routes two linked strips to is linked, its second channel in the
    // group of its first; every other pair is unlinked.
    const bool portB = port() == 1;
    // A strip outside the console's range counts as unlinked.
    auto stripLinked = [this] (int strip) { return strip >= 0 && strip < Croot::stripCount && isSwitchOn (console().strips[strip]->link); };
    for (int pair = 0; pair < channelCount / 2; ++pair)
    {
        const bool stereo = monitorPairIsStereo (channelOfAes50Input (console(), portB, 2 * pair),
                                                 channelOfAes50Input (console(), portB, 2 * pair + 1), stripLinked);
        // The second channel takes the first channel's group before the link is set, so the pair
        // starts out in one group.
        if (stereo)
            cfg().assign[2 * pair + 1]->setValue (assignOf (2 * pair));
        cfg().link[pair]->setValue (stereo ? 1 : 0);
    }
    refreshSourceInfo();
    repaint();
}

void LibraryAes50Page::initClicked()
{
    // Always asks for confirmation; names and assignments are cleared only after the user
    // confirms.
    confirmThen (true, { "Initialize settings", "Clear all group names and assigned channels?" }, [this] {
        for (auto* name : cfg().grpname)
            setParamText (name, "");
        for (auto* a : cfg().assign)
            a->setValue (0);
    });
}

void LibraryAes50Page::broadcastClicked()
{
    // Nothing is sent while the console link is offline; an info box appears instead.
    if (! isConsoleLinkConnected())
        return showInfoBox ("Lumera not available!", "Go online...");
    // A scope of 0 means none of the scope mask ticks is set.
    if (cfg().scope->getValue() == 0)
        return showInfoBox ("The scope is empty", "Please select elements to send");
    // Asks first only when the console's general confirm preference is on.
    const bool confirm = console().prefs->confirm_general->getValue() != 0;
    confirmThen (confirm, { "Broadcast to connected Lumera?", "(activate REMOTE on devices)" },
                 [this] { broadcastMonitorSetup (cfg(), actions(), port() + 1); });
}

bool LibraryAes50Page::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    // Ctrl with up or down moves the group selection; returning false leaves the key unconsumed.
    if (key.getModifiers().isCtrlDown() && (code == juce::KeyPress::downKey || code == juce::KeyPress::upKey))
    {
        selectGroup (selectedGroup + (code == juce::KeyPress::downKey ? 1 : -1));
        return false;
    }
    // Any other key with a modifier is left to other handlers.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;
    int channel = selectedChannel;
    // Left and right wrap through selectChannel. Down and up move by one row of eight and stay put
    // on the last or first row, so down from 42 stays at 42. Backspace clears the channel and
    // keeps it selected.
    if (code == juce::KeyPress::leftKey)
        --channel;
    else if (code == juce::KeyPress::rightKey)
        ++channel;
    else if (code == juce::KeyPress::downKey)
        channel += channel < 40 ? 8 : 0;
    else if (code == juce::KeyPress::upKey)
        channel -= channel >= 8 ? 8 : 0;
    else if (code == juce::KeyPress::backspaceKey)
        assign (channel, 0);
    else
        return false;
    selectChannel (channel);
    // Focus moves to the selected key, so the next arrow key starts from it.
    getChannelButton (selectedChannel).grabKeyboardFocus();
    return true;
}

void LibraryAes50Page::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // "Deactivate mouse wheel" holds here as on every control the wheel moves.
    if (wheel.deltaY == 0.0f || EditorPreferences::mouseWheelOff (cfg().assign[selectedChannel]))
        return;
    // Wheel up adds one group and wheel down removes one; assign clamps the result to
    // 0..groupCount.
    assign (selectedChannel, assignOf (selectedChannel) + (wheel.deltaY > 0.0f ? 1 : -1));
    // With the editor hidden, closeEditor refreshes the key texts, so the new group shows at once.
    closeEditor();
}

// ---------------------------------------------------------------------------------------------
// The group table

void LibraryAes50Page::showNameEditor (int row)
{
    // The editor is bound to this row's group name, so typing in it writes that name.
    bindControl (groupNameEditor, cfg().grpname[row]);
    // The name cell is given in table coordinates, so it is moved by the table's position, because
    // the editor is a child of the page.
    const auto cell = groupTable.getCellPosition (2, row, true).translated (groupTable.getX(), groupTable.getY());
    groupNameEditor.setBounds (cell);
    groupNameEditor.setVisible (true);
    groupNameEditor.toFront (false);
    WindowKeys::giveKeysTo (groupNameEditor);
}

void LibraryAes50Page::closeEditor()
{
    // When no editor is open, this only refreshes the key texts; an open editor is hidden and
    // unbound.
    if (! groupNameEditor.isVisible())
        return refreshChannelTexts();
    groupNameEditor.setVisible (false);
    bindControl (groupNameEditor, nullptr);
}

void LibraryAes50Page::selectedRowsChanged (int lastRow)
{
    // A lastRow below 0 (no row selected) keeps the current group.
    if (lastRow >= 0)
        selectedGroup = lastRow;
    closeEditor();
    refreshChannelTexts();
}

void LibraryAes50Page::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A drag is not a click, so it changes nothing.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    selectGroup (row);
    // Ctrl or a popup-menu click opens the name editor; a plain click closes it.
    if (e.mods.isCtrlDown() || e.mods.isPopupMenu())
        return showNameEditor (row);
    closeEditor();
}

void LibraryAes50Page::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    selectGroup (row);
    showNameEditor (row);
}

void LibraryAes50Page::returnKeyPressed (int row)
{
    // Return assigns the selected channel to the highlighted row's group, with the row made
    // 1-based.
    assign (selectedChannel, row + 1);
    closeEditor();
}

void LibraryAes50Page::deleteKeyPressed (int)
{
    assign (selectedChannel, 0);
    closeEditor();
}

void LibraryAes50Page::paintRowBackground (juce::Graphics& g, int, int width, int height, bool selected)
{
    // Every row gets the same background, painted only by selection.
    paintShowRow (g, width, height, selected, {});
}

void LibraryAes50Page::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    // Rows outside the groups paint nothing.
    if (row < 0 || row >= groupCount)
        return;
    // Column 1 shows the 1-based position of the group.
    if (column == 1)
        return paintShowCell (g, juce::String (row + 1), width, height, selected, {}, juce::Justification::centred);
    paintShowCell (g, juce::String (cfg().grpname[row]->textCopy()), width, height, selected, {});
}

// ---------------------------------------------------------------------------------------------
// Painting

void LibraryAes50Page::paint (juce::Graphics& g)
{
    // The base page paints first, so the plate, icon, pair fills and frame are drawn over it.
    TablePage::paint (g);
    if (sourceColour >= 0)
    {
        const auto plate = rowBounds ("sourcePlate");
        // Colour values 0..7 fill from the table with the editor outline around them. Values from
        // 8 up take a fixed fill with a frame from the table at value modulo 8.
        g.setColour (juce::Colour (sourceColour < 8 ? ScribbleColours[sourceColour] : sourceColour == 8 ? 0xff808080 : 0xff000000));
        g.fillRect (plate);
        g.setColour (juce::Colour (sourceColour < 8 ? showLook::editorOutline : ScribbleColours[sourceColour % 8]));
        g.drawRect (plate, 1);
    }
    if (sourceIcon > 0)
    {
        // Icon numbers are 1-based; an inverted icon is used on colour values 1..8.
        const auto icon = sourceColour >= 1 && sourceColour <= 8 ? getScribbleIconInverted (sourceIcon - 1) : getScribbleIcon (sourceIcon - 1);
        if (icon.isValid())
            g.drawImageAt (icon, rowBounds ("sourceIcon").getX(), rowBounds ("sourceIcon").getY());
    }

    // A linked pair's keys on one fill; the channel being edited framed.
    g.setColour (juce::Colour (pairFill));
    for (int j = 0; j < channelCount / 2; ++j)
        if (cfg().link[j]->getValue() != 0)
            g.fillRect (rowBounds (libraryAes50ChannelId (2 * j)).getUnion (rowBounds (libraryAes50ChannelId (2 * j + 1))));
    g.setColour (juce::Colour (showLook::accent));
    // The selected key is framed 3 px wide, grown by 1 px so the frame sits around the key.
    g.drawRect (rowBounds (libraryAes50ChannelId (selectedChannel)).expanded (1), 3);
    paintDevices (g);
}

void LibraryAes50Page::paintDevices (juce::Graphics& g)
{
    // Each device the console reports on a port, in its order: small ones take one place of
    // three, large ones two.
    for (int p = 0; p < 2; ++p)
    {
        auto* devices = console().stat->aes50Devices (p);
        // A port without a device report is skipped.
        if (devices == nullptr)
            continue;
        const auto text = devices->textCopy();
        const auto place = rowBounds (p == 0 ? "devicesA" : "devicesB");
        int used = 0;
        for (char code : text)
        {
            const auto* device = aes50DeviceOf (code);
            // Unknown codes and devices without a picture take no place.
            if (device == nullptr || device->pictureCode == 0)
                continue;
            const bool small = device->pictureCode < 0;
            // `used` counts the places taken out of three: a small device needs one free place and
            // a large one needs two. For example, a large then a small device take all three,
            // while a second large device after the first is skipped.
            if ((small && used >= 3) || (! small && used >= 2))
                continue;
            const auto picture = getBuiltinImage (ImageNames::aes50DevicePicture (device->pictureCode).c_str());
            if (picture.isValid())
                g.drawImage (picture, juce::Rectangle<float> ((float) place.getX(), (float) place.getY() + 70.0f * (float) used,
                                                              picture.getWidth() / 2.0f, picture.getHeight() / 2.0f));
            // Counted only once a device fits, whether or not its picture loaded.
            used += small ? 1 : 2;
        }
    }
}
