// The recorder window's module, made each time the window opens: the "USB Recorder" tab always,
// and the "Live SD-Recorder" tab when the console reports a recording card at that moment, so a
// card put in or taken out while the window is closed shows at the next opening. The first tab
// shown is the one the recorder preference names; the arrow keys, alone or with Shift as in
// every module, step through the tabs from the moment the window opens.
#pragma once

#include "controls/pages/TabbedModule.h"

#include <memory>

class KvliveControl;
class RecordControl;

class RecorderModule : public TabbedModule
{
public:
    explicit RecorderModule (const PageContext& context);
    ~RecorderModule() override;

    RecordControl& getUsbPage() const;
    /** Null without a recording card. */
    KvliveControl* getCardPage() const;

    /** Left and right (without modifiers) step through the tabs, never past the ends. */
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void showPreferredTab();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecorderModule)
};

std::unique_ptr<Page> makeRecorderModule (const PageContext& context);
