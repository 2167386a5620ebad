// The change queue's services in the program: the link object's connected flag and the
// one send path, and the mixer rules after every delivered record.
#pragma once

#include "link/seams/QueueServices.h"

class LinkQueueServices : public QueueServices
{
public:
    bool isConnected() override;
    void send (const void* data, int size) override;
    void changeHook (const ChangeRecord& record) override;
};
