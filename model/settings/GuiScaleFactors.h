// The interface scales the editor offers, smallest first; the setup page and the command
// line choose among them.
#pragma once

constexpr int guiScaleFactorCount = 4;
extern const float GuiScaleFactors[guiScaleFactorCount];
