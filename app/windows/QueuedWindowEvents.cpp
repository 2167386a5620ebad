// The framework's queued display events read in time (see QueuedWindowEvents.h).
#include "app/windows/QueuedWindowEvents.h"

// The framework's own display and event-loop declarations, and with them the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <X11/Xlib.h>
#include <X11/Xlibint.h> // the converters of events from the wire, an extension's hook

#include <array>
#include <atomic>

namespace
{
using WireToEvent = Bool (*) (Display*, XEvent*, xEvent*);

// Codes 0 and 1 are errors and replies; the events follow, up to the extensions' last.
constexpr int firstEvent = 2;

// Xlib's converters of the events from the wire, taken over for the framework's display: each
// still converts its event, and then asks for one read of the queue.
std::array<WireToEvent, 128> converters {};
std::atomic<bool> readAsked { false };

Display* frameworkDisplay()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    return system != nullptr ? system->getDisplay() : nullptr;
}

void readQueue()
{
    readAsked = false;
    if (auto* display = frameworkDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
}

Bool queued (Display* display, XEvent* event, xEvent* wire)
{
    const auto convert = converters[(size_t) (wire->u.u.type & 0x7f)];
    const Bool kept = convert != nullptr && convert (display, event, wire);
    // Posting takes no lock of the display's, which is held here.
    if (kept && ! readAsked.exchange (true))
        juce::MessageManager::callAsync (readQueue);
    return kept;
}
} // namespace

void readQueuedWindowEventsInTime()
{
    auto* display = frameworkDisplay();
    if (display == nullptr || converters[firstEvent] != nullptr)
        return;
    XLockDisplay (display);
    for (int type = firstEvent; type < (int) converters.size(); ++type)
        converters[(size_t) type] = XESetWireToEvent (display, type, queued);
    XUnlockDisplay (display);
}
