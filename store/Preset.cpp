#include "store/Preset.h"

#include "store/Cfilestore.h"

Preset* gPreset = nullptr;

Preset::Preset() : Preset (theFileStore())
{
}

Preset::Preset (Cfilestore& store) : fileStore (&store)
{
}

Cfilestore& presetFileStore()
{
    return gPreset != nullptr && gPreset->fileStore != nullptr ? *gPreset->fileStore : theFileStore();
}
