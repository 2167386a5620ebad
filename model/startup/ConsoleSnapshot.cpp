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

void setUndoPoint (Clocal* local, int value)
{
    if (local != nullptr && local->undopoint != nullptr)
        local->undopoint->setValue (value);
}

/** The whole console tree as text, absolute addresses, hidden subtrees left out. A growing
    dump: a console state with every name at its longest is never cut short. */
void dumpTreeInto (const Croot& console, std::string& text)
{
    text.clear();
    console.dumpText (text, 0);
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

int dumpConsoleTree (const Croot& console)
{
    dumpTreeInto (console, gConsoleTreeDump);
    return (int) gConsoleTreeDump.size();
}

void saveConsoleSnapshot (const Croot& console, Clocal* local)
{
    const auto now = juce::Time::getCurrentTime();
    formatTextN (gStateTime, sizeof (gStateTime), "%02d:%02d:%02d", now.getHours(), now.getMinutes(), now.getSeconds());

    dumpTreeInto (console, gStateBuffer);
    setUndoPoint (local, gStateBuffer.empty() ? 0 : 1);
}

bool restoreConsoleSnapshot (Croot& console, Clocal* local)
{
    if (gStateBuffer.empty())
        return false;

    // Without a change queue a queued job would be dropped unapplied: apply the text now.
    if (getChangeRecordSink() == nullptr)
    {
        console.applyTextBlock (gStateBuffer.data(), (int) gStateBuffer.size(), TextSource::Editor);
        clearConsoleSnapshot (local);
        return true;
    }

    // The job owns its own copy: a new snapshot may be taken while this one is applied.
    const auto length = gStateBuffer.size();
    auto* copy = new char[length];
    std::memcpy (copy, gStateBuffer.data(), length);
    console.queueTextJob (copy, (int) length, true, TextSource::Editor);

    clearConsoleSnapshot (local);
    return true;
}

bool hasConsoleSnapshot() { return ! gStateBuffer.empty(); }

const char* consoleSnapshotTime() { return gStateTime; }

void clearConsoleSnapshot (Clocal* local)
{
    gStateBuffer.clear();
    setUndoPoint (local, 0);
}
