// Zenta-Edit's entry point: the JUCE application object.
#include "app/ZentaApplication.h"

START_JUCE_APPLICATION (ZentaApplication)
