/*
 * Installs by default the surface whose base methods show nothing and put no channel on a strip.
 */
#include "model/seams/SurfaceFeedback.h"

namespace
{
SurfaceFeedback silentSurface;
}

constinit InstalledSeam<SurfaceFeedback> surfaceFeedbackSeam { silentSurface };
