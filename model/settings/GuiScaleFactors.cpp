// The interface scales: a 47-pixel fader strip drawn 47, 63.5, 80 and 94 pixels wide.
#include "model/settings/GuiScaleFactors.h"

const float GuiScaleFactors[guiScaleFactorCount] = { 1.0f, 1.3510638f, 1.7021277f, 2.0f };
