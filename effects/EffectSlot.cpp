#include "effects/EffectSlot.h"

#include "effects/EffectTypeTable.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "platform/Clock.h"

namespace
{
constexpr uint8_t meterCategory = 1;
constexpr int editorMeterBanks[] = { 9, 10, 14, 15 };
} // namespace

EffectSlot::EffectSlot (const PageContext& pageContext, int fxSlot, EditorFactory factory)
    : context (pageContext),
      slot (fxSlot),
      makeEditor (factory),
      fxUnit (*pageContext.console.fxUnits[fxSlot]),
      effects (*pageContext.local.effects[fxSlot]),
      left (pageContext, fxSlot, false),
      right (pageContext, fxSlot, true)
{
    left.onTap = [this] { tap(); };
    tapTempo.onLed = [this] (bool lit) {
        left.getTapButton().setToggleState (lit, juce::dontSendNotification);
        if (onTapButton)
            onTapButton (tapTempo.getTarget() != nullptr, lit);
    };
    bindTapTarget();
    syncPage();
}

EffectSlot::~EffectSlot()
{
    // The window shows the content: it closes before the content goes.
    if (isWindowOpen())
        context.actions.closeWindow (effectWindowId (slot));
}

bool EffectSlot::isWindowOpen() const { return context.actions.isWindowOpen (effectWindowId (slot)); }

juce::String EffectSlot::windowTitle() const
{
    return "FX " + juce::String (slot + 1) + " - " + fxLongName (fxUnit.currentType());
}

void EffectSlot::open (bool rebuild)
{
    if (! rebuild && isWindowOpen())
    {
        context.actions.closeWindow (effectWindowId (slot));
        return;
    }

    // A type the unit's list does not hold has no editor: never one of another type.
    const int type = fxUnit.currentType();
    auto oldEditor = std::move (editor);
    auto oldPlaceholder = std::move (placeholder);
    editor = makeEditor != nullptr ? makeEditor (type, context) : nullptr;
    if (onEditorChanged)
        onEditorChanged (editor.get());
    if (const auto* entry = effectTypeEntry (type); entry != nullptr && entry->twoChannel)
        effects.fxlayer->setValue (0); // half A first
    syncPage();
    if (editor == nullptr)
        placeholder = std::make_unique<Cfxrackselect> (fxUnit);

    juce::Component* middle = editor != nullptr ? static_cast<juce::Component*> (editor.get()) : placeholder.get();
    auto newContent = std::make_unique<CEffectComponent> (slot, middle, left, right);
    context.actions.showEffectWindow (slot, *newContent, windowTitle());
    // The window shows the new content now; the old one (and what it showed) can go.
    content = std::move (newContent);
    oldEditor = nullptr;
    oldPlaceholder = nullptr;

    const auto* entry = effectTypeEntry (type);
    auto* onEq = analyserOwner();
    if (entry != nullptr && entry->graphicEq && onEq != nullptr && onEq->getValue() == slot)
        syncPage(); // the graphic equaliser attaches again with the analyser on its slot
}

Cparam* EffectSlot::analyserOwner() const
{
    auto* prefs = context.console.prefs;
    return prefs != nullptr && prefs->rta != nullptr ? prefs->rta->rtaongeq : nullptr;
}

int EffectSlot::shownPage() const
{
    // A page beyond the type's last shows its first; the stored page is left as it is (the
    // Page button's next press writes the next page).
    const int page = effects.fxlayer->getValue();
    return page >= 0 && page < effectPageCount (fxUnit.currentType()) ? page : 0;
}

void EffectSlot::syncPage()
{
    const int type = fxUnit.currentType();
    const int pages = effectPageCount (type);
    const int page = shownPage();
    if (editor != nullptr)
        editor->attach (slot, page, type);
    // The button column follows the type also while no editor shows it.
    right.setPages (pages - 1, page, type);
}

void EffectSlot::typeChanged()
{
    // The equaliser's analyser overlay has nothing to show on another kind of effect.
    const auto* entry = effectTypeEntry (fxUnit.currentType());
    auto* onEq = analyserOwner();
    if (onEq != nullptr && onEq->getValue() == slot && (entry == nullptr || ! entry->graphicEq))
        onEq->setValue (-1);

    if (isWindowOpen())
        open (true);
    else
    {
        // The editor was made for the old type: it goes (with the content that showed it),
        // never to be attached to the new type's parameters; the next opening makes one.
        content = nullptr;
        editor = nullptr;
        placeholder = nullptr;
        if (onEditorChanged)
            onEditorChanged (nullptr);
        syncPage();
    }
    bindTapTarget();
}

void EffectSlot::bindTapTarget()
{
    const auto* entry = effectTypeEntry (fxUnit.currentType());
    const int param = entry != nullptr ? entry->tempoParam : -1;
    tapTempo.bind (param >= 0 ? fxUnit.pars[param] : nullptr);
    showTapButtons (tapTempo.getTarget() != nullptr);
}

void EffectSlot::showTapButtons (bool visible)
{
    left.showTapButton (visible);
    left.getTapButton().setToggleState (tapTempo.isLit(), juce::dontSendNotification);
    if (onTapButton)
        onTapButton (visible, tapTempo.isLit());
}

void EffectSlot::effectParameterChanged (const ChangeRecord& record)
{
    if (tapTempo.getTarget() != nullptr && record.pointer == tapTempo.getTarget())
        tapTempo.refresh();
    if (! isWindowOpen())
        return;
    right.update (record);
    if (editor != nullptr)
        editor->update (record);
}

void EffectSlot::localChanged (const ChangeRecord& record)
{
    // The editor shows the new page before it hears of the change.
    if (record.pointer == effects.fxlayer)
        syncPage();
    if (editor != nullptr && isWindowOpen())
        editor->update (record);
}

void EffectSlot::groupChanged (const ChangeRecord& record)
{
    // Console state and preferences reach an editor also while its window is closed.
    if (editor != nullptr)
        editor->update (record);
}

void EffectSlot::metersArrived (const ChangeRecord& record)
{
    if (record.category != meterCategory || ! isWindowOpen())
        return;
    left.update (record);
    if (editor == nullptr)
        return;
    for (int bank : editorMeterBanks)
        if (record.index == bank)
            editor->update (record);
}

bool EffectSlot::flashPreference() const
{
    auto* prefs = context.console.guiprefs;
    return prefs != nullptr && prefs->tapflash->getValue() != 0;
}

void EffectSlot::tap() { tapTempo.tap (platform::millisecondCounter(), flashPreference()); }

void EffectSlot::tick() { tapTempo.tick (platform::millisecondCounter()); }
