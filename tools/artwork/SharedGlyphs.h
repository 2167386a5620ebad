// Pictograms that more than one group of pictures shows.
#pragma once

#include "tools/artwork/Glyph.h"

/** Headphones: the monitor's tab and the main section's Monitor button. */
Glyph headphonesGlyph();
