// The user's key mappings on disk ("Zenta-Edit/ZentaEdit.keys", the framework's XML form:
// only the differences from the default keys). A file that is not a whole, valid mapping
// document is refused as a whole: the default keys stay in force, the user is told in the
// window (a copy kept beside it, as for a damaged settings file), and the file is left as it
// is until the user changes a mapping. What stands in its place and is no file (a folder, a
// pipe) is told and never replaced. A file the quit cannot write (read-only, locked, a full
// disk) is told with the settings files the quit could not write.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class KeyMappingFile
{
public:
    /** The file in the program's settings folder; invalid when that folder is unknown. */
    static juce::File defaultLocation();

    explicit KeyMappingFile (juce::File file = defaultLocation());

    enum class LoadResult
    {
        missing, // no such file: the defaults
        applied, // the file's mappings are in force
        refused, // damaged, foreign or no file: the defaults, and the file is kept
    };

    /** Resets `mappings` to the defaults, then applies the file when it is valid. */
    LoadResult load (juce::KeyPressMappingSet& mappings);

    /** Writes the differences from the defaults, unless the file holds them already. Nothing
        is written after a refused load while the mappings are still the ones that load left,
        nor without a settings folder or over a file the start held back. True when the file
        holds the mappings; a write that failed is told through the file notices, naming the
        file. */
    bool save (juce::KeyPressMappingSet& mappings);

    /** Whether a mapping document is one this program can apply whole: the right root,
        only mapping and unmapping entries, each naming one of our commands and a key. */
    static bool isValidDocument (const juce::XmlElement& document);

    /** The document last read from or written to the file (null until then). */
    const juce::XmlElement* getDocument() const noexcept { return document.get(); }

private:
    juce::File file;
    std::unique_ptr<juce::XmlElement> document;
    bool leaveRefusedFile = false;
    juce::String mappingsAfterLoad;
};
