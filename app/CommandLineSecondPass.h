// The second pass over the command line, once the model and the window exist: the console
// to connect to, what to synchronise, a scene to load and the window's size and scale. The
// settings it writes are acted on by the connection once a console answers.
#pragma once

#include <juce_core/juce_core.h>

/** What the second pass does outside the model: alerts, the window, the scene loaders of
    the show manager. The window fills this in; tests record. */
class SecondPassActions
{
public:
    virtual ~SecondPassActions() = default;

    /** A warning with one OK button; the walk goes on after it. */
    virtual void alert (const juce::String& title, const juce::String& message) = 0;
    virtual void minimise() {}
    virtual void centreWithDefaultSize() {}
    virtual void makeFullScreen() {}
    /** The guiscale preference was set by a size factor and applies at once. */
    virtual void applyInterfaceScale() {}
    /** The Edit show's scene file of that index, recalled; false when it cannot be read. */
    virtual bool recallScene (int index) { return false; }
    /** A scene text file by its full path, recalled; false when it cannot be read. */
    virtual bool loadSceneTextFile (const juce::String& path) { return false; }
};

/** The interface scales of the four size options. */
inline constexpr float standardScale = 1.0f;
inline constexpr float mediumScale = 1.3510638f;
inline constexpr float highScale = 1.7021277f;
inline constexpr float ultraScale = 2.0f;

/** Walks the arguments (program name not included) in order; a later option overwrites
    what an earlier one set. Needs the console and Local trees. */
void runSecondPass (const juce::StringArray& args, SecondPassActions& actions);
