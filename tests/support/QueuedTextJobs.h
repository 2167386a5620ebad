// Runs the text jobs a recording sink took in the way the queue thread does.
#pragma once

#include "model/core/ChangeRecord.h"
#include "model/core/TextParseJob.h"
#include "tests/support/RecordingSink.h"

#include <cstddef>
#include <mutex>

/** Runs the 'X' records the way the queue thread does, one line per record taken, and returns
    the number of lines applied; records before `next` were taken already. */
inline int runQueuedJobs (RecordingSink& sink, size_t next = 0)
{
    int steps = 0;
    for (;;)
    {
        ChangeRecord record;
        {
            std::lock_guard<std::mutex> lock (sink.mutex);
            if (next >= sink.records.size())
                return steps;
            record = sink.records[next++];
        }
        if (record.kind == ChangeTextJob)
        {
            runTextJob (static_cast<TextParseJob*> (record.pointer));
            ++steps;
        }
    }
}
