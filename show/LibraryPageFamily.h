// The three library pages (channels, effects, routing) as data: what each stores in a slot
// and recalls from one, its list's columns, its texts, and the table of its list's place, picture
// buttons, painted panels, captions, scope toggles or effect slot choice. LibraryPage reads one row.
#pragma once

#include "controls/pages/ControlRow.h"
#include "controls/pages/PageContext.h"
#include "show/ShowListLook.h"

#include <juce_core/juce_core.h>

#include <span>
#include <string>

class Cparam;

struct LibraryFamily
{
    int kind; // LibraryKind
    std::span<const ListColumn> columns;
    std::span<const ControlRow> rows;
    const char* loadTitle;
    int readLimit;  // the largest slot file a recall applies
    /** The local library's name for a new preset. */
    Cparam* (*nameParam) (const PageContext&);
    /** The text a save stores (placeholder header first; empty: nothing to store) and the
        flags its slot takes. */
    std::string (*content) (const PageContext&, int& flags);
    /** Applies a slot's text; false when it cannot be (an effect type the unit lacks). */
    bool (*recall) (const PageContext&, const std::string& text);
};

extern const LibraryFamily channelLibrary, effectsLibrary, routingLibrary;

/** The page area every library table lies in (inside the library module's tabs). */
inline const juce::Rectangle<int> libraryPageArea { 0, 0, 676, 530 };
