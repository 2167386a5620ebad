// MIDI ports for tests: a list of device names that "exist", every message sent kept as
// bytes, and bytes fed in as the input device would deliver them.
#pragma once

#include "link/midi/MidiPorts.h"

#include <mutex>
#include <vector>

struct RecordingMidiPorts : MidiPorts
{
    using Bytes = std::vector<int>;

    juce::StringArray devices { "Surface" };
    juce::StringArray busy; // devices there are that refuse to open (another program holds them)
    juce::String output;
    juce::String input;
    juce::MidiInputCallback* callback = nullptr;

    juce::StringArray inputNames() const override { return devices; }
    juce::StringArray outputNames() const override { return devices; }

    bool openOutput (const juce::String& name) override
    {
        if (! devices.contains (name) || busy.contains (name))
            return false;
        output = name;
        return true;
    }
    bool isOutputOpen() const override { return output.isNotEmpty(); }
    void send (const juce::MidiMessage& message) override
    {
        if (output.isEmpty())
            return;
        const std::lock_guard<std::mutex> lock (mutex);
        sent.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
    }

    bool openInput (const juce::String& name, juce::MidiInputCallback& cb) override
    {
        closeInput();
        if (! devices.contains (name) || busy.contains (name))
            return false;
        input = name;
        callback = &cb;
        ++inputOpens;
        return true;
    }
    bool isInputOpen() const override { return callback != nullptr; }
    void closeInput() override
    {
        input.clear();
        callback = nullptr;
    }

    /** Delivers raw bytes as one message of the input device (nothing while it is closed). */
    void feed (const Bytes& bytes)
    {
        if (callback == nullptr || bytes.empty())
            return;
        std::vector<juce::uint8> raw (bytes.begin(), bytes.end());
        callback->handleIncomingMidiMessage (nullptr, juce::MidiMessage (raw.data(), (int) raw.size()));
    }

    std::vector<Bytes> takeSent()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        std::vector<std::vector<juce::uint8>> all;
        all.swap (sent);
        std::vector<Bytes> out;
        for (const auto& m : all)
            out.emplace_back (m.begin(), m.end());
        return out;
    }

    std::mutex mutex;
    std::vector<std::vector<juce::uint8>> sent;
    int inputOpens = 0;
};
