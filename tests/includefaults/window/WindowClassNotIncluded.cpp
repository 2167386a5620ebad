// A window file that names a class of the framework's window extras without including them:
// the build of the product's files must refuse it.
#include <juce_gui_basics/juce_gui_basics.h>

std::unique_ptr<juce::Component> makeTrayIcon()
{
    return std::make_unique<juce::SystemTrayIconComponent>();
}
