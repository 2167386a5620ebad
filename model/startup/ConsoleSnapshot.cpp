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
std::string gConsoleTreeDump;
char gStateTime[9] = "00:00:00";

namespace
{
bool stateBufferAllocated = false;

void setUndoPoint (int value)
{
    if (gLocalRoot != nullptr && gLocalRoot->undopoint != nullptr)
        gLocalRoot->undopoint->setValue (value);
}

/** The whole console tree as text, absolute addresses, hidden subtrees left out. A growing
    dump: a console state with every name at its longest is never cut short. */
void dumpTreeInto (std::string& text)
{
    text.clear();
    if (gConsoleRoot != nullptr)
        gConsoleRoot->dumpText (text, 0);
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
}

void releaseStateBuffer()
{
    std::string().swap (gStateBuffer);
    std::string().swap (gConsoleTreeDump);
    std::memcpy (gStateTime, "00:00:00", sizeof (gStateTime));
    stateBufferAllocated = false;
}

int dumpConsoleTree()
{
    dumpTreeInto (gConsoleTreeDump);
    return (int) gConsoleTreeDump.size();
}

void saveConsoleSnapshot()
{
    const auto now = juce::Time::getCurrentTime();
    formatTextN (gStateTime, sizeof (gStateTime), "%02d:%02d:%02d", now.getHours(), now.getMinutes(), now.getSeconds());

    dumpTreeInto (gStateBuffer);
    setUndoPoint (gStateBuffer.empty() ? 0 : 1);
}

bool restoreConsoleSnapshot()
{
    if (gStateBuffer.empty() || gConsoleRoot == nullptr)
        return false;

    // Without a change queue a queued job would be dropped unapplied: apply the text now.
    if (getChangeRecordSink() == nullptr)
    {
        gConsoleRoot->applyTextBlock (gStateBuffer.data(), (int) gStateBuffer.size(), TextSource::Editor);
        clearConsoleSnapshot();
        return true;
    }

    // The job owns its own copy: a new snapshot may be taken while this one is applied.
    const auto length = gStateBuffer.size();
    auto* copy = new char[length];
    std::memcpy (copy, gStateBuffer.data(), length);
    gConsoleRoot->queueTextJob (copy, (int) length, true, TextSource::Editor);

    clearConsoleSnapshot();
    return true;
}

bool hasConsoleSnapshot() { return ! gStateBuffer.empty(); }

const char* consoleSnapshotTime() { return gStateTime; }

void clearConsoleSnapshot()
{
    gStateBuffer.clear();
    setUndoPoint (0);
}
