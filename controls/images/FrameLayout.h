// How the frames of a filmstrip picture lie.
#pragma once

enum class FrameLayout
{
    across, // frames side by side
    down,   // frames one above the other
};
