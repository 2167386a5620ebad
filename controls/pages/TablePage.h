// A page built from a table of control rows: it makes each row's control, places it at its
// bounds, binds it to the row's parameter of the page's target and hides it when the target has
// no such parameter (it is never bound to anything else meanwhile); captions, panels, frames and
// pictures it paints itself, under the controls. A page of the channel section or a tool window
// is a table plus the few reactions (watch), requests (onRequest), actions (onAction) and meter
// feeds that are not a parameter's own refresh.
#pragma once

#include "controls/buttons/GroupKey.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/holdButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/talkButton.h"
#include "controls/buttons/xButton.h"
#include "controls/meters/FaderScale.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/ControlRow.h"
#include "controls/pages/Page.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "controls/sliders/xRotary.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/** The control a row made, by its type (nothing for a painted row): what the page binds,
    feeds and hands out typed, with no cast. */
using RowControl = std::variant<std::nullptr_t, xButton*, tButton*, iButton*, MaskBitButton*, MaskBitTick*, GroupKey*, rButton*, mFader*,
                                xFader*, xRotary*, xTextbox*, xCombobox*, gMeter*, FaderScale*, talkButton*, holdButton*>;

/** The row's control as a Control (its own type or a base of it), else null. */
template <typename Control>
Control* rowControlAs (const RowControl& control)
{
    return std::visit ([] (auto made) -> Control* {
        if constexpr (std::is_convertible_v<decltype (made), Control*>)
            return made;
        else
            return nullptr;
    }, control);
}

class TablePage : public Page
{
public:
    /** The rows are kept, not copied: tables are static data (or outlive the page). */
    TablePage (const PageContext& context, std::span<const ControlRow> rows);
    ~TablePage() override;

    /** Binds every row to the new target's parameters, hides what it lacks, then runs the
        reactions once. */
    void setTarget (const PageTarget& newTarget) override;

    /** True when the table has a row with this id: the one question about an id that finds
        nothing without a mistake (a page that reads one of several tables). Every other call
        that names an id expects the table to have it (see getUnmatchedIds). */
    bool hasRow (std::string_view id) const noexcept { return rowIndex (id) >= 0; }

    /** The ids the page asked for (a control, an action, a place, a parameter) that no row of
        its table has, each once: a misspelt id or a row gone from the table would otherwise
        drop a click or a binding without a word. Asserted as it happens; the test that builds
        every page checks that the list stays empty. */
    const std::vector<std::string>& getUnmatchedIds() const noexcept { return unmatchedIds; }

    /** The control of the row with this id (null: no such row, or a painted one). */
    juce::Component* find (std::string_view id) const;
    /** The same as a Control: null also when the row's control is not one. */
    template <typename Control>
    Control* get (std::string_view id) const
    {
        const int i = indexOf (id);
        return i >= 0 ? getAt<Control> (i) : nullptr;
    }
    /** The control of row `row` in table order (null for painted rows). */
    juce::Component* controlAt (int row) const;
    template <typename Control>
    Control* getAt (int row) const
    {
        return rowControlAs<Control> (typedControl (row));
    }

    /** The click of every button row with this id runs `action` (a textButton or pictureButton
        row, which has no parameter, or a switch whose clicks the page takes: ownerClicks); so
        does the user's choice in a combo row whose choices the page takes (ownerClicks). */
    void onAction (std::string_view id, std::function<void()> action);

    /** The press and the release of the pressKey rows with this id (ownerClicks) run `press`
        with true and then false; a release away from the key counts as a release. */
    void onPress (std::string_view id, std::function<void (bool pressed)> press);

    /** While the holdKey row with this id is held down, `repeat` runs on every tickHeldKeys
        after the first `afterTicks`; its press itself runs the row's action (onAction). */
    void onHold (std::string_view id, int afterTicks, std::function<void()> repeat);
    /** The holdKey row with this id let go: `released` runs. */
    void onRelease (std::string_view id, std::function<void()> released);
    /** Runs the repeats of the held keys: the page calls it on each of its ticks (ChangeTick,
        queued while a TickDemand exists). */
    void tickHeldKeys();

    /** The page's own component (a list, a display) takes the place of the component row with
        this id: the table gives it its bounds in each layout and shows or hides it as it does
        its own rows. The page keeps owning it, for as long as the page lives. */
    void placeComponent (std::string_view id, juce::Component& component);

    /** The parameter of the rows with this id is the page's choice, not the table's path (the
        trim or the head amplifier's gain, whichever feeds the strip): `choose` is asked at
        every target and at rebindRow; a row it gives nothing is hidden, like a row whose
        parameter the target lacks. Binds the rows at once. */
    void chooseParam (std::string_view id, std::function<Cparam* (const PageTarget&)> choose);
    /** Binds the rows with this id again (their chosen parameter, or the table's path). */
    void rebindRow (std::string_view id);

    /** Hides or shows a row by id for the page's own reasons (a mode that has no such control);
        a row whose parameter the target lacks stays hidden either way. */
    void setRowShown (std::string_view id, bool shown);
    /** Places a row's control elsewhere for the page's own reasons (a switch that moves with
        a mode); the table's bounds hold again after restoreRowBounds. */
    void setRowBounds (std::string_view id, juce::Rectangle<int> bounds);
    void restoreRowBounds (std::string_view id);
    /** Places a row's control at the bounds of the `place` row named `place` (a second place
        the table gives it); restoreRowBounds puts it back. */
    void moveRowTo (std::string_view id, std::string_view place);
    /** Where a row sits in the current layout: a place row's bounds, at which the page paints
        what follows the data (the reels' turn, a marker's tick along its line). */
    juce::Rectangle<int> rowBounds (std::string_view id) const;

    /** The caption rows with this id paint the text `text` gives as they are painted, instead
        of the table's: what the console reports at a fixed place (a session's name). */
    void setCaptionText (std::string_view id, std::function<juce::String()> text);
    /** The painted rows with this id are painted only while `when` holds, asked as they are
        painted: a lamp or a picture that follows the console's state at its fixed place. */
    void paintWhile (std::string_view id, std::function<bool()> when);

    /** The page's compact layout: every row sits at its `compact` bounds, and a row without
        them is hidden; false goes back to the table's bounds, where a row with empty bounds
        (one of the compact layout only) is hidden. */
    void setCompactLayout (bool compact);
    bool isCompactLayout() const noexcept { return compactLayout; }

    /** A row's control is hidden by its parameter missing, by the page (setRowShown) or by the
        compact layout; other controls as the base says. */
    const char* hidingRule (const juce::Component& control) const override;

    /** True when the row is visible (bound kinds) or would be painted. */
    bool isRowShown (std::string_view id) const;

    std::span<const ControlRow> getRows() const noexcept { return rows; }

    /** Feeds the table's meter rows from their bank words; a page's meter step calls it. */
    void feedMeterRows();
    /** Drops the table's meters to their floor (a rebind, a lost console). */
    void resetMeterRows();

    /** The page's background colour, painted under the painted rows (0: none). */
    void setBackground (juce::uint32 argb) noexcept { background = argb; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    struct Built;

    void build (const ControlRow& row, Built& built);
    /** The first row with this id, -1 for none. */
    int rowIndex (std::string_view id) const noexcept;
    /** The same for an id the page expects its table to have: none is noted as unmatched. */
    int indexOf (std::string_view id) const;
    void noteUnmatched (std::string_view id) const;
    /** Row `row`'s control by type (nothing for a painted row or one out of the table). */
    RowControl typedControl (int row) const;
    template <typename Function>
    void forEachRow (std::string_view id, Function&& function);
    void bindRow (size_t index, const PageTarget& target);
    juce::Rectangle<int> boundsOf (size_t index) const;
    juce::Rectangle<int> paintedBoundsOf (size_t index) const;
    bool placedInLayout (size_t index) const;
    void applyShown (int index);

    std::span<const ControlRow> rows;
    std::vector<Built> built;
    juce::uint32 background = 0;
    bool compactLayout = false;
    mutable std::vector<std::string> unmatchedIds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TablePage)
};
