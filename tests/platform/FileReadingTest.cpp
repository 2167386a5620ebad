// The one reader of files from outside: a regular file (or a link to one) is read whole up to
// the caller's limit; a pipe, a device or a socket is refused at once, without waiting for a
// writer nor reading a device that never ends; a file over the limit is refused unread.
#include "platform/FileReading.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PipeWatchdog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace
{
struct ReadFolder : ::testing::Test
{
    juce::TemporaryFile scratch;
    juce::File folder;

    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    // Links leading nowhere, pipes and sockets included.
    void TearDown() override { std::filesystem::remove_all (folder.getFullPathName().toStdString()); }

    // scratch is declared before folder, so it is built first and getFile() can give folder its
    // path here, before SetUp creates the directory there.
    ReadFolder() : folder (scratch.getFile()) {}
};

TEST_F (ReadFolder, OnlyARegularFileWithinTheLimitIsRead)
{
    const auto text = folder.getChildFile ("text");
    ASSERT_TRUE (text.replaceWithData ("-guiprefs 1 2 3\n", 16));
    // Each row gives a maker that puts one kind of thing at a fresh path, the size limit passed to
    // the reader, the answer expected and the bytes it should leave. The limit-length rows pin the
    // boundary: 16 bytes fit a limit of 16, but not one of 15.
    const struct
    {
        const char* name;
        std::function<bool (const juce::File&)> make;
        juce::int64 limit;
        platform::FileRead answer;
        std::string bytes;
    } cases[] = {
        { "a file", [&] (const juce::File& f) { return text.copyFileTo (f); }, 100, platform::FileRead::read, "-guiprefs 1 2 3\n" },
        { "a file of the limit's length", [&] (const juce::File& f) { return text.copyFileTo (f); }, 16, platform::FileRead::read, "-guiprefs 1 2 3\n" },
        { "an empty file", [] (const juce::File& f) { return f.create().wasOk(); }, 100, platform::FileRead::read, "" },
        { "a link to a file", [&] (const juce::File& f) { return makeLink (f, text.getFullPathName()); }, 100, platform::FileRead::read, "-guiprefs 1 2 3\n" },
        { "a file over the limit", [&] (const juce::File& f) { return text.copyFileTo (f); }, 15, platform::FileRead::tooLarge, "" },
        { "nothing", [] (const juce::File&) { return true; }, 100, platform::FileRead::missing, "" },
        { "a link leading nowhere", [] (const juce::File& f) { return makeLink (f, "/nonexistent/zenta"); }, 100, platform::FileRead::missing, "" },
        { "a folder", [] (const juce::File& f) { return f.createDirectory().wasOk(); }, 100, platform::FileRead::folder, "" },
        { "a link to the zero device", [] (const juce::File& f) { return makeLink (f, "/dev/zero"); }, 1 << 20, platform::FileRead::notAFile, "" },
        { "a link to the null device", [] (const juce::File& f) { return makeLink (f, "/dev/null"); }, 100, platform::FileRead::notAFile, "" },
        { "a named pipe", [] (const juce::File& f) { return ::mkfifo (f.getFullPathName().toRawUTF8(), 0600) == 0; }, 100, platform::FileRead::notAFile, "" },
        { "a socket", makeSocket, 100, platform::FileRead::notAFile, "" },
        { "a link to itself", [] (const juce::File& f) { return makeLink (f, f.getFileName()); }, 100, platform::FileRead::linkLoop, "" },
    };

    // Each case gets its own name (case1, case2, …), so a thing one maker leaves cannot stand in
    // the way of the next.
    int n = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = folder.getChildFile ("case" + juce::String (++n));
        ASSERT_TRUE (c.make (file));
        // The watchdog is checked at the end of the loop: it must never have had to unblock a read
        // left waiting on a pipe.
        const PipeWatchdog watchdog (file);

        // The buffer starts non-empty, so the check proves every answer, each refusal included,
        // replaces it: a refusal must leave it empty.
        std::string bytes = "left over";
        EXPECT_EQ (platform::readRegularFile (file, c.limit, bytes), c.answer);
        EXPECT_EQ (bytes, c.bytes);

        // The start of a file is read whatever its length.
        const bool regular = c.answer == platform::FileRead::read || c.answer == platform::FileRead::tooLarge;
        // A file over the limit is still regular, so its start is read in full: with the limit of
        // 15, the 16-byte file gives the four bytes "-gui".
        const std::string whole = c.answer == platform::FileRead::tooLarge ? "-guiprefs 1 2 3\n" : c.bytes;
        char head[4] {};
        // count starts at 99 and the head buffer holds 4 bytes, so a refusal must set count to 0
        // for the string built from head to match the empty expected start.
        size_t count = 99;
        EXPECT_EQ (platform::readRegularFileStart (file, head, sizeof (head), count), regular ? platform::FileRead::read : c.answer);
        EXPECT_EQ (std::string (head, count), whole.substr (0, 4));
        // whatIsAt classifies without reading, so a file over the limit counts as read, like the
        // start read above.
        EXPECT_EQ (platform::whatIsAt (file), regular ? platform::FileRead::read : c.answer);

        EXPECT_FALSE (watchdog.hadToUnblock()) << "the read waited on the pipe";
    }
}

} // namespace
