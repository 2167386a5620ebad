// The cue page's layout as data: its painted panels, title and captions, its picture buttons
// (control rows; a button's id names the page's action it runs), the places of its list, safes
// and show name, and the columns of its list.
#pragma once

#include "controls/pages/ControlRow.h"
#include "show/ShowListLook.h"

#include <span>

/** Rows with the id "editShow" or "mixerShow" are shown on that show's page only, and so are
    the buttons "insert", "import" and "export" (the editor's show) and "copy" (the console's). */
std::span<const ControlRow> cuePageRows();
std::span<const ListColumn> cueListColumns();
