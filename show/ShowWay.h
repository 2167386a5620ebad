// How a show page acts on its show. The Edit show is the editor's own: its scenes and snippets
// are files of the local store and are recalled from them, its cue list is rearranged in place.
// The Mixer show mirrors the console's: every operation is one of the console's show commands
// or a direct send of the field the user changed, and the console reports its changed show
// back. The scene, snippet and cue pages of both shows act through one of the two.
#pragma once

#include "controls/pages/PageContext.h"
#include "show/CueListOps.h"
#include "show/EntryValues.h"

#include <memory>
#include <span>
#include <string>

class Cparam;
class Cshow;
class Cshowfile;
class Ccueentry;

enum class EntryKind
{
    scene,
    snippet,
};

/** An entry copied on a page: its values and, on the Edit show, its file's bytes as they were
    at the copy, so that a paste never depends on what the file store's buffer holds by then. */
struct CopiedEntry
{
    EntryKind kind = EntryKind::scene;
    int source = -1;
    EntryValues values;
    std::string fileBytes;

    bool isSet() const noexcept { return source >= 0; }
};

/** What a save did. */
enum class SaveResult
{
    saved,
    nothingCaptured, // a snippet whose filter chose nothing
    failed,
};

class ShowWay
{
public:
    ShowWay (const PageContext& context, Cshow& show);
    virtual ~ShowWay() = default;

    /** The Edit show's way (the local files) or the Mixer show's (the console's commands). */
    static std::unique_ptr<ShowWay> make (const PageContext& context, bool mixer);

    virtual bool isMixer() const noexcept = 0;
    Cshow& getShow() const noexcept { return show; }
    Cshowfile& entries() const noexcept;

    /** Scene or snippet `index` of the show; null outside 0..99. */
    Cnode* entry (EntryKind kind, int index) const;
    bool hasData (EntryKind kind, int index) const;
    Cparam* nameOf (EntryKind kind, int index) const;
    Ccueentry* cue (int row) const;
    bool hasNumber (int row) const;

    // Scenes and snippets.

    /** Stores the console's state (a scene) or the parts the snippet filter chooses (a
        snippet) as entry `index`; an entry without data first takes the name (and note) typed
        for it in the local scene state. */
    virtual SaveResult save (EntryKind kind, int index) = 0;
    virtual bool load (EntryKind kind, int index) = 0;
    /** The entry's values (the show-wide copy buffer takes them too, for the exports) and, on
        the Edit show, its file. */
    virtual CopiedEntry copy (EntryKind kind, int index);
    virtual void paste (const CopiedEntry& copied, int index) = 0;
    virtual void remove (EntryKind kind, int index) = 0;
    /** The user renamed entry `index`, gave it a note or changed its safes. */
    virtual void edited (EntryKind kind, int index) = 0;

    // Cues.

    /** The numbers of the used part of the cue list (up to the first cue without one). */
    std::vector<int> cueNumbers() const;
    virtual bool loadCue (int row) = 0;
    /** The user changed a cue's skip, scene or snippet, or the show's name. */
    virtual void fieldEdited (Cparam& field) = 0;
    virtual void cueRenamed (int row) = 0;

    /** A new cue (an empty one; on the Mixer show with `copy` a copy of the cue before it). */
    virtual void addCue (std::span<const int> numbers, const cuelist::AddResult& added, int position, bool copy) = 0;
    virtual void renumberCue (std::span<const int> numbers, int row, int number, const cuelist::RenumberResult& result) = 0;
    /** Edit show only: the plan after its questions were answered. */
    virtual void insertCue (std::span<const int> numbers, const cuelist::InsertPlan& plan) = 0;
    virtual void deleteCue (std::span<const int> numbers, int row) = 0;
    /** The show's cues changed (a console report on the Mixer show). */
    virtual void cuesChanged() {}

protected:
    const PageContext context;
    Cshow& show;
};

/** An empty cue with the number: what a new cue starts as. */
EntryValues emptyCue (int number);
