// The playing surface of one user-control set (A, B or C): four encoder columns, each a fader
// with its value and what it is assigned to, and eight buttons. A button whose code names a
// switch of its own (an automix group, an insert, a channel's or DCA's On, a mute group) is lit
// while that switch is 1, so a "Ch01: ON" button is lit while the channel plays, although the
// engine's lamp for the same code is lit while it is muted; every other button shows the
// engine's lamp. A click is the engine's press, but on a MIDI or remote code's button, whose
// value runs to 127, it changes nothing. The page drives the engine of the trees it is handed
// (PageActions::userControlEngine; none: it presses nothing) for its set (codes changed,
// presses, the blink) and shows the console's current set's button lamps, as
// the page shows them, on the control surface. Three exist from start-up, one per set; the
// "Assign Set" windows show them.
#pragma once

#include "controls/buttons/jButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"

#include <array>
#include <memory>

class UserControlEngine;

/** A row's label: the set's colour behind the text of what the encoder is assigned to. */
class UserTextField : public juce::Component
{
public:
    UserTextField();

    void setText (const juce::String& text);
    juce::String getText() const { return button.getButtonText(); }
    void setColourIndex (int index);
    int getColourIndex() const noexcept { return colourIndex; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    jButton button;
    int colourIndex = 0;
};

class UserAssigns : public TablePage,
                    private juce::Slider::Listener,
                    private juce::Timer
{
public:
    static constexpr int pageWidth = 250;
    static constexpr int pageHeight = 292;

    UserAssigns (const PageContext& context, int set);
    ~UserAssigns() override;

    /** The page's controls and their places: per encoder column its scale, fader, value and
        label, then the eight buttons in two rows of four. */
    static std::span<const ControlRow> rows();

    void update (const ChangeRecord& record) override;
    /** Its bound controls', the set's colour, the selection, the surface's set and the SD
        recorder's time and ranges, and what the engine acts on for the set. */
    bool watchedNodes (std::vector<const void*>& nodes) const override;

    void paint (juce::Graphics& g) override;

    int getSet() const noexcept { return set; }
    xButton& getButton (int b) { return *buttons[(size_t) b]; }
    xFader& getFader (int e) { return *faders[(size_t) e]; }
    xTextbox& getValueBox (int e) { return *values[(size_t) e]; }
    UserTextField& getLabel (int e) { return *labels[(size_t) e]; }

    /** The colour index 0..15 of set and labels, for the look. */
    static juce::Colour colourOf (int index);

private:
    void bindRows();
    void bindRow (int e);
    void bindButton (int b);
    /** Lit on the page: its own switch at 1, or the engine's lamp on. */
    bool isLit (int b) const;
    void setButtonCaptions();
    void applySetColour();
    void showButtonLamp (int b);
    void sendLampsToSurface();
    void showRecorderTime();
    void storeEncoderTexts (int e);
    bool sdRangeChanged (Cnode* node);
    void updateBlinking();

    void pressButton (int b);
    void sliderValueChanged (juce::Slider* slider) override;
    void timerCallback() override;

    const int set;
    UserControlEngine* engine;
    std::array<std::unique_ptr<xFader>, 4> faders;
    std::array<std::unique_ptr<xTextbox>, 4> values;
    std::array<std::unique_ptr<xButton>, 8> buttons;
    std::array<std::unique_ptr<UserTextField>, 4> labels;
    std::array<Cparam*, 4> rowTargets {};
    std::array<Cparam*, 8> buttonTargets {}; // the switch a button shows, null: the engine's lamp
    std::array<bool, 4> showsPosition {}; // the row moves the SD recorder's position
};
