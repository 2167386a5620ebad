// Connecting, disconnecting and losing the console: what each does to the link's flags,
// the subscriptions and the model's connection and status nodes.
#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/NodeRequests.h"
#include "model/show/ShowOperations.h"
#include "platform/Clock.h"
#include "platform/ThreadStop.h"

namespace
{
uint32_t stampNow()
{
    const uint32_t t = platform::millisecondCounter();
    return t != 0 ? t : 1;
}

bool preferenceOn (Cparam* Clocalprefs::*member)
{
    auto* prefs = editorPreferences();
    return prefs != nullptr && valueOr (prefs->*member, 0) != 0;
}

void resetStatusNodes()
{
    setParamValue (findModelParam ("/-stat/xcardtype"), 0);
    setParamValue (findModelParam ("/-stat/aes50/state"), 31);
    setParamText (findModelParam ("/-stat/aes50/A"), "", 0);
    setParamText (findModelParam ("/-stat/aes50/B"), "", 0);
    setParamValue (findModelParam ("/-stat/usbmounted"), 0);
    setParamText (findModelParam ("/-stat/tape/path"), "", 0);
    setParamText (findModelParam ("/-stat/tape/title"), "", 0);
    setParamValue (findModelParam ("/-stat/tape/state"), 0);
    setParamValue (findModelParam ("local/rec/usb/dir/dirpos"), 0);
    setParamValue (findModelParam ("local/rec/usb/dir/maxpos"), 0);

    if (gConsoleRoot != nullptr && gConsoleRoot->urec != nullptr)
    {
        auto* urec = gConsoleRoot->urec;
        for (auto* p : { urec->sessionpos, urec->sessionmax, urec->markermax, urec->batterystate, urec->sd1state, urec->sd2state })
            setParamValue (p, 0);
        setParamText (urec->sd1info, "", 0);
        setParamText (urec->sd2info, "", 0);
    }
}

/** Node requests still waiting belong to the connection they were made on: their answers,
    arriving on a later one, would overwrite what was edited in between. */
void forgetNodeRequests()
{
    clearNodeRequests();
    if (gLocalRoot != nullptr && gLocalRoot->nodereqeuest != nullptr)
        setParamText (gLocalRoot->nodereqeuest, "", 0);
}

/** The connection page searches anew now, not once the status record reaches it: a
    console's answer handled before that would set the status back to found (1). */
void searchAgain (OscSub* sub)
{
    if (auto* network = localNetwork())
        network->status->setValue (0);
    if (sub != nullptr)
        sub->getUserInterface().searchAgain();
}

/** The settings that make the connection page connect to the same console again. */
void prepareReconnect (OscSub* sub)
{
    if (auto* network = localNetwork())
        network->sync->setValue (0);
    if (gLocalRoot != nullptr)
        gLocalRoot->tryreconnect->setValue (1);
    searchAgain (sub);
}
} // namespace

void onConsoleConnected()
{
    if (gUdpConnection == nullptr || gOscCom == nullptr)
        return;

    forgetNodeRequests(); // also one a thread made while the last connection ended
    forgetSubscriptions(); // so every bank in use is subscribed with this console
    ++gOscCom->connectionNumber;
    gOscCom->connected = 1;
    // Asked from the first moment of the connection, not from the first keep-alive two seconds
    // on: no change made on the console meanwhile is missed.
    askForConsoleChanges();

    auto* network = localNetwork();
    if (auto* prefs = editorPreferences(); prefs != nullptr && network != nullptr)
        setParamText (prefs->ipaddr, network->ipaddr->textCopy().c_str(), 16);
    if (network != nullptr)
        network->status->setValue (2);

    if (auto* bank = findModelParam ("/-stat/grpfaderbank"))
        bank->postChange (bank);

    subscribeStatus();
    pauseAfterDirectSend (1);
    formatSubscribe (SlotPreferences, gPreferencePaths, preferenceFieldCount, 0, 0, 10);

    auto* sub = gOscSub.load();
    if (sub == nullptr || ! sub->getUserInterface().decideSynchronisation())
    {
        subscribeMainMeters();
        if (preferenceOn (&Clocalprefs::synctime) && gConsoleRoot != nullptr)
            sendConsoleClock (*gConsoleRoot);
    }
}

void disconnectConsole()
{
    unsubscribeAllSlots();

    if (gOscCom != nullptr)
    {
        gOscCom->connected = 0;
        // Nothing waits on for an answer that no console will give: a copy running ends as
        // its Cancel ends it, and the connection page can connect again.
        gOscCom->endExchanges();
    }
    if (auto* sub = gOscSub.load())
        sub->lastReplyTime = 0;
    forgetNodeRequests();

    if (auto* network = localNetwork())
    {
        network->status->setValue (1);
        network->connect->setValue (0);
        network->sync->setValue (0);
    }

    resetStatusNodes();
    if (gConsoleRoot != nullptr)
        resetMixerShow (*gConsoleRoot);
    // Otherwise the meters would stand at the last levels the console sent.
    if (auto* sub = gOscSub.load())
    {
        sub->silenceMeterBanks();
        sub->getUserInterface().connectionEnded();
    }
}

void OscSub::handleLostConnection (uint32_t connection)
{
    // The page may have disconnected, or even connected again, since the loss was found.
    if (! isConsoleConnected() || gOscCom->connectionNumber.load() != connection)
        return;

    disconnectConsole();

    auto* network = localNetwork();
    auto& ui = getUserInterface();
    if (preferenceOn (&Clocalprefs::autoconnect) && network != nullptr && network->status->getValue() >= 1)
    {
        prepareReconnect (this);
        lastReplyTime = stampNow();
        ui.showNotice (juce::translate ("    Lost connection!"), juce::translate ("Auto reconnect is active."));
        return;
    }

    // The box may answer long after this pass; the answer finds the thread anew.
    ui.askOkCancel (juce::translate ("       Lost connection!"), juce::translate ("         Try to reconnect?"),
                    juce::translate ("Try reconnect"), juce::translate ("Cancel"), [] (bool reconnect) {
                        auto* sub = gOscSub.load();
                        auto* net = localNetwork();
                        if (reconnect)
                        {
                            if (net != nullptr && net->status->getValue() >= 1)
                            {
                                prepareReconnect (sub);
                                if (sub != nullptr)
                                    sub->lastReplyTime = stampNow();
                            }
                            return;
                        }

                        if (gOscCom != nullptr && gOscCom->isThreadRunning())
                        {
                            gOscCom->stopThread (platform::threadStopWaitMs);
                            if (sub != nullptr)
                                sub->lastReplyTime = stampNow();
                        }
                        // The user chose not to connect again: the command line's console is no
                        // longer connected to without asking once the search finds it.
                        if (gLocalRoot != nullptr)
                            gLocalRoot->autoconnsync->setValue (0);
                        searchAgain (sub);
                    });
}
