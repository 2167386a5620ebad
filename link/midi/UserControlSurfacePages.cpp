/*
 * Passes the surface's user-button presses and encoder turns to the user-control engine, and shows
 * an encoder's label and formatted value on the surface. Each call does nothing while the engine
 * is unset; showing also needs a surface.
 */
#include "link/midi/UserControlSurfacePages.h"

#include "link/midi/ControlSurface.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/core/Cparam.h"

void UserControlSurfacePages::pressUserButton (int set, int button)
{
    if (engine != nullptr)
        engine->pressUserButton (set, button);
}

void UserControlSurfacePages::turnUserEncoder (int set, int encoder, int delta)
{
    if (engine != nullptr)
        engine->turnEncoder (set, encoder, delta);
}

void UserControlSurfacePages::refreshUserEncoders (int set)
{
    // The engine resolves the encoders of the console's current set, which is what the surface shows.
    (void) set;
    if (engine != nullptr)
        for (int e = 0; e < UserControlEngine::encoderCount; ++e)
            engine->updateEncoderTarget (e);
}

void UserControlSurfacePages::showUserEncoder (int encoder, Cparam* target)
{
    if (surface == nullptr || engine == nullptr)
        return;
    const auto label = engine->encoderLabel (engine->currentSet(), encoder);
    // The buffer starts zeroed, so a null target shows an empty value text next to the label.
    char value[Cparam::valueTextCapacity] {};
    if (target != nullptr)
        target->formatValue (value);
    surface->showUserEncoder (encoder, target, label.c_str(), value);
}
