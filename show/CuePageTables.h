// The cue page's layout as data: its painted panels, title and captions (control rows), its
// picture buttons and where they sit, and the columns of its list.
#pragma once

#include "controls/pages/ControlRow.h"
#include "show/CuePage.h"
#include "show/ShowListLook.h"

#include <span>

struct CueButton
{
    enum Show
    {
        both,
        editShow,
        mixerShow,
    };

    CueAction action;
    juce::Rectangle<int> bounds;
    const char* picture; // ImageNames::showButtons
    Show showOnly = both;
};

/** Rows with the id "editShow" or "mixerShow" are shown on that show's page only. */
std::span<const ControlRow> cuePageRows();
std::span<const CueButton> cuePageButtons();
std::span<const ListColumn> cueListColumns();
