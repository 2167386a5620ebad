// Where the connection page meets the link: the discovery and connect answers the link
// receives go to gConnectPage (the subscription replies to the subscription thread).
#pragma once

#include "link/OscSub.h"
#include "setup/ConnectPage.h"

class ConnectPageReplies : public SubscriptionReplyHandlers
{
public:
    void handleXinfoReply (const char* ip, const char* name, const char* model, const char* version) override
    {
        if (gConnectPage != nullptr)
            gConnectPage->handleXinfoReply (ip, name, model, version);
    }

    void handleConnectReply (const char* ip, const char* name) override
    {
        if (gConnectPage != nullptr)
            gConnectPage->handleStatusReply (ip, name);
    }
};
