/*
 * Reads an outside entry file whole and keeps it only when its header is of a known form; any
 * refusal empties the bytes.
 */
#include "store/EntryFileCheck.h"

#include "store/Cfilestore.h"
#include "store/EntryHeader.h"
#include "store/Recall.h"

bool isImportableEntry (const std::string& bytes, OldEntryForm old)
{
    if (isOldHeader (bytes.data(), (int) bytes.size()))
        return old == OldEntryForm::accepted;

    const bool knownMarker = bytes.rfind ("#4.0#", 0) == 0 || bytes.rfind ("#2.0#", 0) == 0;
    // A header line that is cut short or foreign fails the line-feed test at its last byte.
    return knownMarker && bytes.size() >= (size_t) EntryHeaderSize && bytes[EntryHeaderSize - 1] == '\n';
}

bool readEntryFileForImport (const juce::File& file, std::string& bytes, OldEntryForm old)
{
    if (readWholeFile (file, bytes, FileStoreBufferSize) && isImportableEntry (bytes, old))
        return true;
    bytes.clear();
    return false;
}
