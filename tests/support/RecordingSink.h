// A change-record sink that keeps every record, installed for the lifetime of a test.
#pragma once

#include "model/core/ChangeRecord.h"

#include <mutex>
#include <vector>

struct RecordingSink : ChangeRecordSink
{
    RecordingSink() { setChangeRecordSink (this); }
    ~RecordingSink() override { setChangeRecordSink (nullptr); }

    void push (const ChangeRecord& record, bool) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        records.push_back (record);
    }

    std::mutex mutex;
    std::vector<ChangeRecord> records;
};
