// Connects to the console that the command line named (-i or -n) as soon as it answers the
// search, and accepts its answer to the connect request when its firmware is one the editor
// speaks to. The connection page joins this path once it exists (device list, manual
// connect, the synchronisation question); until then this is how the editor connects.
#pragma once

#include "link/OscSub.h"

#include <juce_core/juce_core.h>

class CommandLineConnection : public SubscriptionReplyHandlers
{
public:
    void handleXinfoReply (const char* ip, const char* name, const char* model, const char* version) override;
    void handleConnectReply (const char* ip, const char* name) override;

    /** The firmware test on a version text: "4.06" and "4.10" pass, "4.00", "3.99",
        "5.00" and "10.0" do not. */
    static bool isCompatibleFirmware (const juce::String& version);

private:
    bool isTheNamedConsole (const juce::String& ip, const juce::String& name) const;

    juce::String selectedIp, selectedName;
};
