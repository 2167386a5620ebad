// The file store's operations on entries and nodes: scene and snippet files at a place the
// user chose, and node texts written as files.
#include "store/Cfilestore.h"

#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "model/local/Clocal.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/core/NodeText.h"
#include "model/show/ShowEntries.h"

#include <string>

namespace
{
// Returns the node only when it is a parameter other than the entry itself; otherwise it returns
// null.
Cparam* entryParam (Cnode& entry, const char* name)
{
    auto* node = entry.findPath (name);
    return node != nullptr && node != &entry && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

void setEntryText (Cnode& entry, const char* name, const juce::String& text)
{
    // A missing parameter reaches setParamText as null.
    setParamText (entryParam (entry, name), text);
}

void setEntryValue (Cnode& entry, const char* name, int value)
{
    // A missing parameter is skipped silently.
    if (auto* p = entryParam (entry, name))
        p->setValue (value);
}
} // namespace

bool Cfilestore::writeSceneFileAs (bool setEntry, const juce::File& file, const juce::String& name, Cnode& sceneCopy)
{
    // Without setEntry the copy's current header values are written unchanged.
    if (setEntry)
    {
        setEntryText (sceneCopy, "name", name);
        setEntryText (sceneCopy, "notes", {});
        setEntryValue (sceneCopy, "hasdata", 1);
        setEntryValue (sceneCopy, "safes", 0);
    }
    return writeEntryFileAs (file, sceneCopy);
}

bool Cfilestore::writeSnippetFileAs (const juce::File& file, const juce::String& name, Cnode& snippetCopy)
{
    setEntryText (snippetCopy, "name", name);
    setEntryValue (snippetCopy, "hasdata", 1);
    return writeEntryFileAs (file, snippetCopy);
}

int Cfilestore::dumpNode (const Cnode& node, int position, int cut)
{
    // Clamping keeps the start inside the buffer. On failure the length falls back to `position`,
    // and the null written there cuts off any partial dump.
    position = juce::jlimit (0, FileStoreBufferSize, position);
    const int end = node.dumpText (buffer.get(), position, cut, FileStoreBufferSize);
    setLength (end == dumpTextFailed ? position : end);
    buffer[length] = 0;
    return end;
}

bool Cfilestore::writeNodeFile (const juce::File& file, const Cnode& node, int cut)
{
    std::string text;
    // Dumps into its own string, so the buffer and its length are left untouched; writeFile then
    // allows only 1..99999 bytes.
    node.dumpText (text, cut);
    return writeFile (file, text.data(), (int) text.size());
}

bool Cfilestore::writeNodeFile (const juce::String& path, const Cnode& node, int cut, bool absolute)
{
    if (absolute)
        return juce::File::isAbsolutePath (path) && writeNodeFile (juce::File (path), node, cut);
    // A path that cannot be resolved gives a default File, and the write returns false.
    return writeNodeFile (resolve (path), node, cut);
}
