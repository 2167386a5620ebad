// The change queue's services in the program: the link object's connected flag and the
// one send path. The mixer rules fill in changeHook by deriving from this class.
#pragma once

#include "link/QueueServices.h"

class LinkQueueServices : public QueueServices
{
public:
    bool isConnected() override;
    void send (const void* data, int size) override;
};
