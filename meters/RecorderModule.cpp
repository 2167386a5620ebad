/*
 * Builds the recorder window's tabbed module: a USB recorder page always, and a card recorder page
 * only when the console's card type counts as a recording card while the module is built. Both
 * pages are sized to the area the tabs leave inside the fixed module size. The tab shown follows
 * the second show_control preference, both at construction and whenever that preference changes.
 * Unmodified left and right arrows step between tabs; every other key goes to TabbedModule.
 */
#include "meters/RecorderModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/RecorderImageNames.h"
#include "link/CardRecorder.h"
#include "meters/KvliveControl.h"
#include "meters/RecordControl.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"

namespace
{
namespace N = RecorderImageNames;

constexpr int width = 880, height = 510;

juce::Image picture (const std::string& name) { return getBuiltinImage (name.c_str()); }
} // namespace

RecorderModule::RecorderModule (const PageContext& context) : TabbedModule (context, width, height)
{
    const auto area = pageArea (width, height);
    auto usb = std::make_unique<RecordControl> (context);
    usb->setSize (area.getWidth(), area.getHeight());
    addTab ("USB Recorder", std::move (usb), getBuiltinImage (N::tabUsb), picture (N::lit (N::tabUsb)));
    if (isRecordingCard (context.console.stat->xcardtype->getValue()))
    {
        auto card = std::make_unique<KvliveControl> (context);
        card->setSize (area.getWidth(), area.getHeight());
        addTab ("Live SD-Recorder", std::move (card), getBuiltinImage (N::tabCard), picture (N::lit (N::tabCard)));
    }
    // The second "show_control" preference (0..1) names the recorder shown first.
    auto* preferred = context.console.guiprefs->show_control[1];
    watch ({ ParamLocator (preferred) }, [this] { showPreferredTab(); });
    showPreferredTab();
    // The module takes the keys as its window opens: the arrows (with Shift too) step the tabs.
    setStepsWithShiftArrows (true);
    setSize (width, height);
}

RecorderModule::~RecorderModule() = default;

RecordControl& RecorderModule::getUsbPage() const
{
    // The USB page is always added first, so tab 0 is always a RecordControl.
    return static_cast<RecordControl&> (getPage (0));
}

KvliveControl* RecorderModule::getCardPage() const
{
    // The card page can only be tab 1, and it exists only when that second tab was added.
    return getTabCount() > 1 ? static_cast<KvliveControl*> (&getPage (1)) : nullptr;
}

void RecorderModule::showPreferredTab()
{
    const int tab = console().guiprefs->show_control[1]->getValue();
    // An out-of-range preference falls back to the first tab: a value of 1 with only the USB tab
    // (count 1) selects tab 0.
    selectTab (tab >= 0 && tab < getTabCount() ? tab : 0);
}

bool RecorderModule::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    const bool arrow = code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey;
    if (! arrow || key.getModifiers().withoutMouseButtons().isAnyModifierKeyDown())
        return TabbedModule::keyPressed (key);
    const int next = getCurrentTab() + (code == juce::KeyPress::leftKey ? -1 : 1);
    if (next >= 0 && next < getTabCount())
        selectTab (next);
    // The arrow is consumed even at an end: left on tab 0 gives -1, no tab changes, and true is
    // still returned.
    return true;
}

std::unique_ptr<Page> makeRecorderModule (const PageContext& context)
{
    return std::make_unique<RecorderModule> (context);
}
