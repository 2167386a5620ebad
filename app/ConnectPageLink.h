// Where the connection page meets the link and the records: the discovery and connect answers
// the link receives go to gConnectPage (the subscription replies to the subscription thread),
// and the page takes its records from the fan-out in the setup module's place until that
// module exists to forward them.
#pragma once

#include "app/RecordFanOut.h"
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

class ConnectPageRecords : public RecordConsumer
{
public:
    explicit ConnectPageRecords (ConnectPage& p) : page (p) {}
    void update (const ChangeRecord& record) override { page.update (record); }

private:
    ConnectPage& page;
};
