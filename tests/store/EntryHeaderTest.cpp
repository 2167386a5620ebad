// The 128-byte header lines of scene, snippet and library slot files, written and read back.
#include "store/Cfilestore.h"
#include "store/EntryHeader.h"
#include "tests/store/StoreFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Pads the values with spaces to one byte short of the header size and ends with a line feed,
// giving the exact EntryHeaderSize-byte line; values longer than that would be cut by resize.
std::string padded (const std::string& values)
{
    std::string line = values;
    line.resize (EntryHeaderSize - 1, ' ');
    return line + "\n";
}

// Copies a NUL-terminated body past the header area and sets the length to match; strlen means the
// body cannot contain a zero byte.
void putBody (Cfilestore& store, const char* body)
{
    std::memcpy (store.getBuffer() + EntryHeaderSize, body, std::strlen (body));
    store.setLength (EntryHeaderSize + (int) std::strlen (body));
}
} // namespace

TEST (EntryHeader, OneLetterSceneGivesTheExactHeader)
{
    TempAppData app;
    Cfilestore store (app.folder);
    auto scene = makeSceneEntry();
    static_cast<Cparam*> (scene->findPath ("name"))->parseText ("A", 1);
    static_cast<Cparam*> (scene->findPath ("hasdata"))->setValue (1);

    putBody (store, "/ch/01/mix ON +0.0\n");
    ASSERT_TRUE (store.writeSceneFile (7, *scene));

    const auto text = app.read ("Zenta-Edit/Xshow/scene.007");
    // 19 is the length of "/ch/01/mix ON +0.0\n", so the file is the header plus the body and
    // nothing more.
    ASSERT_EQ (text.size(), (size_t) EntryHeaderSize + 19);
    // Scene layout: marker, quoted name, quoted notes, safes as nine binary digits after '%', then
    // hasdata.
    EXPECT_EQ (text.substr (0, EntryHeaderSize), padded ("#4.0# \"A\" \"\" %000000000 1"));
    EXPECT_EQ (text.substr (EntryHeaderSize), "/ch/01/mix ON +0.0\n");

    auto back = makeSceneEntry();
    auto old = makeOldSceneEntry();
    // readSceneHeader takes an old-format entry as well; for a version-4 header only the new entry
    // is checked.
    ASSERT_TRUE (store.readSceneHeader (7, *back, *old));
    EXPECT_EQ (paramText (*back, "name"), "A");
    EXPECT_EQ (paramText (*back, "notes"), "");
    EXPECT_EQ (paramValue (*back, "safes"), 0);
    EXPECT_EQ (paramValue (*back, "hasdata"), 1);
}

TEST (EntryHeader, HeadersCarryEveryKindOfValue)
{
    // The header written for this slot starts with 42 and, after the name, 1, which the library
    // reads back as pos and type.
    auto slot = makeSlotRecord (42, 1);
    static_cast<Cparam*> (slot->findPath ("name"))->parseText ("Vocal Plate", 11);
    static_cast<Cparam*> (slot->findPath ("flags"))->setValue (4);
    static_cast<Cparam*> (slot->findPath ("hasdata"))->setValue (1);

    auto scene = makeSceneEntry();
    static_cast<Cparam*> (scene->findPath ("name"))->parseText ("Sixteen chars ok", 16);
    static_cast<Cparam*> (scene->findPath ("notes"))->parseText ("thirty-two characters of notes!!", 32);
    // 511 is written as nine 1 bits; the slot's flags of 4 as sixteen binary digits with only the
    // third-lowest bit set.
    static_cast<Cparam*> (scene->findPath ("safes"))->setValue (511);
    static_cast<Cparam*> (scene->findPath ("hasdata"))->setValue (1);

    struct Case { Cnode* entry; const char* values; };
    const Case cases[] = {
        { slot.get(), "#4.0# 42 \"Vocal Plate\" 1 %0000000000000100 1" },
        { scene.get(), "#4.0# \"Sixteen chars ok\" \"thirty-two characters of notes!!\" %111111111 1" },
    };
    for (const auto& c : cases)
    {
        // Exactly EntryHeaderSize bytes with no terminator, so it is compared by length.
        char header[EntryHeaderSize];
        ASSERT_TRUE (makeEntryHeader (*c.entry, header));
        EXPECT_EQ (std::string (header, EntryHeaderSize), padded (c.values));
    }
}

TEST (EntryHeader, WriteNeedsABody)
{
    TempAppData app;
    Cfilestore store (app.folder);
    auto scene = makeSceneEntry();
    store.setLength (0);
    // With a zero-length buffer the write is refused and no scene file is created.
    EXPECT_FALSE (store.writeSceneFile (3, *scene));
    EXPECT_FALSE (app.file ("Zenta-Edit/Xshow/scene.003").exists());
}

TEST (EntryHeader, LibraryHeadersAsFilesHaveThem)
{
    TempAppData app;
    Cfilestore store (app.folder);
    // A valid header padded with spaces to 300 characters and no line feed, longer than a header
    // line.
    std::string longLine = "#4.0# 9 \"Long\" 0 %0000000000000011 1";
    longLine.resize (300, ' ');

    struct Case
    {
        const char* what;
        std::string text;
        bool accepted;
        int pos;
        const char* name;
        int type;
        int flags;
    };
    // A version-2 factory header ends in CRLF and gives flags as a plain 5; %0011111000111100 is
    // 0x3e3c; partial headers are accepted with the values read so far; a value that fails to
    // parse ("x" for type) stops reading, leaving type and flags at 0; version-1 markers are
    // accepted even as "#1."; anything not starting with '#' is refused.
    const Case cases[] = {
        { "factory header", "#2.0# 78 \"Hall\" 1 5 1\r\ntype CNSP\r\n", true, 78, "Hall", 1, 5 },
        { "editor header", padded ("#4.0# 3 \"Kick\" 0 %0011111000111100 1") + "/config\n", true, 3, "Kick", 0, 0x3e3c },
        { "longer than 128, no line feed", longLine, true, 9, "Long", 0, 3 },
        { "short, unterminated quote", "#4.0# 5 \"Na", true, 5, "Na", 0, 0 },
        { "marker only", "#", true, 1, "", 0, 0 },
        { "too few values", "#4.0# 12", true, 12, "", 0, 0 },
        { "refused value stops", "#4.0# 6 \"Six\" x 7 1", true, 6, "Six", 0, 0 },
        { "old header", "#1.0# 4 \"Old\" 0 %0 1\n", true, 4, "Old", 0, 0 },
        { "old header, short marker", "#1. 4 \"Old\" 0 %0 1\n", true, 4, "Old", 0, 0 },
        { "leading blank", " #4.0# 3 \"Kick\" 0 %0 1\n", false, 1, "", 0, 0 },
        { "empty file", "", false, 1, "", 0, 0 },
        { "binary", std::string ("\0\1\2#", 4), false, 1, "", 0, 0 },
    };
    for (const auto& c : cases)
    {
        // Every case rewrites the one file that readLibraryHeader (0, 0, ...) reads.
        app.write ("Zenta-Edit/Xlib/libchan.001", c.text);
        // A fresh slot for each case keeps values from leaking between cases; its pos 1 and type 0
        // are what refused cases expect to remain.
        auto slot = makeSlotRecord (1, 0);
        EXPECT_EQ (store.readLibraryHeader (0, 0, *slot), c.accepted) << c.what;
        EXPECT_EQ (paramValue (*slot, "pos"), c.pos) << c.what;
        EXPECT_EQ (paramText (*slot, "name"), c.name) << c.what;
        EXPECT_EQ (paramValue (*slot, "type"), c.type) << c.what;
        EXPECT_EQ (paramValue (*slot, "flags"), c.flags) << c.what;
    }

    // A directory in the file's place is refused, as is slot index 1, which has no file.
    app.file ("Zenta-Edit/Xlib/libchan.001").deleteFile();
    app.file ("Zenta-Edit/Xlib/libchan.001").createDirectory();
    auto slot = makeSlotRecord (1, 0);
    EXPECT_FALSE (store.readLibraryHeader (0, 0, *slot));
    EXPECT_FALSE (store.readLibraryHeader (0, 1, *slot)); // missing
}

TEST (EntryHeader, OldHeaders)
{
    TempAppData app;
    Cfilestore store (app.folder);

    // An old scene fills the older entry and hands name, notes and safes on.
    app.write ("Zenta-Edit/Xshow/scene.002", "#1.0# \"Old name\" 0 \"old note\" %000000101 0 1 0 0 1\n/ch/01\n");
    // Old scene header: safes %000000101 is 5.
    auto scene = makeSceneEntry();
    auto old = makeOldSceneEntry();
    // Values of an old header go to the old entry, and name, notes and safes are copied to the new
    // one, whose hasdata reads 0 here.
    ASSERT_TRUE (store.readSceneHeader (2, *scene, *old));
    EXPECT_EQ (paramText (*old, "name"), "Old name");
    EXPECT_EQ (paramValue (*old, "skip"), 0);
    EXPECT_EQ (paramValue (*old, "safes"), 5);
    EXPECT_EQ (paramValue (*scene, "hasdata"), 0);
    EXPECT_EQ (paramText (*scene, "name"), paramText (*old, "name"));
    EXPECT_EQ (paramText (*scene, "notes"), paramText (*old, "notes"));
    EXPECT_EQ (paramValue (*scene, "safes"), paramValue (*old, "safes"));

    // An old snippet is refused and leaves the entry alone.
    app.write ("Zenta-Edit/Xshow/snippet.002", "#1. \"Old\" 1 2 3 4 1\n");
    auto snippet = makeSnippetEntry();
    // The name is set first to show that a refused header leaves the entry unchanged.
    static_cast<Cparam*> (snippet->findPath ("name"))->parseText ("Mine", 4);
    EXPECT_FALSE (store.readSnippetHeader (2, *snippet));
    EXPECT_EQ (paramText (*snippet, "name"), "Mine");

    // Version-4 snippet header: name, eventtyp, channels (a negative value is kept), two further
    // values, then hasdata.
    app.write ("Zenta-Edit/Xshow/snippet.003", padded ("#4.0# \"Bit\" 7 -1 2 3 1"));
    ASSERT_TRUE (store.readSnippetHeader (3, *snippet));
    EXPECT_EQ (paramText (*snippet, "name"), "Bit");
    EXPECT_EQ (paramValue (*snippet, "eventtyp"), 7);
    EXPECT_EQ (paramValue (*snippet, "channels"), -1);
    EXPECT_EQ (paramValue (*snippet, "hasdata"), 1);
}
