// The local file store: every scene, snippet, library slot and show file of the editor
// lives below "Zenta-Edit/" in the user's application-data folder and is read and written
// through this one object and its 100000-byte transfer buffer.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace platform
{
class AtomicFileBatch;
}

class Clocal;
class Cnode;
class Croot;

/** Length of an entry file's header line: values, blanks, a line feed at byte 127. */
constexpr int EntryHeaderSize = 128;
/** The transfer buffer, the largest file read into it and the limit of every dump. */
constexpr int FileStoreBufferSize = 100000;

class Cfilestore
{
public:
    /** A store in the user's application-data folder; when that folder cannot be
        determined the store has no base and reads and writes nothing relative. */
    Cfilestore();

    /** A store whose base is `applicationDataFolder`, the folder that holds "Zenta-Edit".
        A default File (or a relative or root path) gives a store without a base. */
    explicit Cfilestore (const juce::File& applicationDataFolder);
    ~Cfilestore();
    Cfilestore (Cfilestore&&) noexcept;
    Cfilestore& operator= (Cfilestore&&) noexcept;

    bool hasBaseFolder() const noexcept { return baseFolder != juce::File(); }
    const juce::File& getBaseFolder() const noexcept { return baseFolder; }

    /** The file a relative path names below the base; a default File when the store has
        no base, the path is empty, or it would lead out of the base folder. */
    juce::File resolve (const juce::String& relativePath) const;

    char* getBuffer() noexcept { return buffer.get(); }
    const char* getBuffer() const noexcept { return buffer.get(); }
    int getLength() const noexcept { return length; }
    void setLength (int newLength) noexcept;

    // Writing. Every write goes to a temporary file in the target's folder that is then
    // renamed over the target, so a failed write leaves the old file as it was; the user is
    // told of it, naming the file and the cause (FileNotices::fileNotSaved).

    /** Writes `count` bytes (1..99999) to baseFolder + path, or to `path` itself when
        `absolute`; creates missing parent folders. False when nothing could be written:
        no base, an empty path, a path that names a folder, a bad length, a failed write. */
    bool writeFile (const juce::String& path, const char* data, int count, bool absolute);
    bool writeFile (const juce::File& file, const char* data, int count);

    /** As writeFile (path below the base), but into `batch`: the file takes its place when
        the batch is committed, together with the others. */
    bool addFileToBatch (platform::AtomicFileBatch& batch, const juce::String& path, const char* data, int count);

    /** Writes the first `count` bytes of the buffer to `file`. */
    bool writeBufferTo (const juce::File& file, int count);

    // Reading.

    /** Reads at most `size` bytes of baseFolder + path; 0 when it is missing or a folder. */
    int readFileInto (const char* path, char* into, int size) const;
    static int readFileInto (const juce::File& file, char* into, int size);

    /** Read a scene or snippet file whole (at most 100000 bytes) into the buffer;
        true when at least one byte was read. The header is not looked at. */
    bool loadSceneFile (int index);
    bool loadSnippetFile (int index);

    // Other operations.

    /** Copies a file (each path below the base unless its flag says absolute) and stamps
        the copy with the current time. A missing or empty source (or one larger than the
        buffer) gives the warning "file has no valid data!" and false. */
    bool copyFile (const juce::String& from, const juce::String& to, bool fromAbsolute, bool toAbsolute);

    /** Deletes baseFolder + path; true when no such file is left. A folder is never deleted,
        nor a file held back at the start; a file that stays for another cause (locked, on a
        read-only disk) is told as a save that failed. */
    bool deleteFile (const char* path);
    bool deleteSceneFile (int index);
    bool deleteSnippetFile (int index);

    /** Creates "Zenta-Edit/Xlib" when it is not a folder; true when it had to be created
        (even if creating it failed: the writes that follow then report the failure). */
    bool ensureLibraryFolder();
    bool libraryFolderExists() const;

    // Entry headers (the first 128 bytes of scene, snippet and library slot files).

    /** Library slot `index` of `kind` into `slot` (a slot record: pos, name, type, flags,
        hasdata). False when the file is missing, a folder, empty or not begun by '#'. */
    bool readLibraryHeader (int kind, int index, Cnode& slot) const;

    /** Scene `index` into `scene`; an older "#1." file fills `oldScene` and then copies its
        name, notes and safes into `scene` (hasdata is left alone). */
    bool readSceneHeader (int index, Cnode& scene, Cnode& oldScene) const;
    /** The same, an older file read through the store's own older scene entry. */
    bool readSceneHeader (int index, Cnode& scene);

    /** Snippet `index` into `snippet`; an older "#1." snippet file is refused. */
    bool readSnippetHeader (int index, Cnode& snippet) const;

    /** Put the entry's header into bytes 0..127 of the buffer (the caller has put the body
        from byte 128 and set the length) and write `length` bytes to the entry's file. */
    bool writeSceneFile (int index, const Cnode& scene);
    bool writeSnippetFile (int index, const Cnode& snippet);
    bool writeEntryFileAs (const juce::File& file, const Cnode& entry);

    /** A scene or snippet file at a place the user chose, its header from a copy buffer:
        the scene form first gives the buffer `name`, an empty note, hasdata 1 and safes 0
        when `setEntry`; the snippet form always sets name and hasdata. */
    bool writeSceneFileAs (bool setEntry, const juce::File& file, const juce::String& name, Cnode& sceneCopy);
    bool writeSnippetFileAs (const juce::File& file, const juce::String& name, Cnode& snippetCopy);

    /** Dumps `node` into the buffer at `position` (limit 100000) and sets the length to the
        end; a dump that does not fit whole leaves the length at `position` and gives -1. */
    int dumpNode (const Cnode& node, int position, int cut);

    /** The node's text (cut as given) as a whole file, below the base or absolute. */
    bool writeNodeFile (const juce::File& file, const Cnode& node, int cut);
    bool writeNodeFile (const juce::String& path, const Cnode& node, int cut, bool absolute);

    // Recalls of the Edit show's files onto a console tree (Recall.h): false, changing
    // nothing, when a file cannot be read whole.

    /** Scene `scene`: an undo snapshot (which marks `local`'s undo point), then the text
        through the safes of the Mixer show's scene of that index (scene 0 and below: the
        whole text). */
    bool recallScene (Croot& console, Clocal* local, int scene);
    /** Snippet `snippet`, whole and without a snapshot; an older "#1." snippet is refused. */
    bool recallSnippet (Croot& console, int snippet);
    /** The scene (as recallScene) followed by the snippet. */
    bool recallCue (Croot& console, Clocal* local, int scene, int snippet);

private:
    bool writeResolved (const juce::File& target, const char* data, int count, int limit);
    bool writeEntryFile (const juce::File& target, const Cnode& entry);
    int loadWhole (const char* path);

    std::unique_ptr<char[]> buffer;
    juce::File baseFolder;
    int length = 0;
    // An older scene header's values on their way into an entry, emptied from the pristine
    // one for each read. They live with the store: the change records their parameters post
    // may still wait in the change queue after the read.
    std::unique_ptr<Cnode> oldScene, pristineOldScene;
};

/** The program's one store (in the user's application-data folder), made on first use.
    The show manager and the model's start-up share it. */
Cfilestore& theFileStore();
