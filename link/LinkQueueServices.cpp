#include "link/LinkQueueServices.h"

#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/MixerRules.h"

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
