#include "app/commands/KeyMappingFile.h"

#include "app/commands/CommandTable.h"
#include "model/startup/SettingsFiles.h"
#include "platform/AppDataFolder.h"
#include "platform/FileReading.h"

#include <cstdio>

namespace
{
// A key map of all 60 commands is a few kilobytes; anything far larger is not ours.
constexpr juce::int64 largestKeyFile = 256 * 1024;

void reportRefusedFile (const juce::File& file)
{
    std::printf ("Key mappings: %s is not a valid key-mapping file; the default keys are in use\n",
                 file.getFullPathName().toRawUTF8());
    std::fflush (stdout);
}

bool isValidEntry (const juce::XmlElement& entry)
{
    if (! entry.hasTagName ("MAPPING") && ! entry.hasTagName ("UNMAPPING"))
        return false;

    const auto idText = entry.getStringAttribute ("commandId").trim();
    if (idText.isEmpty() || ! idText.containsOnly ("0123456789abcdefABCDEF"))
        return false;
    if (findCommand (idText.getHexValue32()) == nullptr)
        return false;

    // The framework reads an unknown key name as its last letter; a key counts only when it
    // reads back as the same text.
    const auto keyText = entry.getStringAttribute ("key");
    const auto key = juce::KeyPress::createFromDescription (keyText);
    return key.isValid() && key.getTextDescription().equalsIgnoreCase (keyText.trim());
}

juce::String allMappings (juce::KeyPressMappingSet& mappings)
{
    if (auto xml = mappings.createXml (false))
        return xml->toString();
    return {};
}
} // namespace

juce::File KeyMappingFile::defaultLocation()
{
    return platform::appDataFile ("ZentaEdit.keys");
}

KeyMappingFile::KeyMappingFile (juce::File f)
    : file (std::move (f))
{
}

bool KeyMappingFile::isValidDocument (const juce::XmlElement& doc)
{
    if (! doc.hasTagName ("KEYMAPPINGS"))
        return false;
    for (auto* entry : doc.getChildIterator())
        if (! isValidEntry (*entry))
            return false;
    return true;
}

KeyMappingFile::LoadResult KeyMappingFile::load (juce::KeyPressMappingSet& mappings)
{
    mappings.resetToDefaultMappings();
    leaveRefusedFile = false;
    mappingsAfterLoad = {};

    // What stands in the file's place and is no file to read is told as the settings are.
    if (! isSettingsFileToRead (file))
        return isHeldBack (file) ? LoadResult::refused : LoadResult::missing;

    std::string bytes;
    std::unique_ptr<juce::XmlElement> parsed;
    if (platform::readRegularFile (file, largestKeyFile, bytes) == platform::FileRead::read)
        parsed = juce::XmlDocument::parse (juce::String::createStringFromData (bytes.data(), (int) bytes.size()));

    if (parsed == nullptr || ! isValidDocument (*parsed) || ! mappings.restoreFromXml (*parsed))
    {
        mappings.resetToDefaultMappings();
        leaveRefusedFile = true;
        mappingsAfterLoad = allMappings (mappings);
        reportRefusedFile (file);
        // The user hears of it in the window, and the file is kept beside itself before a
        // changed mapping replaces it.
        keepDamagedFile (file);
        return LoadResult::refused;
    }
    document = std::move (parsed);
    return LoadResult::applied;
}

bool KeyMappingFile::save (juce::KeyPressMappingSet& mappings)
{
    if (file == juce::File() || isHeldBack (file))
        return false;
    if (leaveRefusedFile && allMappings (mappings) == mappingsAfterLoad)
        return false;

    auto xml = mappings.createXml (true);
    if (xml == nullptr)
        return false;

    juce::MemoryOutputStream text;
    xml->writeTo (text, {});
    const std::string bytes (static_cast<const char*> (text.getData()), text.getDataSize());
    // A file that holds these very mappings has nothing to save: one the user locked with them
    // in it is no failure at every quit. Otherwise it is written as the settings files are, and
    // a key the user set that could not be kept is told in the quit's box with them.
    std::string onDisk;
    const bool holdsThem = platform::readRegularFile (file, largestKeyFile, onDisk) == platform::FileRead::read && onDisk == bytes;
    if (! holdsThem && ! writeSettingsFile (file, bytes))
        return false;

    document = std::move (xml);
    leaveRefusedFile = false;
    return true;
}
