// The content of an effect window: the slot's compact info box at the left, its editor in the
// middle (when its type has one) and its full info box at the right. It shows them without
// owning them: the slot's page owns all three, and a new content is made at each opening.
#pragma once

#include "controls/pages/ControlRow.h"
#include "controls/pages/ShowingWatcher.h"
#include "link/OscSub.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <span>

class CEffectComponent : public juce::Component
{
public:
    static constexpr int contentWidth = 854, contentHeight = 242;

    /** `editor` may be null (a type without an editor). */
    CEffectComponent (int fxSlot, juce::Component* editor, juce::Component& leftBox, juce::Component& rightBox);
    /** Lets go of the editor and the boxes without deleting them. */
    ~CEffectComponent() override;

    /** Where the boxes and the editor sit; the full box's row is placed from the right edge. */
    static std::span<const ControlRow> rows();

    int getSlot() const noexcept { return slot; }
    juce::Component* getEditor() const noexcept { return editor; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    const int slot;
    juce::Component* editor;
    juce::Component& left;
    juce::Component& right;
    // The Tap LEDs flash on the 50 ms tick, which only runs while someone asks for it: the
    // window's compact box needs it also while the channel section shows another tab, and
    // nobody while the window is closed or minimised.
    std::optional<TickDemand> ticks;
    ShowingWatcher screen { *this, [this] (bool showing) { followShowing (showing); } };

    void followShowing (bool showing);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CEffectComponent)
};
