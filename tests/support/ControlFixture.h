// A fixture for control tests: JUCE's GUI side started, the program's look and feel installed
// as the default, a small strip-like tree of parameters (a switch, a three-step choice, an
// eight-step choice) whose edits are recorded as change records, and the "record comes back"
// step of the real program: deliver() hands the recorded records to a page's update.
#pragma once

#include "controls/look/DefaultLookAndFeel.h"
#include "model/core/Cnode.h"
#include "model/core/Cparam.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ControlFixture : public ::testing::Test
{
protected:
    static constexpr int stripKind = 1;

    ControlFixture()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        strip.add (onSwitch);
        strip.add (mode);
        strip.add (choice);
    }

    ~ControlFixture() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    /** Records posted since the last call, taken out of the recorder. */
    std::vector<ChangeRecord> takeRecords()
    {
        std::lock_guard<std::mutex> lock (recorder.mutex);
        return std::exchange (recorder.records, {});
    }

    /** Hands every waiting record to `update`, as the main content component's fan-out does. */
    template <typename Update>
    int deliver (Update&& update)
    {
        auto records = takeRecords();
        for (const auto& r : records)
            update (r);
        return (int) records.size();
    }

    /** A change from the console arrives at the pages as a local record. */
    static ChangeRecord asShown (ChangeRecord r)
    {
        if (r.kind == ChangeIncoming)
            r.kind = ChangeLocal;
        return r;
    }

    TestDisplay display;
    juce::ScopedJuceInitialiser_GUI juce;
    DefaultLookAndFeel lookAndFeel;
    RecordingSink recorder;
    Cnode strip { "ch", stripKind, 0 };
    Cparam* onSwitch = new Cparam ("on", 0, 0, 1);
    Cparam* mode = new Cparam ("mode", 1, 0, 2);
    Cparam* choice = new Cparam ("choice", 2, 0, 7);
};
