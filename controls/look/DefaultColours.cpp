// The colour table the look and feel starts with: dark panels, blue accents, light text.
#include "controls/look/DefaultColours.h"

using namespace juce;

const DefaultColour defaultColours[] = {
    { Slider::thumbColourId,                 0xfffffaf8 },
    { Slider::trackColourId,                 0xff63a9ff },
    { Slider::trackColourId,                 0xff000000 },
    { Slider::rotarySliderFillColourId,      0xff63a9ff },
    { Slider::rotarySliderOutlineColourId,   0xff8a8a8a },
    { Slider::backgroundColourId,            0xff000000 },
    { Slider::textBoxOutlineColourId,        0x00ffffff },
    { TextButton::buttonColourId,            0xff8a8a8a },
    { TextButton::buttonOnColourId,          0xff63a9ff },
    { TextButton::textColourOffId,           0xff63a9ff },
    { TextButton::textColourOnId,            0xffe0e0e0 },
    { TextEditor::textColourId,              0xffededed },
    { TextEditor::backgroundColourId,        0xff000000 },
    { TextEditor::outlineColourId,           0xff4b4b4b },
    { TextEditor::focusedOutlineColourId,    0xff63a9ff },
    { TextEditor::highlightedTextColourId,   0xffededed },
    { TextEditor::highlightColourId,         0xff63a9ff },
    { CaretComponent::caretColourId,         0xff63a9ff },
    { TabbedComponent::outlineColourId,      0xff2d2d2d },
    { TabbedComponent::backgroundColourId,   0xff3e3e3e },
    { ListBox::outlineColourId,              0xff4b4b4b },
    { ListBox::backgroundColourId,           0xff2a2a2a },
    { ListBox::textColourId,                 0xffededed },
    { AlertWindow::textColourId,             0xffededed },
    { AlertWindow::backgroundColourId,       0xff111111 },
    { AlertWindow::outlineColourId,          0xff63a9ff },
    // The framework's file chooser draws on the alert background: its title, its labels
    // ("file:"), the path and name boxes and the file list in the same light text.
    { FileChooserDialogBox::titleTextColourId,               0xffededed },
    { Label::textColourId,                                   0xffededed },
    { FileBrowserComponent::currentPathBoxBackgroundColourId, 0xff000000 },
    { FileBrowserComponent::currentPathBoxTextColourId,      0xffededed },
    { FileBrowserComponent::currentPathBoxArrowColourId,     0xff63a9ff },
    { FileBrowserComponent::filenameBoxBackgroundColourId,   0xff000000 },
    { FileBrowserComponent::filenameBoxTextColourId,         0xffededed },
    { DirectoryContentsDisplayComponent::textColourId,       0xffededed },
    { DirectoryContentsDisplayComponent::highlightColourId,  0xff63a9ff },
    { DirectoryContentsDisplayComponent::highlightedTextColourId, 0xffededed },
};

const int defaultColourCount = (int) std::size (defaultColours);
