// A channel name renamed by the console on one thread while another thread reads it: every
// read is one whole name, the old or the new, and ThreadSanitizer sees no race.
#include "model/core/OscValueEncoding.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/OscBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

TEST (StringReads, ANameRenamedByTheConsoleIsReadWhole)
{
    ConsoleFixture console;
    auto* name = console.param ("/ch/01/config/name");
    ASSERT_NE (name, nullptr);

    const std::string names[] = { "Kick", "Snare top 12" };
    const Bytes renames[] = { oscMessage ("/ch/01/config/name", names[0].c_str()),
                              oscMessage ("/ch/01/config/name", names[1].c_str()) };
    applyOscToTree (gConsoleRoot, renames[0].data(), (int) renames[0].size());

    std::atomic<bool> stop { false };
    std::thread consoleSide ([&] {
        for (int i = 0; ! stop.load(); ++i)
        {
            const auto& message = renames[i % 2];
            applyOscToTree (gConsoleRoot, message.data(), (int) message.size());
        }
    });

    const auto isAName = [&] (const std::string& text) { return text == names[0] || text == names[1]; };
    for (int i = 0; i < 20000; ++i)
    {
        EXPECT_PRED1 (isAName, name->textCopy());

        char shown[Cparam::valueTextCapacity];
        name->formatValue (shown);
        EXPECT_PRED1 (isAName, std::string (shown));

        char message[Cparam::oscBufferSize];
        const int size = name->buildOscMessage (message);
        ASSERT_GT (size, 0);
        // "/ch/01/config/name" and its padding take 20 bytes, ",s" and its padding 4, then the text.
        EXPECT_PRED1 (isAName, std::string (message + 24, strnlen (message + 24, (size_t) size - 24)));
    }
    stop = true;
    consoleSide.join();
}
