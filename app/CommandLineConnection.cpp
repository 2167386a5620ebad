/*
 * Connects to the console that the stored preferences name. A discovery answer is taken only when
 * an automatic connect was asked for, no console is connected or connecting, the address or name
 * matches and the firmware passes. The chosen address and name are kept, and the later connect
 * answer is accepted only from that same console.
 */
#include "app/CommandLineConnection.h"

#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"

namespace
{
void setText (Cparam* param, const juce::String& text)
{
    setParamText (param, text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
}
} // namespace

bool CommandLineConnection::isCompatibleFirmware (const juce::String& version)
{
    auto at = [&version] (int i) { return i < version.length() ? version[i] : (juce::juce_wchar) 0; };
    // For "4.06" the third character '0' is not above '0', so the fourth decides and '6' >= '5'
    // passes; characters past the end read as 0, so "4" fails.
    return at (0) >= '4' && (at (2) > '0' || at (3) >= '5');
}

bool CommandLineConnection::isTheNamedConsole (const juce::String& ip, const juce::String& name) const
{
    auto* prefs = editorPreferences();
    if (prefs == nullptr)
        return false;
    const juce::String storedIp (prefs->ipaddr->textValue()), storedName (prefs->ipname->textValue());
    // An empty stored value never matches, so after -i (which clears the name) only the address
    // counts, and after -n only the name.
    return (storedIp.isNotEmpty() && ip == storedIp) || (storedName.isNotEmpty() && name == storedName);
}

void CommandLineConnection::handleXinfoReply (const char* ip, const char* name, const char* model, const char* version)
{
    auto* network = localNetwork();
    // The second pass sets autoconnsync to 1, 2 or 3, so any of its connect, sync or scene options
    // arms this; at 0 discovery answers are ignored.
    const bool askedFor = gLocalRoot != nullptr && gLocalRoot->autoconnsync->getValue() > 0;
    if (network == nullptr || ! askedFor || isConsoleConnected() || network->status->getValue() >= 2
        || network->connect->getValue() >= 1 || ! isTheNamedConsole (ip, name))
        return;

    if (! isCompatibleFirmware (version))
        return;

    selectedIp = ip;
    selectedName = name;
    setConsoleAddress (ip);
    setText (network->console, model);
    setText (network->version, version);
    network->connect->setValue (1);
    sendAddressOnly ("/status");
}

void CommandLineConnection::handleConnectReply (const char* ip, const char* name)
{
    auto* network = localNetwork();
    if (network == nullptr || selectedIp != ip || selectedName != name)
        return;

    setText (network->console, name);
    setText (network->ipaddr, ip);
    onConsoleConnected();
    if (auto* prefs = editorPreferences())
        setText (prefs->ipname, name);
}
