// See ConnectionBoxes.h.
#include "controls/dialogs/ConnectionBoxes.h"

namespace
{
/** The property that marks a box as one about the connection. */
constexpr const char* connectionBoxMark = "connectionBox";
} // namespace

void showConnectionBox (const juce::MessageBoxOptions& options, std::function<void (int)> closed)
{
    auto& lookAndFeel = juce::LookAndFeel::getDefaultLookAndFeel();
    auto* box = lookAndFeel.createAlertWindow (options.getTitle(), options.getMessage(), options.getButtonText (0),
                                               options.getButtonText (1), options.getButtonText (2), options.getIconType(),
                                               options.getNumButtons(), nullptr);
    // This mark is what closeConnectionBoxes looks for; modal components without it stay open.
    box->getProperties().set (connectionBoxMark, true);
    // The box takes keyboard focus and is deleted when dismissed; an empty closed function gives
    // no callback at all.
    box->enterModalState (true, closed ? juce::ModalCallbackFunction::create (std::move (closed)) : nullptr, true);
}

void closeConnectionBoxes()
{
    // Collected first: each box closed leaves the list of modal components.
    auto& modal = *juce::ModalComponentManager::getInstance();
    // SafePointers let a box that is deleted while an earlier one closes be skipped in the loop
    // below.
    juce::Array<juce::Component::SafePointer<juce::Component>> boxes;
    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* box = modal.getModalComponent (i); box != nullptr && box->getProperties()[connectionBoxMark])
            boxes.add (box);
    for (auto& box : boxes)
        if (box != nullptr)
            box->exitModalState (0);
}
