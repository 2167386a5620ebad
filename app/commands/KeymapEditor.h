// The key-mapping editor the interface-preferences page shows in a call-out box: the
// framework's editor on the program's key mappings, with its reset-to-defaults button.
// Changes act at once; they reach the file when the program quits (the close button or a
// signal: MainWindow::writeFilesAtQuit).
#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

class KeymapEditor : public juce::Component
{
public:
    static constexpr int width = 600;
    static constexpr int height = 500;
    static constexpr int inset = 4;

    explicit KeymapEditor (juce::KeyPressMappingSet& mappings);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::KeyMappingEditorComponent& getEditor() noexcept { return editor; }

private:
    juce::KeyMappingEditorComponent editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeymapEditor)
};
