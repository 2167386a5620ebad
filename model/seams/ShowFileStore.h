// What the show operations need of the local file store: deleting an entry's file,
// writing the show file and testing a scene file's header. The file store installs
// itself here; until then nothing is deleted or written and every answer is "no".
#pragma once

#include "platform/InstalledSeam.h"

class ShowFileStore
{
public:
    virtual ~ShowFileStore() = default;

    /** Deletes Zenta-Edit/Xshow/scene.NNN; true when a file was removed. */
    virtual bool deleteSceneFile (int) { return false; }
    /** Deletes Zenta-Edit/Xshow/snippet.NNN. */
    virtual bool deleteSnippetFile (int) { return false; }
    /** Writes the Edit show as the show file; false when nothing could be written. */
    virtual bool writeShowFile() { return false; }
    /** The local scene file of that index has a readable header. */
    virtual bool sceneHeaderReadable (int) { return false; }
};

/** Where the file store installs itself; the store that does nothing until then. */
extern InstalledSeam<ShowFileStore> showFileStoreSeam;

/** The installed store, or the one that does nothing. Never null. */
inline ShowFileStore& getShowFileStore() { return showFileStoreSeam.get(); }
