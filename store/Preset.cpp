/*
 * Defines gPreset and a constructor that only records the store.
 */
#include "store/Preset.h"

#include "store/Cfilestore.h"

Preset* gPreset = nullptr;

Preset::Preset (Cfilestore& store) : fileStore (&store)
{
}
