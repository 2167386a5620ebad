// What the connection page does: the search, the answers, selecting and connecting, the
// buttons and editors, and its reactions to the network node's changes (see ConnectPage.h).
#include "setup/ConnectPage.h"

#include "controls/dialogs/ConnectionBoxes.h"
#include "controls/dialogs/QuestionBoxes.h"
#include "link/ConsoleCommands.h"
#include "link/SendTarget.h"
#include "link/UdpConnection.h"
#include "model/console/Croot.h"
#include "model/core/ParamText.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/startup/ConsoleModels.h"
#include "platform/LocalAddresses.h"
#include "setup/ConsoleFirmware.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace
{
constexpr const char* consoleDefaultAddress = "192.168.1.1";
constexpr int longestConsoleText = 32; // more than any name, model or version a console reports

/** Text from the network as the page shows it: bytes that are not UTF-8 become "?", and
    it is cut to a length the table can show. */
juce::String consoleText (const char* bytes)
{
    if (bytes == nullptr)
        return {};
    const auto length = (int) std::strlen (bytes);
    juce::String text;
    if (juce::CharPointer_UTF8::isValidString (bytes, length))
        text = juce::String::fromUTF8 (bytes, length);
    else
        for (int i = 0; i < length; ++i)
            text << ((unsigned char) bytes[i] < 0x80 ? juce::String::charToString ((juce::juce_wchar) bytes[i]) : "?");
    return text.substring (0, longestConsoleText);
}
} // namespace

void ConnectPage::discoverConsoles()
{
    // The link's receive thread sends the probes, spaced out; nothing waits here.
    juce::StringArray targets { consoleDefaultAddress };
    for (const auto& network : platform::localInterfaces())
        targets.add (network.broadcast.toString());
    targets.add (startTargetAddress);
    sendXinfoProbes (targets);
}

void ConnectPage::handleXinfoReply (const char* ip, const char* name, const char* model, const char* version)
{
    if (! hasModel())
        return;
    const juce::String address (ip != nullptr ? ip : "");
    if (! platform::isDottedIPv4 (address))
        return; // the link checks this too; the address becomes a target and a tag here

    const auto answer = devices.add (address, consoleText (name), consoleText (model), consoleText (version));
    refreshTable();
    if (answer.row < 0 || ! answer.isNew || autoConnecting || isConsoleConnected() || net().status->getValue() >= 2
        || net().connect->getValue() >= 1)
        return;
    if (isStoredConsole (address, devices.attribute (answer.row, "NAME")))
        offerAutomaticConnection (answer.row);
}

bool ConnectPage::isStoredConsole (const juce::String& ip, const juce::String& name) const
{
    // An empty preference names no console (a console may well have an empty name).
    const juce::String storedIp (pref().ipaddr->textCopy()), storedName (pref().ipname->textCopy());
    return (storedIp.isNotEmpty() && ip == storedIp) || (storedName.isNotEmpty() && name == storedName);
}

void ConnectPage::offerAutomaticConnection (int row)
{
    if (! isOn (local->tryreconnect) && ! isOn (local->autoconnsync) && ! isOn (pref().autoconnect))
    {
        // Asked once the console's answer has been handled: while the question is open the
        // search goes on and a connect's answer is taken.
        autoConnecting = true; // one offer at a time
        juce::MessageManager::callAsync ([page = juce::Component::SafePointer<ConnectPage> (this), ip = devices.attribute (row, "IP")] {
            if (page != nullptr)
                page->askToConnect (ip);
        });
        return;
    }

    const juce::ScopedValueSetter<bool> guard (autoConnecting, true);
    connectWithoutAsking (row);
    connectingByItself = true;
    // A box about a lost connection is out of date now; a box about anything else (a file
    // the start kept aside, a question the user is answering) waits for the user's answer.
    closeConnectionBoxes();
}

void ConnectPage::askToConnect (const juce::String& ip)
{
    // Something may have connected since the console answered, or the list been searched anew.
    const auto nothingConnected = [this] {
        return ! isConsoleConnected() && net().status->getValue() < 2 && net().connect->getValue() < 1;
    };
    const int row = devices.findRow (ip);
    if (row < 0 || ! nothingConnected())
    {
        autoConnecting = false;
        return;
    }
    askQuestion (*this, "Connect to " + devices.attribute (row, "MODEL"),
                 "NAME: " + devices.attribute (row, "NAME") + ", IP: " + ip, { "Connect", "Cancel" },
                 [this, ip, nothingConnected] (int answer) {
                     autoConnecting = false;
                     if (answer == 0)
                     {
                         // The offer was to connect while nothing was: a connection made while
                         // it stood open is left alone. The list may have changed meanwhile too.
                         if (const int now = devices.findRow (ip); now >= 0 && nothingConnected())
                             connectWithoutAsking (now);
                         return;
                     }
                     setParamText (pref().ipaddr, {});
                     setParamText (pref().ipname, {});
                 });
}

void ConnectPage::connectWithoutAsking (int row)
{
    disconnectPressed();
    selectDevice (row);
    connectPressed();
}

void ConnectPage::selectDevice (int row)
{
    if (! hasModel())
        return;
    if (row < 0 || row >= devices.size())
        return;
    table.selectRow (row);
    selectedRow = row;
    selectedModel = devices.attribute (row, "MODEL");
    selectedIp = devices.attribute (row, "IP");
    selectedName = devices.attribute (row, "NAME");
    selectedFirmware = devices.attribute (row, "FW");
    setConsoleAddress (selectedIp.toRawUTF8());
    if (console->prefs != nullptr)
        setParamText (console->prefs->name, selectedName);
    net().console->repostValue();
    refreshTable();
}

void ConnectPage::connectPressed()
{
    if (! hasModel())
        return;
    const int status = net().status->getValue();
    connectingByItself = false;
    if (status == 1 || status == 3) // after a connection error the request is simply made again
    {
        setParamText (net().console, selectedModel);
        setParamText (net().version, selectedFirmware);
        // The console node's record may be read only after the console's name replaced the
        // model in it: the model is taken here as well.
        actions.setConsoleModel (findConsoleModel (selectedModel.toRawUTF8()));
        net().connect->setValue (1);
        if (status == 3)
            net().status->setValue (1);
        connectButton.setToggleState (true, juce::dontSendNotification);
        startTimer (connectAnswerWaitMs (std::getenv (connectWaitVariable)));
    }
    else
    {
        stopTimer();
        actions.disconnectConsole();
        connectButton.setToggleState (false, juce::dontSendNotification);
    }
    sendAddressOnly ("/status");
    local->tryreconnect->setValue (0);
}

int ConnectPage::connectAnswerWaitMs (const char* setting)
{
    if (setting == nullptr)
        return connectAnswerTimeoutMs;
    // The whole text a number (no blank, no sign but a minus the range refuses), one that
    // fits an int.
    const std::string_view text (setting);
    int ms = 0;
    const auto [end, error] = std::from_chars (text.data(), text.data() + text.size(), ms);
    if (error != std::errc() || end != text.data() + text.size())
        return connectAnswerTimeoutMs;
    return ms >= 1 && ms <= maximumConnectWaitMs ? ms : connectAnswerTimeoutMs;
}

void ConnectPage::disconnectPressed()
{
    if (! isConsoleConnected())
        return;
    dropConnection();
}

void ConnectPage::dropConnection()
{
    stopTimer();
    actions.disconnectConsole();
    connectButton.setToggleState (false, juce::dontSendNotification);
    refreshTable();
}

void ConnectPage::timerCallback()
{
    if (! hasModel())
        return;
    // The wait is counted off the message thread: held up on a loaded machine, this thread may
    // come here before it reads an answer that arrived in time. That answer ends the wait when
    // it is read; one that turns out not to be the console's leaves it to end on the next look.
    if (actions.connectAnswerOnItsWay())
    {
        startTimer (answerOnItsWayLookMs);
        return;
    }
    // Nothing answered the connect request: the console is gone or was never there.
    stopTimer();
    if (isConsoleConnected() || net().connect->getValue() == 0)
        return;
    net().connect->setValue (0);
    connectButton.setToggleState (false, juce::dontSendNotification);
    // A console the page connects to by itself (Auto Connect, the command line's, one lost and
    // to be connected again) is looked for again: the next answer it gives connects it. A
    // connect the user asked for ends here, for the user to see.
    if (std::exchange (connectingByItself, false))
        searchAgain();
    else
        net().status->setValue (3);
}

void ConnectPage::searchAgain()
{
    // Searched here, not once the status record reaches the page: a console's answer handled
    // before that record marks the status found (1) again, and the page would then read no
    // search to start while the console it lists already is never offered again.
    net().status->setValue (0);
    statusChanged();
}

void ConnectPage::handleStatusReply (const char* ip, const char* name)
{
    if (! hasModel())
        return;
    const juce::String address (ip != nullptr ? ip : ""), consoleName (consoleText (name));
    if (address != selectedIp || consoleName != selectedName)
        return;
    stopTimer(); // the console answered; whatever follows is not a silent address

    if (! isCompatibleFirmware (selectedFirmware))
    {
        // Told once the answer has been handled, as every box an answer leads to.
        juce::MessageManager::callAsync ([page = juce::Component::SafePointer<ConnectPage> (this)] {
            if (page != nullptr)
                showWarningBox ("Incompatible Mixer Firmware!", "Please update to latest version");
        });
        return;
    }
    acceptConsole (address, consoleName);
}

void ConnectPage::acceptConsole (const juce::String& ip, const juce::String& name)
{
    connectingByItself = false;
    setParamText (net().console, name);
    setParamText (net().ipaddr, ip); // the one address of the connected console (see LocalSetupNodes.h)
    actions.consoleConnected();
    setParamText (pref().ipname, name);
}

void ConnectPage::rescan()
{
    resized();
    if (isConsoleConnected())
        dropConnection();
    devices.clear();
    selectedRow = -1;
    table.deselectAllRows();
    refreshTable();
    connectButton.setEnabled (false);
    renameButton.setEnabled (false);
    nameEditor.setVisible (false);
    discoverConsoles();
}

void ConnectPage::renameMixer()
{
    if (! hasModel())
        return;
    nameEditor.commitText();
    auto* name = console->prefs != nullptr ? console->prefs->name : nullptr;
    if (name == nullptr)
        return;
    actions.sendNodeNow (*name);
    if (devices.rename (juce::String (pref().ipaddr->textCopy()), juce::String (name->textCopy())))
        refreshTable();
}

void ConnectPage::refreshTable()
{
    table.updateContent();
    table.repaint();
}

void ConnectPage::repostStatus()
{
    net().status->repostValue();
}

void ConnectPage::useTypedAddress()
{
    const auto typed = manualAddress.getText().trim();
    if (! platform::isDottedIPv4 (typed))
    {
        // Never looked up as a host name, never a target: the text turns red until edited.
        manualAddress.applyColourToAllText (juce::Colour (connectPageLayout::refusedTextColour));
        return;
    }
    setConsoleAddress (typed.toRawUTF8());
}

void ConnectPage::textEditorTextChanged (juce::TextEditor& editor)
{
    if (&editor == &manualAddress)
        manualAddress.applyColourToAllText (juce::Colour (connectPageLayout::textColour));
}

void ConnectPage::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    if (&editor != &manualAddress)
        return;
    useTypedAddress();
    manualAddress.selectAll();
}

void ConnectPage::textEditorFocusLost (juce::TextEditor& editor)
{
    if (&editor == &manualAddress)
        manualAddress.setCaretPosition (0);
}

void ConnectPage::handleClicks()
{
    // The page exists before the model: a click does nothing until the trees are there.
    const auto onClick = [this] (juce::Button& button, std::function<void()> action) {
        button.onClick = [this, action = std::move (action)] {
            if (hasModel())
                action();
        };
    };
    onClick (rescanButton, [this] { rescan(); });
    onClick (connectButton, [this] { isConsoleConnected() ? disconnectPressed() : connectPressed(); });
    onClick (syncButton, [this] {
        if (net().status->getValue() == 2)
        {
            net().sync->setValue (0);
            startTransfer();
        }
    });
    onClick (mixerToPc, [this] {
        if (mixerToPc.getToggleState())
            pref().syncdir->setValue (0);
    });
    onClick (pcToMixer, [this] {
        if (pcToMixer.getToggleState())
            pref().syncdir->setValue (1);
    });
    onClick (manualButton, [this] { useTypedAddress(); });
    onClick (renameButton, [this] { renameMixer(); });
}

void ConnectPage::cellClicked (int row, int, const juce::MouseEvent& event)
{
    if (! hasModel())
        return;
    if (event.mouseWasDraggedSinceMouseDown())
        return;
    if (row == selectedRow && row >= 0)
    {
        table.selectRow (row);
        return;
    }
    if (isConsoleConnected())
        return askBeforeSwitching (row);
    table.selectRow (row);
    selectDevice (row);
    repostStatus();
}

void ConnectPage::askBeforeSwitching (int row)
{
    const auto ip = devices.attribute (row, "IP");
    askQuestion (*this, "Select new device", "Disconnect active device?", { "Disconnect", "Cancel" }, [this, ip] (int answer) {
        if (answer == 0)
        {
            disconnectPressed();
            selectDevice (devices.findRow (ip));
        }
        else if (selectedRow >= 0)
        {
            table.selectRow (selectedRow);
            return;
        }
        repostStatus();
    });
}

void ConnectPage::cellDoubleClicked (int row, int, const juce::MouseEvent& event)
{
    if (! hasModel())
        return;
    if (event.mouseWasDraggedSinceMouseDown())
        return;
    if (isConsoleConnected())
        dropConnection();
    selectDevice (row);
    connectPressed();
    repostStatus();
}

bool ConnectPage::watchedNodes (std::vector<const void*>& nodes) const
{
    if (! hasModel())
        return true;
    bound.collectParams (nodes);
    nodes.insert (nodes.end(), { net().status, net().sync, net().console, pref().syncdir });
    return true;
}

void ConnectPage::update (const ChangeRecord& record)
{
    if (record.kind != ChangeLocal || ! hasModel())
        return;
    bound.refresh (record);
    if (record.pointer == net().status)
        statusChanged();
    else if (record.pointer == net().sync)
        syncChanged();
    else if (record.pointer == net().console)
        consoleChanged();
    else if (record.pointer == pref().syncdir)
        syncDirectionChanged();
}

void ConnectPage::statusChanged()
{
    const int status = net().status->getValue();
    if (status == 0)
    {
        setParamText (net().version, "-");
        setParamText (net().console, "-");
        rescan();
        connectButton.setEnabled (false);
    }
    else
    {
        refreshTable();
        connectButton.setEnabled (selectedRow >= 0);
    }
    const bool connected = status == 2;
    syncButton.setEnabled (connected);
    renameButton.setEnabled (connected);
    nameEditor.setVisible (connected);
    rescanButton.setEnabled (status < 2);
    connectButton.setToggleState (connected, juce::dontSendNotification);
    net().sync->repostValue();
    showStatus (status);
    repaint();
}

void ConnectPage::showStatus (int status)
{
    juce::String text;
    switch (status)
    {
        case 0: text = "searching devices"; break;
        case 1: text = "disconnected"; break;
        case 2: text = "connected [" + juce::String (net().ipaddr->textCopy()) + "]"; break;
        default: text = "connection error"; break;
    }
    statusLabel.setText (text, juce::dontSendNotification);
}

void ConnectPage::syncChanged()
{
    syncButton.setToggleState (net().sync->getValue() > 0, juce::dontSendNotification);
}

void ConnectPage::consoleChanged()
{
    const auto text = net().console->textCopy();
    actions.setConsoleModel (text.size() < 2 ? 1 : findConsoleModel (text.c_str()));
    repaint();
}

void ConnectPage::syncDirectionChanged()
{
    auto& toggle = pref().syncdir->getValue() == 0 ? mixerToPc : pcToMixer;
    toggle.setToggleState (true, juce::dontSendNotification);
}
