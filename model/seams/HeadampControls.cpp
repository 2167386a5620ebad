#include "model/seams/HeadampControls.h"

#include <atomic>

namespace
{
std::atomic<HeadampControlsLookup> installedLookup { nullptr };
}

void setHeadampControlsLookup (HeadampControlsLookup lookup) { installedLookup.store (lookup); }

bool findHeadampControls (int input, HeadampControls& controls)
{
    controls = {};
    auto lookup = installedLookup.load();
    return lookup != nullptr && lookup (input, controls) && controls.gain != nullptr;
}
