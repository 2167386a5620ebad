// The side-chain key filter types of the gate and the dynamics ("LC6" .. "10.0") and the
// section each one is drawn with.
#pragma once

enum KeyFilterType : int
{
    KeyLC6, KeyLC12, KeyHC6, KeyHC12, KeyBand1, KeyBand2, KeyBand3, KeyBand5, KeyBand10,
    keyFilterTypeCount
};

struct KeyFilterDesign
{
    int design; // a BiquadDesign code
    float q;    // for the band-pass types, else 0
};

/** The design of a key filter type; the unity section for a value that is no type. */
KeyFilterDesign keyFilterDesign (int type) noexcept;
