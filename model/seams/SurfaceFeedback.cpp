#include "model/seams/SurfaceFeedback.h"

#include <atomic>

namespace
{
SurfaceFeedback silentSurface;
std::atomic<SurfaceFeedback*> installedSurface { nullptr };
} // namespace

SurfaceFeedback& getSurfaceFeedback()
{
    auto* surface = installedSurface.load();
    return surface != nullptr ? *surface : silentSurface;
}

void setSurfaceFeedback (SurfaceFeedback* surface) { installedSurface.store (surface); }
