// The twelve scale types of the effect-editor fader (see FxFaderTypes.h). Types 0, 1, 2 and
// 10 draw nothing of their own: they are drag areas over the editor's own drawing.
#include "controls/sliders/FxFaderTypes.h"

#include "controls/images/ImageNames.h"

const FxFaderType gFxFaderTypes[fxFaderTypeCount] = {
    // inner width, height, y; span; track picture; thumb picture
    { 0, 0, -1, 82, {}, {} },
    { 12, 82, -1, 64, {}, {} },
    { 17, 182, -1, 150, {}, {} },
    { 19, 126, -1, 102, { ImageNames::fxFader3Track, 0, 0 }, { ImageNames::fxFader3Thumb, 0, 0 } },
    { 19, 126, -1, 102, {}, { ImageNames::fxFader3Thumb, 0, 0 } },
    { 47, 114, -1, 96, { ImageNames::fxFader5Back, 0, 0 }, { ImageNames::fxFader5Thumb, 0, 0 } },
    { 47, 114, -1, 96, { ImageNames::fxFader6Back, 0, 0 }, { ImageNames::fxFader5Thumb, 0, 0 } },
    { 47, 114, -1, 96, { ImageNames::fxFader7Back, 0, 0 }, { ImageNames::fxFader5Thumb, 0, 0 } },
    { 41, 180, 10, 142, { ImageNames::fxFader8Track, 0, 0 }, { ImageNames::fxFader8Thumb, 8, 4 } },
    { 41, 154, 10, 116, { ImageNames::fxFader9Track, 0, 0 }, { ImageNames::fxFader8Thumb, 9, 4 } },
    { 0, 0, -1, 82, {}, {} },
    { 20, 146, 8, 109, { ImageNames::fxFader11Track, 0, 0 }, { ImageNames::fxFader11Thumb, 0, 0 } },
};
