// What the user-assignable controls show: a button's caption and an encoder row's label, named
// from the code table's reading of the code, and the item texts the configuration page lists.
#pragma once

#include "model/settings/UserControlCodes.h"

#include <string>

class Croot;

/** A button's caption for its code text: "-" when empty or of no known letter, the text
    itself when a known letter's fields do not fit. */
std::string userButtonCaption (const std::string& text, const Croot& console);

/** An encoder row's label; "-" for a code of no known letter, "" when a known letter's fields
    do not fit (the row keeps the label it had). */
std::string userEncoderLabel (const std::string& text, const Croot& console);

/** The four-letter name of strip 0..79 as encoder labels write it ("Ch01", "LR  ", "DCA1"). */
const char* userStripShortName (int strip) noexcept;

/** Item `index` of list `list` of the configuration page ("" beyond it or for an unknown list).
    Lists 10-17 and 20-27 name the parameters of the effect now in a slot; 32, 36 and 37 the
    console show's scenes, snippets and cues. */
std::string userControlItem (int list, int index, const Croot& console);

/** The number of items list `list` offers (0 for lists the page does not know). */
int userControlItemCount (int list);
