// The colour table the look and feel starts with: dark panels, blue accents, light text.
#include "controls/look/DefaultColours.h"

#include "controls/look/Palette.h"

using namespace juce;

// The constructor copies the entries in order with setColour, so an id listed twice keeps its last
// value; trackColourId, for instance, ends up opaque black. Each literal is packed ARGB with alpha
// in the top byte: 0xff000000 is opaque black, and 0x00ffffff has zero alpha, so the slider's text
// box outline is not seen. Label::textColourId applies to every label drawn with this look and
// feel, not only the file chooser's.
const DefaultColour defaultColours[] = {
    { Slider::thumbColourId,                 0xfffffaf8 },
    { Slider::trackColourId,                 Palette::accent },
    { Slider::trackColourId,                 0xff000000 },
    { Slider::rotarySliderFillColourId,      Palette::accent },
    { Slider::rotarySliderOutlineColourId,   Palette::buttonOff },
    { Slider::backgroundColourId,            0xff000000 },
    { Slider::textBoxOutlineColourId,        0x00ffffff },
    { TextButton::buttonColourId,            Palette::buttonOff },
    { TextButton::buttonOnColourId,          Palette::accent },
    { TextButton::textColourOffId,           Palette::accent },
    { TextButton::textColourOnId,            Palette::buttonText },
    { TextEditor::textColourId,              Palette::caption },
    { TextEditor::backgroundColourId,        0xff000000 },
    { TextEditor::outlineColourId,           Palette::outline },
    { TextEditor::focusedOutlineColourId,    Palette::accent },
    { TextEditor::highlightedTextColourId,   Palette::caption },
    { TextEditor::highlightColourId,         Palette::accent },
    { CaretComponent::caretColourId,         Palette::accent },
    { TabbedComponent::outlineColourId,      Palette::backTab },
    { TabbedComponent::backgroundColourId,   Palette::tab },
    { ListBox::outlineColourId,              Palette::outline },
    { ListBox::backgroundColourId,           0xff2a2a2a },
    { ListBox::textColourId,                 Palette::caption },
    { AlertWindow::textColourId,             Palette::caption },
    { AlertWindow::backgroundColourId,       Palette::panel },
    { AlertWindow::outlineColourId,          Palette::accent },
    // The framework's file chooser draws on the alert background: its title, its labels
    // ("file:"), the path and name boxes and the file list in the same light text.
    { FileChooserDialogBox::titleTextColourId,               Palette::caption },
    { Label::textColourId,                                   Palette::caption },
    { FileBrowserComponent::currentPathBoxBackgroundColourId, 0xff000000 },
    { FileBrowserComponent::currentPathBoxTextColourId,      Palette::caption },
    { FileBrowserComponent::currentPathBoxArrowColourId,     Palette::accent },
    { FileBrowserComponent::filenameBoxBackgroundColourId,   0xff000000 },
    { FileBrowserComponent::filenameBoxTextColourId,         Palette::caption },
    { DirectoryContentsDisplayComponent::textColourId,       Palette::caption },
    { DirectoryContentsDisplayComponent::highlightColourId,  Palette::accent },
    { DirectoryContentsDisplayComponent::highlightedTextColourId, Palette::caption },
};

// Counted with std::size where the array's initializer is visible, so adding or removing a row
// updates the count. The header declares the array without a bound, so callers must loop up to
// this value.
const int defaultColourCount = (int) std::size (defaultColours);
