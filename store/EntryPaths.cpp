#include "store/EntryPaths.h"

#include "model/core/FormatText.h"

#include <cstring>

namespace
{
// The show manager's save thread builds paths while the message thread may too; a buffer
// per thread keeps the "valid until the next call" rule without one thread overwriting
// the other's path.
thread_local char gScenePath[40];
thread_local char gSnippetPath[40];
thread_local char gLibraryPath[40];

const char* numbered (char* out, size_t capacity, const char* stem, int number)
{
    formatTextN (out, capacity, "%s.%03d", stem, number);
    return out;
}
} // namespace

const char* sceneFilePath (int index)
{
    if (index < 0 || index >= ShowSceneCount)
        return "";
    return numbered (gScenePath, sizeof (gScenePath), "Zenta-Edit/Xshow/scene", index);
}

const char* snippetFilePath (int index)
{
    if (index < 0 || index >= ShowSnippetCount)
        return "";
    return numbered (gSnippetPath, sizeof (gSnippetPath), "Zenta-Edit/Xshow/snippet", index);
}

const char* libraryFileName (int kind, int index)
{
    static const char* const stems[] = { "Zenta-Edit/Xlib/libchan", "Zenta-Edit/Xlib/libfx", "Zenta-Edit/Xlib/librout" };
    if (kind < 0 || kind > 2 || index < 0 || index >= LibrarySlotCount)
        return "";
    return numbered (gLibraryPath, sizeof (gLibraryPath), stems[kind], index + 1);
}
