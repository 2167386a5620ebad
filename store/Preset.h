// The show manager: the one object that owns the local file store for the show, scene,
// snippet and preset operations. The main content component creates it at start-up on the
// program's store and hands it to the pages through their actions (app/ also keeps it in
// gPreset); the window parts (the save thread's progress window) are added by the pages
// around it.
#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class Cfilestore;
class Clocal;
class Croot;

class Preset
{
public:
    /** A manager on `store`, which must outlive it. */
    explicit Preset (Cfilestore& store);

    Preset (const Preset&) = delete;
    Preset& operator= (const Preset&) = delete;

    /** The save thread's work: the Edit show of `console` as `showFile` (a "*.shw" path) and
        a copy of each scene and snippet file with data beside it; `progress` hears k/n after
        each copy and 0 at the end. gLastFilePath becomes the path without ".shw". False when
        any file could not be written (each failure is reported, the others are still written). */
    bool exportShow (const Croot& console, const juce::File& showFile, const std::function<void (double)>& progress = nullptr);

    /** Strip `strip`'s sections that `local`'s "chanscope" selects as a channel preset file
        of the user's choice (named after the strip of `console`, and its one scope when only
        one is chosen). */
    void saveChannelPreset (const Croot& console, const Clocal& local, int strip);

    /** The local file store, kept for the program's lifetime. */
    Cfilestore* fileStore = nullptr;
};

/** The one show manager; null before the main content component made it. */
extern Preset* gPreset;
