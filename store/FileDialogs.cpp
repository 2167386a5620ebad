/*
 * Implements the steps around the file choosers. Each dialog starts in dialogFolder, asks
 * fileDialogSteps, sets the chosen file's extension and checks that the file exists. It then moves
 * the remembered folder through setDialogFolder so that the next dialog opens there. Every dialog
 * shares that folder, which is held in one function-local optional; resetDialogFolder empties it.
 */
#include "store/FileDialogs.h"

#include "store/Cfilestore.h"
#include "store/EntryPaths.h"
#include "store/FileDialogSteps.h"

#include <cstring>
#include <optional>

juce::String gLastFilePath;

namespace
{
/** The folder of the last path chosen; none until a dialog chose one. */
std::optional<juce::File>& lastFolder()
{
    static std::optional<juce::File> folder;
    return folder;
}

juce::File placeFolder (const Cfilestore& store, DialogPlace place)
{
    // Without a base folder the home folder is used. With one, a missing Xshow or Xlib falls back
    // to its parent folder, and to home only when that is missing too.
    if (store.hasBaseFolder())
    {
        const auto folder = store.resolve (place == DialogPlace::shows ? ShowFolderName : LibraryFolderName);
        if (folder.isDirectory())
            return folder;
        if (folder.getParentDirectory().isDirectory())
            return folder.getParentDirectory(); // the program's own folder
    }
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

juce::File withExtension (const juce::File& file, const juce::String& extension)
{
    return extension.isEmpty() ? file : file.withFileExtension (extension);
}

bool refusedInFileName (unsigned char c)
{
    return c < 0x20 || c == 0x7f || std::strchr ("*<>?/:\"", c) != nullptr;
}
} // namespace

juce::File dialogFolder (const Cfilestore& store, DialogPlace place)
{
    // A remembered folder that has since been deleted or moved is passed over, so a dialog never
    // starts in a missing place.
    if (const auto& last = lastFolder(); last && last->isDirectory())
        return *last;
    return placeFolder (store, place);
}

void setDialogFolder (const juce::File& folder)
{
    // A default File, as from a cancelled chooser, leaves the remembered folder as it is.
    if (folder != juce::File())
        lastFolder() = folder;
}

void resetDialogFolder() { lastFolder().reset(); }

juce::File saveDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern,
                       const juce::String& extension, const juce::String& defaultName, FolderAfterSave folderAfter)
{
    // E.g. default name "a:b" with extension "bnk" starts the chooser at <folder>/a_b.bnk.
    const auto initial = dialogFolder (store, place).getChildFile (sanitizeFileName (defaultName) + "." + extension);
    const auto chosen = fileDialogSteps().chooseFileToSave (title, initial, pattern);
    if (chosen == juce::File())
        return {};

    const auto path = withExtension (chosen, extension);
    // With whenTheFileExisted, saving to a new file leaves the next dialog where it was, and only
    // overwriting an existing file moves it.
    if (folderAfter == FolderAfterSave::always || path.existsAsFile())
        setDialogFolder (path.getParentDirectory());
    return path;
}

juce::File openDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern,
                       const juce::String& extension, const juce::String& errorTitle)
{
    const auto chosen = fileDialogSteps().chooseFilesToOpen (title, dialogFolder (store, place), pattern, false);
    if (chosen.isEmpty())
        return {};

    const auto path = withExtension (chosen.getFirst(), extension);
    // The extension just set can name a different file (choosing "x.txt" for "bnk" checks
    // "x.bnk"), which then gets the warning; a folder gets nothing.
    if (path == juce::File() || ! path.exists())
    {
        fileDialogSteps().showWarning (errorTitle, NotAValidFileMessage);
        return {};
    }
    if (path.isDirectory())
        return {};
    setDialogFolder (path.getParentDirectory());
    return path;
}

juce::Array<juce::File> multiOpenDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern)
{
    const auto chosen = fileDialogSteps().chooseFilesToOpen (title, dialogFolder (store, place), pattern, true);
    if (chosen.isEmpty())
        return {};
    // Only a missing first file is warned about; the loop below stops silently at a later missing
    // one and keeps the files before it.
    if (! chosen.getFirst().existsAsFile())
    {
        fileDialogSteps().showWarning ("Failed to open file...", NotAValidFileMessage);
        return {};
    }

    juce::Array<juce::File> files;
    for (const auto& file : chosen)
    {
        if (! file.existsAsFile())
            break;
        files.add (file);
    }
    return files;
}

juce::File folderDialog (const Cfilestore& store, DialogPlace place, const juce::String& title)
{
    const auto folder = fileDialogSteps().chooseFolder (title, dialogFolder (store, place));
    if (folder == juce::File() || ! folder.isDirectory())
        return {};
    // Of the dialogs here, only this one sets gLastFilePath.
    gLastFilePath = folder.getFullPathName();
    setDialogFolder (folder);
    return folder;
}

void sanitizeFileName (char* text)
{
    if (text == nullptr)
        return;
    for (char* p = text; *p != 0; ++p)
    {
        // Bytes from 0x80 up are never changed, so UTF-8 sequences stay whole. After a ".." pair
        // is replaced, the scan resumes at its second byte, which is now '_', so "..." becomes
        // "__.".
        if (refusedInFileName ((unsigned char) *p))
            *p = '_';
        else if (p[0] == '.' && p[1] == '.')
            p[0] = p[1] = '_';
    }
}

juce::String sanitizeFileName (const juce::String& name)
{
    // The copy includes the terminator and gives the char overload a writable buffer; the String
    // passed in is not changed.
    juce::MemoryBlock bytes (name.toRawUTF8(), name.getNumBytesAsUTF8() + 1);
    auto* text = static_cast<char*> (bytes.getData());
    sanitizeFileName (text);
    return juce::String::fromUTF8 (text);
}
