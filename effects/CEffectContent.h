// The base of every effect editor: the middle of an effect window, showing one effect slot's
// parameters for one effect type and one page of it. The slot's page (Cchanfx) owns the editor,
// makes it when the window opens or the slot's type changes while it is open, and tells it
// what it shows through attach(); the records of its slot reach it through update().
//
// How an editor hangs in:
//   1. Derive from CEffectContent (a TablePage: give it control rows whose paths are relative
//      to the slot's unit "/fx/N", such as "par/05", or bind members with bindControl).
//   2. Size it editorWidth x editorHeight and paint its own background.
//   3. Override attach() when the controls depend on the page or the type: call
//      CEffectContent::attach first, then bind each control to effectParam (i + offset); a
//      control whose parameter is null is left unbound (never bound to an unused parameter).
//   4. Use watch() for displays, onMeters() for meter banks 9, 10, 14, 15; read the slot's
//      editor-local choices from effectsNode() ("local/effects", never sent).
//   5. Add one row to EffectEditorTable.cpp for each kind the class shows (the kind of every
//      type is in EffectTypeTable.cpp). Nothing else changes; one test covers every row.
// An editor reaches the console only by writing parameters, which the change queue sends; a
// control of the editor's own that writes an effect parameter calls noteFxUserEdit afterwards
// (the A/B link). The one exception is the graphic equaliser: the console's analyser source is
// a "/-" path the queue never sends, so Cfxgeq sends it at once through the page's actions
// (sendNodeNow) and uses the analyser's meter bank (useMeterBank) while it shows the curve.
// Meters are read at the meter step (onMeters, MeterBankWords) and nothing is written to show
// them: a lamp that stands for a value is worked out from the console's parameters, and the
// slot's editor-local lamp and meter nodes (fxbtn, fxtallowcomp_vu, fxzephcomp_vu) are written by
// no editor.
#pragma once

#include "controls/pages/TablePage.h"

class Cfxunit;
class Cfxpar;
class Cfxnode;

class CEffectContent : public TablePage
{
public:
    static constexpr int editorWidth = 758;
    static constexpr int editorHeight = 238;

    explicit CEffectContent (const PageContext& context, std::span<const ControlRow> rows = {});
    ~CEffectContent() override;

    /** A picture row of an editor's face: the built-in `picture` from `at`, as large as it is
        but cut where the editor ends (a background a few pixels wider than the editor). */
    static ControlRow facePicture (const char* picture, juce::Point<int> at = {});

    /** The slot (0..7), page (already within the type's pages) and catalogue type (0..60) the
        editor shows. Called after the editor is made, after the slot's page changes and when
        its window opens again. The base makes the slot's unit the target (the rows bind) and
        runs the reactions; an override calls it first. */
    virtual void attach (int fxSlot, int page, int fxType);

    int getSlot() const noexcept { return slot; }
    int getEffectPage() const noexcept { return effectPage; }
    int getEffectType() const noexcept { return effectType; }

    /** The slot's unit, null before the first attach. */
    Cfxunit* unit() const noexcept;
    /** Parameter `number` (0..63) of the slot's unit while the type uses it; null otherwise. */
    Cfxpar* effectParam (int number) const noexcept;
    /** The slot's editor-local state ("local/effects" of the slot), null before attach. */
    Cfxnode* effectsNode() const noexcept;

private:
    int slot = -1, effectPage = 0, effectType = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CEffectContent)
};
