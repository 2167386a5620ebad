#include "store/BootFile.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/core/NodeText.h"
#include "model/settings/Cprefs.h"
#include "model/show/ShowEntries.h"
#include "store/Cfilestore.h"
#include "store/FileDialogs.h"
#include "store/PresetWarning.h"

namespace
{
/** The header written into boot files: an entry of its own, so the copy buffer the user's
    copy and paste rely on is never overwritten. It lives as long as the program, so the change
    records its values post never name a node that is gone. */
Csceneentry& bootHeader()
{
    static Csceneentry header (0, bootStateName, "");
    return header;
}
} // namespace

bool writeCustomBootFile (Cfilestore& store, const Croot& root, const juce::String& notes, bool noPopUp)
{
    if (root.prefs == nullptr)
        return false;
    const auto file = saveDialog (store, DialogPlace::shows, "Save as scene file...", "*.scn", "scn",
                                  noPopUp ? "CustomBootState_NoPopUp" : bootStateName, FolderAfterSave::always);
    if (file == juce::File())
        return false;
    gLastFilePath = file.getFullPathName();

    // The tree's dump leaves out every "-" container, so the preferences go first.
    const int afterPrefs = store.dumpNode (*root.prefs, EntryHeaderSize, 1);
    if (afterPrefs == dumpTextFailed || store.dumpNode (root, afterPrefs, 0) == dumpTextFailed)
    {
        presetWarning ("Console state does not fit a scene file!");
        return false;
    }

    auto& header = bootHeader();
    const juce::String name (bootStateName);
    header.name->parseText (name.toRawUTF8(), name.getNumBytesAsUTF8());
    header.notes->parseText (notes.toRawUTF8(), notes.getNumBytesAsUTF8());
    header.hasdata->setValue (1);
    header.safes->setValue (0);
    if (! store.writeEntryFileAs (file, header))
    {
        warnFileError();
        return false;
    }
    return true;
}
