// The connection page's controls, layout, drawing and device table (see ConnectPage.h);
// what it does lives in ConnectPageActions.cpp and ConnectPageSync.cpp.
#include "setup/ConnectPage.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "controls/text/EditorStyle.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/startup/ConsoleModels.h"
#include "platform/LocalAddresses.h"

using namespace connectPageLayout;

// Set by the page's owner; the page clears it in its destructor only while it still points to that
// page.
ConnectPage* gConnectPage = nullptr;

namespace
{
// Shown as the "Version" line in paint.
constexpr const char* programVersion = "4.4.0";
// The characters the console name editor accepts, together with its 24-character limit.
constexpr const char* nameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz \n0123456789.:_-,!#$%&'()*+[]?";

void styleLabel (juce::Label& label, const juce::String& text, const juce::Font& font)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, juce::Colour (textColour));
    label.setJustificationType (juce::Justification::centredLeft);
}
} // namespace

// Controls and table are built here, before any model exists; binding waits for attachModel.
ConnectPage::ConnectPage (PageActions& programActions) : actions (programActions)
{
    createControls();
    createTable();
    setOpaque (true);
    setSize (pageWidth, pageHeight);
}

void ConnectPage::attachModel (Croot& consoleRoot, Clocal& localRoot)
{
    // Without the GUI preferences or the network node nothing is attached: console and local stay
    // null, so hasModel stays false.
    if (consoleRoot.guiprefs == nullptr || localRoot.setup == nullptr || localRoot.setup->network == nullptr)
        return;
    // The pointers are set before bindControls, which reaches the preferences through pref() and
    // console->prefs.
    console = &consoleRoot;
    local = &localRoot;
    bound.onParamsChanged = [this] { watchesChanged(); };
    bindControls();
    watchesChanged();
}

// No null check here: callers need hasModel() to be true.
Csetnetwork& ConnectPage::net() const
{
    return *local->setup->network;
}

Clocalprefs& ConnectPage::pref() const
{
    return *console->guiprefs;
}

ConnectPage::~ConnectPage()
{
    // The timer is stopped first so that no callback runs on a page being destroyed.
    stopTimer();
    if (gConnectPage == this)
        gConnectPage = nullptr;
}

void ConnectPage::createControls()
{
    styleEditor (manualAddress);
    manualAddress.setInputRestrictions (15, "0123456789.");
    manualAddress.setTooltip ("\"xxx.xxx.xxx.xxx\"");
    manualAddress.setColour (juce::TextEditor::textColourId, juce::Colour (textColour));
    manualAddress.setColour (juce::TextEditor::highlightColourId, juce::Colour (outlineColour));
    manualAddress.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (accentColour));
    manualAddress.setColour (juce::CaretComponent::caretColourId, juce::Colour (accentColour));
    manualAddress.addListener (this);
    addAndMakeVisible (manualAddress);

    styleEditor (nameEditor);
    nameEditor.setInputRestrictions (24, nameCharacters);
    nameEditor.setIndents (4, 4);
    // Added hidden; bindControls keeps it hidden, and it is shown only while connected.
    addChildComponent (nameEditor);

    const std::pair<xButton*, const char*> buttons[] = { { &manualButton, "Manual IP" }, { &rescanButton, "Rescan" },
                                                         { &connectButton, "Connect" }, { &syncButton, "Synchronize" },
                                                         { &renameButton, "Rename Mixer" } };
    for (auto [button, text] : buttons)
    {
        button->setButtonText (text);
        addAndMakeVisible (*button);
    }
    for (auto* button : { &connectButton, &syncButton, &renameButton })
        button->setEnabled (false);

    styleLabel (thisComputer, "This Computer", uiFont (16.0f, juce::Font::bold));
    styleLabel (addressesCaption, "IP Address(es)", juce::Font (14.0f));
    styleLabel (syncDirection, "Sync Direction", uiFont (16.0f));
    styleLabel (statusLabel, "disconnected", juce::Font (14.0f));
    statusLabel.setJustificationType (juce::Justification::centredRight);
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (accentColour));
    for (auto* label : { &thisComputer, &addressesCaption, &syncDirection, &statusLabel })
        addAndMakeVisible (*label);
    for (auto& label : addressLabels)
    {
        styleLabel (label, "0.0.0.0", juce::Font (14.0f));
        addChildComponent (label);
    }

    // Both share radio group 1, so turning one on turns the other off.
    for (auto* toggle : { &mixerToPc, &pcToMixer })
    {
        toggle->setRadioGroupId (1);
        toggle->setColour (juce::ToggleButton::textColourId, juce::Colour (textColour));
        addAndMakeVisible (*toggle);
    }
    // Set without a notification, so no click handler runs during construction.
    mixerToPc.setToggleState (true, juce::dontSendNotification);
    handleClicks();
    addAndMakeVisible (autoConnect);
    addAndMakeVisible (autoSync);
}

void ConnectPage::createTable()
{
    auto& header = table.getHeader();
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable
                      | juce::TableHeaderComponent::draggable | juce::TableHeaderComponent::appearsOnColumnMenu;
    // Column ids, widths and limits come from the layout's columns table; every column gets the
    // same flags.
    for (const auto& column : columns)
        header.addColumn (column.header, column.id, column.width, column.minimum, column.maximum, flags);
    table.setHeaderHeight (headerHeight);
    table.setOutlineThickness (1);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (tableBackground));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (outlineColour));
    table.setColour (juce::ListBox::textColourId, juce::Colour (textColour));
    header.setColour (juce::TableHeaderComponent::textColourId, juce::Colour (textColour));
    addAndMakeVisible (table);
}

void ConnectPage::bindControls()
{
    bound.bind (autoConnect, pref().autoconnect);
    bound.bind (autoSync, pref().autosync);
    // The name binds to null when the console has no "-prefs" node.
    bound.bind (nameEditor, console->prefs != nullptr ? console->prefs->name : nullptr);
    nameEditor.setVisible (false); // shown while connected
}

juce::Button& ConnectPage::getButton (const juce::String& text)
{
    // Found by the button's text: "Rescan" returns rescanButton, "PC -> Mixer" returns pcToMixer.
    for (auto* button : std::initializer_list<juce::Button*> { &manualButton, &rescanButton, &connectButton, &syncButton,
                                                              &renameButton, &mixerToPc, &pcToMixer, &autoSync,
                                                              &autoConnect })
        if (button->getButtonText() == text)
            return *button;
    // Unknown text asserts in debug builds and falls back to manualButton, so a reference is still
    // returned.
    jassertfalse;
    return manualButton;
}

void ConnectPage::resized()
{
    placeControls();
    // The interface list is read again on every resize, so a changed network shows at the next
    // layout.
    showLocalAddresses();
}

void ConnectPage::placeControls()
{
    // Each control takes the bounds of the layout row with its id; the page's own size is fixed in
    // the constructor.
    placeParts (rows, { { "manualAddress", &manualAddress }, { "manualButton", &manualButton }, { "rescanButton", &rescanButton },
                        { "deviceTable", &table }, { "renameButton", &renameButton }, { "nameEditor", &nameEditor },
                        { "connectButton", &connectButton }, { "autoConnect", &autoConnect }, { "autoSync", &autoSync },
                        { "statusLabel", &statusLabel }, { "syncDirection", &syncDirection }, { "mixerToPc", &mixerToPc },
                        { "pcToMixer", &pcToMixer }, { "syncButton", &syncButton }, { "thisComputer", &thisComputer },
                        { "addressesCaption", &addressesCaption } });
}

void ConnectPage::showLocalAddresses()
{
    const auto interfaces = platform::localInterfaces();
    // Example: three interfaces and four labels show labels 0 to 2 and hide label 3; interfaces
    // beyond the label count are not shown.
    for (int k = 0; k < addressLabelCount; ++k)
    {
        auto& label = addressLabels[(size_t) k];
        const bool shown = k < (int) interfaces.size();
        if (shown)
            label.setText (interfaces[(size_t) k].address.toString(), juce::dontSendNotification);
        // Each label is placed at the k-th "address" slot, whether or not it is shown.
        placeParts (rows, { { "address", &label, k } });
        label.setVisible (shown);
    }
}

juce::Image ConnectPage::pictureFor (const juce::String& model)
{
    // An unknown model gives an empty image; a known one loads consolePicturePrefix followed by
    // its name in lower case.
    const int number = findConsoleModel (model.toRawUTF8());
    if (number < 0)
        return {};
    const juce::String name (ImageNames::consolePicturePrefix + juce::String (ConsoleModelNames[number]).toLowerCase());
    if (auto fresh = getBuiltinImage (name.toRawUTF8()); fresh.isValid())
        picture = fresh;
    return picture; // a model without a picture of its own shows the last one loaded
}

void ConnectPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour)); // the setup window's own background, whoever shows the page
    g.setColour (juce::Colour (panelColour));
    g.fillRect (5, 5, 310, getHeight() - 10);
    g.setColour (juce::Colour (pictureBoxColour));
    g.fillRoundedRectangle (findRow (rows, "pictureBox").bounds.toFloat(), 6.0f);

    g.setColour (juce::Colour (textColour));
    g.setFont (uiFont (14.0f));
    const auto left = juce::Justification::centredLeft;
    for (const char* id : { "selectCaption", "statusCaption" })
    {
        const auto& caption = findRow (rows, id);
        g.drawText (caption.text, caption.bounds, left);
    }
    // With no row selected, the firmware value is shown as blank spaces.
    g.drawText ("Current FW Version: " + (selectedRow >= 0 ? selectedFirmware : juce::String ("      ")), findRow (rows, "firmware").bounds, left);
    g.drawText ("Version " + juce::String (programVersion), findRow (rows, "version").bounds, left);

    // The picture needs the model, because net() reaches into the trees, and a non-zero network
    // status. It is drawn at half size: a 400 by 300 image covers 200 by 150.
    if (hasModel() && net().status->getValue() != 0)
        if (auto image = pictureFor (selectedModel); image.isValid())
            g.drawImage (image, pictureX, pictureY, image.getWidth() / 2, image.getHeight() / 2, 0, 0, image.getWidth(),
                         image.getHeight());
}

int ConnectPage::getNumRows()
{
    return devices.size();
}

void ConnectPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // Only the page's own selectedRow is highlighted; the table's selected flag is ignored.
    if (row != selectedRow)
        return;
    g.fillAll (juce::Colour (selectedRowColour));
    g.setColour (juce::Colour (accentColour));
    // Accent lines just inside the top and bottom edges mark the selected row.
    g.drawLine (0.0f, 1.0f, (float) width, 1.0f);
    g.drawLine (0.0f, (float) height - 1.0f, (float) width, (float) height - 1.0f);
}

void ConnectPage::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    g.setColour (juce::Colour (row == selectedRow ? accentColour : textColour));
    g.setFont (cellFont);
    // Table column ids start at 1 and device attributes at 0, so column 1 shows attribute 0.
    g.drawText (devices.attribute (row, column - 1), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (cellLineColour));
    // Lines on the right and bottom edges give every cell a grid.
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
}

void ConnectPage::sortOrderChanged (int column, bool)
{
    // Column 0 means no sort column; for any other column the content is only redrawn, never
    // reordered.
    if (column != 0)
        table.updateContent(); // the rows keep the order the consoles answered in
}

int ConnectPage::getColumnAutoSizeWidth (int column)
{
    // The width is at least 32 pixels plus 8 of padding: a widest text of 50.3 pixels rounds up to
    // 51 and gives 59. Header text is not measured.
    int widest = 32;
    for (int row = 0; row < devices.size(); ++row)
        widest = juce::jmax (widest, (int) std::ceil (cellFont.getStringWidthFloat (devices.attribute (row, column - 1))));
    return 8 + widest;
}
