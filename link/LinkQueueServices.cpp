// The change queue's services in the program, on the link object and its send path.
#include "link/LinkQueueServices.h"

#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/rules/MixerRules.h"

bool LinkQueueServices::isConnected()
{
    return gOscCom != nullptr && gOscCom->connected.load() != 0;
}

void LinkQueueServices::send (const void* data, int size)
{
    sendIfConnected (data, size);
}

void LinkQueueServices::changeHook (const ChangeRecord& record)
{
    ::changeHook (record);
}
