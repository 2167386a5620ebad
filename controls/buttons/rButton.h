// A row or column of up to 16 radio toggles bound to one parameter: the toggle whose index is
// the value is lit (a value outside the group lights none); a click sets the value to the
// clicked index and then runs the click callback, if any, with that index. After a click the
// group shows the parameter again, so a click that changed nothing lights nothing new.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

struct RadioGroupSpec
{
    bool vertical = false;
    const char* const* labels = nullptr; // `count` captions
    int count = 1;                       // 1..16
    int spacing = 0;                     // pixels from one toggle to the next
    juce::uint32 textColour = Palette::caption;
};

class rButton : public juce::Component,
                public BoundControl,
                public juce::Button::Listener
{
public:
    static constexpr int maxButtons = 16;

    explicit rButton (RadioGroupSpec group);
    ~rButton() override;

    /** Binds, lights the value's toggle and is shown only when the value lights one. */
    void attachParam (Cparam* p) override;
    void update();
    /** Lights toggle `index` without writing anything. */
    void select (int index);

    void setClickCallback (std::function<void (int)> callback) { clickCallback = std::move (callback); }
    /** The owner decides what a click writes (it may ask first, or write other strips too): a
        click then writes nothing itself but hands the clicked index to the handler. */
    void setChoiceHandler (std::function<void (int)> handler) { choiceHandler = std::move (handler); }
    /** A vertical group starts a new column, `step` pixels further right, at these indexes. */
    void setColumnBreaks (int first, int second, int step);

    void resized() override;
    void buttonClicked (juce::Button*) override;

    int getCount() const noexcept { return count; }
    juce::ToggleButton* getButton (int index) const;
    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept override { return binding; }

private:
    /** Lights `index`; false (and nothing lit) when it is outside the group. */
    bool light (int index);

    std::array<std::unique_ptr<juce::ToggleButton>, maxButtons> buttons;
    ParamBinding binding { [this] (const Cparam& p) { light (p.getValue()); } };
    bool vertical = false;
    int count = 0;
    int spacing = 0;
    int firstBreak = -1;
    int secondBreak = -1;
    int columnStep = 0;
    std::function<void (int)> clickCallback;
    std::function<void (int)> choiceHandler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (rButton)
};
