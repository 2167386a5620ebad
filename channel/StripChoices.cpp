/*
 * Handles the two choices that strip pages share: a strip's insert slot and a pair's stereo link.
 * Each choice writes its parameter at once, or first asks through the page when the slot is taken
 * or a link needs confirming. The caller's shown callback then runs, so the control shows the
 * stored value. insertTaken decides whether a slot is in use, and it counts both sides of an
 * effect as held by the main stereo strip. The file also fills an insert selector with the named
 * choices and finds the head amplifier that feeds a strip's source.
 */
#include "channel/StripChoices.h"

#include "controls/pages/Page.h"
#include "controls/text/xCombobox.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchinsert.h"
#include "model/console/ConsoleParts.h"
#include "model/console/Croot.h"
#include "model/console/InsertChoices.h"
#include "model/console/StripLongNames.h"
#include "model/core/Cparam.h"
#include "model/routing/HeadampLookup.h"
#include "model/settings/Cprefs.h"

namespace StripChoices
{
namespace
{
// Only selections up to this value have a partner side; higher ones are checked against other
// strips alone.
constexpr int lastEffectSide = 16; // insert selections 1..16 are the sides of the effect slots

bool insertTaken (const Croot& console, int index, int v)
{
    // A selection of 0 or below never counts as taken.
    if (v <= 0)
        return false;
    if (stripUsingInsert (console, index, v) < StripIndex::count)
        return true;
    if (v > lastEffectSide)
        return false;
    // The main stereo strip's insert takes both sides of its effect.
    const int partner = (v & 1) != 0 ? v + 1 : v - 1;
    // The main stereo strip would take both sides, so a strip that already uses the partner also
    // blocks it.
    if (index == StripIndex::mainSt)
        return stripUsingInsert (console, index, partner) < StripIndex::count;
    auto* main = console.strips[StripIndex::mainSt];
    // For any other strip, the slot is taken when the main stereo strip sits on its partner: main
    // on 4 blocks 3.
    return main != nullptr && main->insert != nullptr && main->insert->sel->getValue() == partner;
}
} // namespace

void chooseInsert (Page& page, Cchannel& strip, int index, int v, std::function<void()> shown)
{
    // With no insert, a negative selection or an unchanged one, nothing is written and shown does
    // not run.
    if (strip.insert == nullptr || v < 0 || v == strip.insert->sel->getValue())
        return;
    // The insert book moves a slot: the strip that had it lets it go.
    auto* selection = strip.insert->sel;
    if (! insertTaken (page.console(), index, v))
    {
        selection->setValue (v);
        if (shown)
            shown();
        return;
    }
    // Answer 0 is Ok. shown runs for either answer, so after Cancel the selector goes back to the
    // stored choice.
    page.ask ({ "Insert position already in use!", "Do you want to overwrite?", { "Ok", "Cancel" } },
              [selection, v, shown] (int answer)
              {
                  if (answer == 0)
                      selection->setValue (v);
                  if (shown)
                      shown();
              });
}

void toggleLink (Page& page, Cparam& link, int index, std::function<void()> shown)
{
    // Without prefs or the confirm parameter, the link toggles without a question.
    auto* confirm = page.console().prefs != nullptr ? page.console().prefs->confirm_general : nullptr;
    // Only linking asks; unlinking a linked pair (a nonzero value) toggles at once.
    if (confirm == nullptr || confirm->getValue() == 0 || link.getValue() != 0)
    {
        link.toggle();
        if (shown)
            shown();
        return;
    }
    // Clearing bit 0 gives the pair's first strip: index 5 names strips 4 and 5.
    const int even = index & ~1;
    page.ask ({ "Do you want to LINK ", juce::String (stripLongName (even)) + " and " + stripLongName (even + 1) + " ?", { "Ok", "Cancel" } },
              [&link, shown] (int answer)
              {
                  if (answer == 0)
                      link.toggle();
                  if (shown)
                      shown();
              });
}
void showInsertChoices (xCombobox& selector, const Croot& console)
{
    selector.clear (juce::dontSendNotification);
    // Item IDs are v + 1 because JUCE combo boxes do not accept an item ID of 0.
    for (int v = 0; v < insertChoiceCount; ++v)
        if (const auto text = insertChoiceText (console, v); ! text.empty())
            selector.addItem (text, v + 1);
    selector.update();
}

Cheadamp* feedingHeadamp (const Croot& console, const Cchannel* strip)
{
    // The source is 1-based; a missing strip, config or source gives -1, which means no head
    // amplifier.
    const int input = strip != nullptr && strip->config != nullptr && strip->config->source != nullptr ? strip->config->source->getValue() - 1 : -1;
    return input >= 0 ? headampOfChannel (consolePartsOf (console), input, true) : nullptr;
}
} // namespace StripChoices
