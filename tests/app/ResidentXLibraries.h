// The X libraries that JUCE opens and closes again, kept loaded for the whole test process:
// the leak checker can then name them, and the caches Xlib keeps for a process's life are
// told apart from leaks of our own (see XLibraryLeaks.cpp).
#pragma once

#include <dlfcn.h>

inline void keepXLibrariesResident()
{
    for (const char* name : { "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1", "libXrender.so.1",
                              "libXrandr.so.2", "libxcb.so.1" })
        dlopen (name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}
