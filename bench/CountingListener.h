// A listener on the message thread that counts the change records delivered to it.
#pragma once

#include "link/seams/ChangeRecordListener.h"

struct CountingListener : juce::MessageListener
{
    void handleMessage (const juce::Message& message) override
    {
        ChangeRecord r;
        if (ChangeRecordPoster::readRecord (message, r))
            ++received;
    }
    int received = 0;
};
