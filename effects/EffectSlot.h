// One effect slot's window side: its two info boxes, its editor, the window's content and its
// tap tempo. The slot's page (Cchanfx) owns it; it opens, rebuilds and closes the slot's effect
// window through the program's actions, makes the editor of the slot's type, tells it the page
// it shows, and hands it the records of its slot. Deleting it closes the window first, so a
// window never shows what is gone.
//
// The editor is made at each opening, and again when the type changes while open; it is dropped
// when the type changes while closed. The window's content (CEffectComponent) is new at each
// opening, the info boxes (Cfxinfobox) stay for good. The windows are the tool windows fx1..fx8:
// the slot shows its content through PageActions::showEffectWindow; the keys, the console's
// effects screen and the reopening at start reach a slot through PageActions::openEffectEditor.
// The tool windows go before the channel section, so no window shows what is gone. Records reach
// an editor only through here: its unit's parameters and its "effects" node while the window is
// open (a page change re-attaches it first), console-state and preference groups always, meter
// banks 9, 10, 14 and 15 while open. The tap arithmetic (model/fx/TapTempo) is the user buttons'
// too.
#pragma once

#include "effects/CEffectComponent.h"
#include "effects/CEffectContent.h"
#include "effects/Cfxinfobox.h"
#include "effects/Cfxrackselect.h"
#include "effects/FxTapTempo.h"

#include <functional>
#include <memory>

class Cfxunit;
class Cfxnode;

class EffectSlot
{
public:
    /** Makes the editor of a catalogue type (null: none); the editor table unless a test
        hands its own. */
    using EditorFactory = std::unique_ptr<CEffectContent> (*) (int type, const PageContext& context);

    EffectSlot (const PageContext& context, int fxSlot, EditorFactory factory);
    ~EffectSlot();

    int getSlot() const noexcept { return slot; }
    Cfxunit& unit() const noexcept { return fxUnit; }
    Cfxnode& effectsNode() const noexcept { return effects; }

    /** Opens the window with a new editor of the slot's type, or rebuilds an open one under
        its place with the new title; without `rebuild` an open window closes instead. */
    void open (bool rebuild);
    bool isWindowOpen() const;
    /** "FX 1 - " .. "FX 8 - " and the long name of the slot's type. */
    juce::String windowTitle() const;

    /** Tells the editor and the full box the page to show. */
    void syncPage();
    /** The slot's page ("fxlayer"), or 0 when the type has no such page. */
    int shownPage() const;

    /** The slot's type changed: a new editor when the window is open, the tempo parameter;
        the analyser overlay leaves a slot that stops being a graphic equaliser. */
    void typeChanged();
    /** The tempo parameter of the slot's type (none: both Tap buttons hide). */
    void bindTapTarget();

    // The records of the slot, from its page.
    void effectParameterChanged (const ChangeRecord& record);
    void localChanged (const ChangeRecord& record);
    void groupChanged (const ChangeRecord& record);
    void metersArrived (const ChangeRecord& record);

    // Tap tempo.
    void tap();
    void tick();
    void flashPreferenceChanged (bool on) { tapTempo.setFlashPreference (on); }
    FxTapTempo& getTapTempo() noexcept { return tapTempo; }
    /** The page's own Tap button of the slot: shown with a tempo parameter, lit with the LED. */
    std::function<void (bool visible, bool lit)> onTapButton;

    Cfxinfobox& getLeftBox() noexcept { return left; }
    Cfxinfobox& getRightBox() noexcept { return right; }
    CEffectContent* getEditor() const noexcept { return editor.get(); }
    CEffectComponent* getContent() const noexcept { return content.get(); }
    /** The rack selector the window shows in the editor's place while the type has no editor. */
    Cfxrackselect* getPlaceholder() const noexcept { return placeholder.get(); }

private:
    void showTapButtons (bool visible);
    /** -prefs/rta/rtaongeq: the slot whose graphic equaliser shows the analyser. */
    Cparam* analyserOwner() const;
    bool flashPreference() const;

    const PageContext context;
    const int slot;
    const EditorFactory makeEditor;
    Cfxunit& fxUnit;
    Cfxnode& effects;
    FxTapTempo tapTempo;
    Cfxinfobox left, right;
    std::unique_ptr<CEffectContent> editor;
    std::unique_ptr<Cfxrackselect> placeholder;
    std::unique_ptr<CEffectComponent> content;

    JUCE_DECLARE_NON_COPYABLE (EffectSlot)
};
