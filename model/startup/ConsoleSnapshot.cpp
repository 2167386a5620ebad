#include "model/startup/ConsoleSnapshot.h"

#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/FatalError.h"
#include "model/core/FormatText.h"

#include <juce_core/juce_core.h>

#include <cstring>

std::string gStateBuffer;
int32_t gStateLength = 0;
char gStateTime[9] = "00:00:00";

namespace
{
bool stateBufferAllocated = false;

void setUndoPoint (int value)
{
    if (gLocalRoot != nullptr && gLocalRoot->undopoint != nullptr)
        gLocalRoot->undopoint->setValue (value);
}
} // namespace

void allocStateBuffer()
{
    if (stateBufferAllocated)
        fatalProgrammingError ("state buffer allocated twice");
    stateBufferAllocated = true;

    gStateBuffer.clear();
    gStateBuffer.reserve ((size_t) stateBufferSize);
    std::memcpy (gStateTime, "00:00:00", sizeof (gStateTime));
    gStateLength = 0;
}

void releaseStateBuffer()
{
    std::string().swap (gStateBuffer);
    gStateLength = 0;
    std::memcpy (gStateTime, "00:00:00", sizeof (gStateTime));
    stateBufferAllocated = false;
}

int dumpConsoleTree()
{
    gStateBuffer.clear();
    if (gConsoleRoot == nullptr)
        return 0;

    // A growing dump: a console state with every name at its longest is never cut short.
    gConsoleRoot->dumpText (gStateBuffer, 0);
    return (int) gStateBuffer.size();
}

void saveConsoleSnapshot()
{
    const auto now = juce::Time::getCurrentTime();
    formatTextN (gStateTime, sizeof (gStateTime), "%02d:%02d:%02d", now.getHours(), now.getMinutes(), now.getSeconds());

    gStateLength = dumpConsoleTree();
    setUndoPoint (gStateLength != 0 ? 1 : 0);
}

bool restoreConsoleSnapshot()
{
    if (gStateLength == 0 || gConsoleRoot == nullptr)
        return false;

    // Without a change queue a queued job would be dropped unapplied: apply the text now.
    if (getChangeRecordSink() == nullptr)
    {
        gConsoleRoot->applyTextBlock (gStateBuffer.data(), gStateLength, TextSource::Editor);
        clearConsoleSnapshot();
        return true;
    }

    // The job owns its own copy: a new snapshot may be taken while this one is applied.
    const auto length = (size_t) gStateLength;
    auto* copy = new char[length];
    std::memcpy (copy, gStateBuffer.data(), length);
    gConsoleRoot->queueTextJob (copy, (int) length, true, TextSource::Editor);

    clearConsoleSnapshot();
    return true;
}

bool hasConsoleSnapshot() { return gStateLength != 0; }

const char* consoleSnapshotTime() { return gStateTime; }

void clearConsoleSnapshot()
{
    gStateLength = 0;
    setUndoPoint (0);
}
