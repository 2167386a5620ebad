/*
 * Supplies the seam's default steps, which cancel every question.
 */
#include "store/FileDialogSteps.h"

namespace
{
FileDialogSteps nobodyAsked;
}

constinit InstalledSeam<FileDialogSteps> fileDialogStepsSeam { nobodyAsked };
