// The two choices the overview and configuration pages share: a strip's insert slot, asked
// about when another strip (or the main stereo strip's other side) uses it, and the stereo link
// of a strip's pair, asked about before linking when the console's preference says so. Each
// question acts on the strip it was asked about, and only while its page still exists. Both
// pages also show the gain of the head amplifier that feeds the strip.
#pragma once

#include <functional>

class Cchannel;
class Cheadamp;
class Cparam;
class Page;
class xCombobox;
class Croot;

namespace StripChoices
{
/** Sets strip `strip`'s insert selection to `selection`, after "Insert position already in
    use!" when it is taken; `shown` runs afterwards (also after Cancel) so the selector shows
    the stored choice. */
void chooseInsert (Page& page, Cchannel& strip, int stripIndex, int selection, std::function<void()> shown);
/** The insert selector's items made again from the console's effects and aux outputs (item
    v + 1 for choice v; the choices that name nothing are left out), showing its parameter. */
void showInsertChoices (xCombobox& selector, const Croot& console);

/** Toggles the pair's link `link`, after "Do you want to LINK " when it links and the
    console's confirm_general is on; `shown` runs afterwards. */
void toggleLink (Page& page, Cparam& link, int stripIndex, std::function<void()> shown);

/** The head amplifier that feeds the strip's source (null: the strip's own trim sets its input
    gain, or the editor may not control that head amplifier). */
Cheadamp* feedingHeadamp (const Croot& console, const Cchannel* strip);
} // namespace StripChoices
