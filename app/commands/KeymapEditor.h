// The key-mapping editor the interface-preferences page shows in a call-out box: the
// framework's editor on the program's key mappings, with its reset-to-defaults button.
// Changes act at once; they reach the file when the program quits (the close button or a
// signal: MainWindow::writeFilesAtQuit).
//
// The framework's box asking for a new key looks the key up only in the form pressed, while
// a command may hold it in the form the command table names it (Shift+0 on a US keyboard
// arrives as "shift + )", STOP holds "shift + 0"): the box then told of no command, OK stored
// the key a second time, and the command it was on went on listing a key that ran another.
// The editor hands the box each key as the mappings hold it (keyAsMapped, CommandKeys.h), so
// the box tells of that command and OK asks before the key moves over.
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
    void focusOfChildComponentChanged (FocusChangeType cause) override;

    juce::KeyMappingEditorComponent& getEditor() noexcept { return editor; }

private:
    /** Hands the box asking for a key each key as the mappings hold it. */
    class KeysAsMapped : public juce::KeyListener
    {
    public:
        explicit KeysAsMapped (const juce::KeyPressMappingSet& m) : mappings (m) {}
        bool keyPressed (const juce::KeyPress& key, juce::Component* box) override;

    private:
        const juce::KeyPressMappingSet& mappings;
    };

    KeysAsMapped keysAsMapped; // goes after the editor and the boxes it asks with
    juce::KeyMappingEditorComponent editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeymapEditor)
};
