// The control surface's user buttons and encoders reach the user-control engine here, and the
// engine's encoder display reaches the surface. The program makes it before the surface and
// hands it the engine once the model exists; until then a press or a turn does nothing.
#pragma once

#include "link/midi/SurfacePages.h"
#include "link/usercontrol/UserControlServices.h"

class ControlSurface;
class UserControlEngine;

class UserControlSurfacePages : public SurfacePages,
                                public UserControlServices
{
public:
    /** Where the encoders are shown (null: nowhere). */
    void setSurface (ControlSurface* s) noexcept { surface = s; }
    /** The engine the presses and turns go to (null: none). */
    void setEngine (UserControlEngine* e) noexcept { engine = e; }

    // SurfacePages
    void pressUserButton (int set, int button) override;
    void turnUserEncoder (int set, int encoder, int delta) override;
    void refreshUserEncoders (int set) override;

    // UserControlServices
    void showUserEncoder (int encoder, Cparam* target) override;

private:
    ControlSurface* surface = nullptr;
    UserControlEngine* engine = nullptr;
};
