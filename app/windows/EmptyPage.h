// What a tool window shows while its page module or section is not built yet: an empty page
// of the page's size in the modules' frame. Section pages keep their own size, as sections
// do, and hold the section's place in the fan-out while their window is open; showing
// nothing, they watch no parameter.
#pragma once

#include "app/RecordFanOut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EmptyPage : public juce::Component,
                  public RecordConsumer
{
public:
    EmptyPage (int width, int height, bool keepsOwnSize);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void update (const ChangeRecord&) override {}
    bool watchedNodes (std::vector<const void*>&) const override { return true; }

private:
    const int pageWidth, pageHeight;
    const bool keepsOwnSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyPage)
};
