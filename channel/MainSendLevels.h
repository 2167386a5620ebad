// What a strip sends to the main buses for its pan, assignments and the console's panning mode:
// the left, mono/centre and right gains the main output page shows, and the position of a level
// on its 0..161 display scale.
#pragma once

struct MainSendSettings
{
    bool toStereo = false;  // mix/st
    bool toMono = false;    // mix/mono
    bool linked = false;    // the strip's stereo link: its sends are 3 dB lower
    bool lcr = false;       // /config/mono/mode "LCR" (else "LR+M")
    float pan = 0.0f;       // -100..+100
    float monoLevelDb = -144.0f;
    int monoLevelIndex = 0; // of 0..160
};

struct MainSendGains
{
    float left = 0.0f, centre = 0.0f, right = 0.0f; // linear
};

/** 0 at or below -90 dB, else the linear gain of `db`. */
float mainSendGain (float db) noexcept;

MainSendGains computeMainSendGains (const MainSendSettings& settings) noexcept;

/** The position of a level in dB on the 0..161 display scale (0 at or below -90 dB). */
int levelToDisplayIndex (float db) noexcept;
