// The console's status ("hidden/states") as a fake console streams it: the fields a test set,
// each in its place of the blob (the rest zero, the texts empty), sent once at once and then
// streamed at the subscription's rate, as the console keeps reporting its state. Built on it:
// the console's analyser reporting the source it was told, and its solo switches.
#pragma once

#include "link/SubscriptionTables.h"
#include "tests/fakeconsole/FakeConsole.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct ConsoleStatus
{
    std::map<juce::String, int> numbers;
    std::map<juce::String, juce::String> texts;

    /** Whether a node's value comes in the status blob. */
    static bool isField (const char* nodePath)
    {
        for (const auto& field : gStatusFields)
            if (juce::String (field.nodePath) == nodePath)
                return true;
        return false;
    }

    /** Streams the fields from now on, and sends them once at once. */
    bool send (FakeConsole& console) const
    {
        std::vector<juce::uint32> words ((size_t) statusBlobDataBytes / 4, 0);
        int offset = 0;
        for (const auto& field : gStatusFields)
        {
            if (const auto it = numbers.find (field.nodePath); field.bytes == 4 && it != numbers.end())
                words[(size_t) offset / 4] = (juce::uint32) it->second;
            if (const auto it = texts.find (field.nodePath); field.bytes > 4 && it != texts.end())
            {
                // The words go out little-endian, so the text's bytes lie in them in order.
                char text[64] {};
                std::strncpy (text, it->second.toRawUTF8(), (size_t) field.bytes - 1);
                for (int w = 0; w < field.bytes / 4; ++w)
                    words[(size_t) offset / 4 + (size_t) w] = juce::ByteOrder::littleEndianInt (text + 4 * w);
            }
            offset += field.bytes;
        }
        console.setStreamedWords ("hidden/states", words);
        std::vector<juce::uint32> blob { (juce::uint32) words.size() };
        blob.insert (blob.end(), words.begin(), words.end());
        for (auto& w : blob)
            w = juce::ByteOrder::swapIfBigEndian (w);
        return console.sendBlob ("hidden/states", blob.data(), (int) (blob.size() * 4));
    }
};

/** The console's analyser as its status reports it: on the source it moves to by itself
    (moveTo), and from then on on the source each "/-action/setrtasrc" names, as the console
    reports what it was told. The console's request hook shares the state, so the hook may
    still run on the console's thread after this object went. */
class ReportedAnalyser
{
public:
    explicit ReportedAnalyser (FakeConsole& console) : state (std::make_shared<State> (console))
    {
        console.setRequestHook ([s = state] (const OscMessageView& m) {
            if (juce::String (m.getAddress()) == "/-action/setrtasrc" && m.getNumArguments() == 1 && m[0].type == 'i')
                s->report (m[0].intValue);
            return true;
        });
    }

    /** The console analyses `source` (0..195) from now on. */
    void moveTo (int source) { state->report (source); }

private:
    struct State
    {
        explicit State (FakeConsole& c) : console (c) {}
        void report (int source)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            status.numbers["/-stat/rtasource"] = source;
            status.send (console);
        }
        FakeConsole& console;
        std::mutex mutex;
        ConsoleStatus status;
    };
    std::shared_ptr<State> state;
};

/** The console's solo switches as it streams them from now on: the first strip's solo on or off
    (they reach the program once it subscribed the status, at the switches' rate). */
inline void streamSolo (FakeConsole& console, bool on)
{
    std::vector<juce::uint32> switches ((size_t) soloSwitchCount, 0);
    switches[0] = on ? 1 : 0;
    console.setStreamedWords ("hidden/solo", switches);
}
