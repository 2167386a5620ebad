// Whether a scene, snippet or library file from outside (an import, a show set) is whole and
// of a form this program writes, before anything of the show or the libraries is replaced
// by it: "#4.0#" (or the factory "#2.0#") with its 128-byte header line, or, where asked for,
// the older "#1." form.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

enum class OldEntryForm
{
    refused,
    accepted,
};

/** Reads the whole file into `bytes`; false, with `bytes` empty, when it is missing, empty,
    larger than an entry file may be, cut inside its header, or has a foreign header. */
bool readEntryFileForImport (const juce::File& file, std::string& bytes, OldEntryForm old);

/** The header test alone, on bytes already read. */
bool isImportableEntry (const std::string& bytes, OldEntryForm old);
