// The channel pages' switches, drawn at twice the size they are shown: a dark key with a light
// symbol that glows in the accent colour when lit (phantom power glows red), as the desk
// strips' switches do. The symbols name the function: band bypass (a bell crossed out), low
// cut (a slope rising from the left), stereo link L and R, 48 V, polarity, delay (delta t),
// insert (FX), main stereo (LR), mono/centre (M/C), the position switch's PRE, the insert
// position's arrows and the sends' power symbol.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
const Colour phantomRed (0xffff4242);
const Colour keyTop (0xff4a4a4a), keyBottom (0xff1c1c1c);

void key (Graphics& g, Rectangle<float> frame, bool lit, Colour lamp)
{
    const auto body = frame.reduced (frame.getWidth() * 0.06f);
    const float corner = frame.getWidth() * 0.12f;
    if (lit)
        DeskStyle::litBody (g, body, corner, lamp.brighter (0.2f), lamp.darker (0.6f));
    else
        DeskStyle::litBody (g, body, corner, keyTop, keyBottom);
}

/** A key with a symbol on the 24-unit grid, inset so it keeps clear of the rim. */
void keyWith (Graphics& g, Rectangle<float> frame, bool lit, const Glyph& symbol, Colour lamp = DeskStyle::accent)
{
    key (g, frame, lit, lamp);
    symbol.fill (g, frame.reduced (frame.getWidth() * 0.16f), lit ? DeskStyle::ink : DeskStyle::marking);
}

Glyph bypassGlyph()
{
    Glyph bell;
    bell.polyline ({ 2, 17, 7, 16, 10, 9, 12, 6, 14, 9, 17, 16, 22, 17 }, 2.0f);
    return bell;
}

Glyph lowCutGlyph()
{
    Glyph slope;
    slope.polyline ({ 3, 20, 9, 9, 13, 7, 22, 7 }, 2.2f);
    return slope;
}

Glyph textGlyph (const char* text, float size = 12.0f)
{
    Glyph g;
    g.text (text, 0, 12.0f - size / 2.0f, 24, size);
    return g;
}

Glyph linkGlyph (const char* side)
{
    Glyph g;
    g.ovalRing (8, 7, 5, 3.2f, 1.8f).ovalRing (16, 7, 5, 3.2f, 1.8f);
    g.text (side, 4, 12, 16, 11);
    return g;
}

// The sends link: two rings joined, over "ALL": a change reaches every input.
Glyph sendsLinkGlyph()
{
    Glyph g;
    g.ovalRing (8, 8, 5, 3.2f, 1.8f).ovalRing (16, 8, 5, 3.2f, 1.8f);
    g.text ("ALL", 3, 13, 18, 8);
    return g;
}

// A check mark: edit a group's members.
void checkMark (Graphics& g, Rectangle<float> f, bool pressed)
{
    Glyph mark;
    mark.polyline ({ 4, 13, 10, 19, 20, 5 }, 3.0f);
    mark.fill (g, f.reduced (f.getWidth() * 0.12f), pressed ? DeskStyle::accent : Colour (0xff808080));
}

Glyph polarityGlyph()
{
    Glyph g;
    g.ring (12, 12, 6.5f, 2.0f).line (5, 19, 19, 5, 2.0f);
    return g;
}

Glyph delayGlyph()
{
    Glyph g;
    g.polyline ({ 3, 16, 7, 6, 11, 16, 3, 16 }, 1.8f);
    g.text ("t", 12, 6, 10, 12);
    return g;
}

Glyph powerGlyph()
{
    Glyph g;
    g.arc (12, 13, 7, 35, 325, 2.2f).line (12, 3, 12, 12, 2.2f);
    return g;
}

using Draw = void (*) (Graphics&, Rectangle<float>, bool);

template <Glyph (*make)(), bool red = false>
void glyphKey (Graphics& g, Rectangle<float> f, bool lit)
{
    keyWith (g, f, lit, make(), red ? phantomRed : DeskStyle::accent);
}

Glyph linkL() { return linkGlyph ("L"); }
Glyph linkR() { return linkGlyph ("R"); }
Glyph phantom() { return textGlyph ("48V", 10.0f); }
Glyph insert() { return textGlyph ("FX", 12.0f); }
Glyph mainStereo() { return textGlyph ("LR", 12.0f); }
Glyph mainMono() { return textGlyph ("M/C", 10.0f); }

// PRE: bright lettering on the key when the processor comes before, dimmed when after.
void positionKey (Graphics& g, Rectangle<float> f, bool bright)
{
    key (g, f, false, DeskStyle::accent);
    textGlyph ("PRE", 10.0f).fill (g, f.reduced (f.getWidth() * 0.16f), bright ? DeskStyle::accent : Colour (0xff5a5a5a));
}

// An arrow pointing down at the insert's place: in the accent colour where the insert sits,
// grey where it does not. No key: it stands on the page's panel.
void insertArrow (Graphics& g, Rectangle<float> f, bool bright)
{
    Path arrow;
    arrow.addRectangle (6.0f, 2.0f, 4.0f, 28.0f);
    arrow.addTriangle (1.0f, 30.0f, 15.0f, 30.0f, 8.0f, 46.0f);
    DeskStyle::fillFitted (g, arrow, f, bright ? DeskStyle::accent : Colour (0xff5a5a5a));
}

// The power symbol in grey when off, in the accent colour when on; no key, it sits on a slider row.
void powerSymbol (Graphics& g, Rectangle<float> f, bool on)
{
    powerGlyph().fill (g, f.reduced (f.getWidth() * 0.12f), on ? DeskStyle::accent : Colour (0xff808080));
}
} // namespace

std::vector<Picture> channelPagePictures()
{
    std::vector<Picture> all;
    auto pair = [&all] (const char* off, const char* on, int size, Draw draw) {
        all.push_back ({ off, size, size, 1, FrameLayout::across, [draw] (Graphics& g, Rectangle<float> f, int) { draw (g, f, false); } });
        all.push_back ({ on, size, size, 1, FrameLayout::across, [draw] (Graphics& g, Rectangle<float> f, int) { draw (g, f, true); } });
    };
    pair (ImageNames::eqBypass, ImageNames::eqBypassDown, 36, glyphKey<bypassGlyph>);
    pair (ImageNames::lowCutSwitch, ImageNames::lowCutSwitchDown, 48, glyphKey<lowCutGlyph>);
    pair (ImageNames::detailLinkLeft, ImageNames::detailLinkLeftDown, 48, glyphKey<linkL>);
    pair (ImageNames::detailLinkRight, ImageNames::detailLinkRightDown, 48, glyphKey<linkR>);
    pair (ImageNames::detailPhantom, ImageNames::detailPhantomDown, 48, glyphKey<phantom, true>);
    pair (ImageNames::detailPolarity, ImageNames::detailPolarityDown, 48, glyphKey<polarityGlyph>);
    pair (ImageNames::detailDelay, ImageNames::detailDelayDown, 48, glyphKey<delayGlyph>);
    pair (ImageNames::detailInsert, ImageNames::detailInsertDown, 28, glyphKey<insert>);
    pair (ImageNames::detailMainStereo, ImageNames::detailMainStereoDown, 48, glyphKey<mainStereo>);
    pair (ImageNames::detailMainMono, ImageNames::detailMainMonoDown, 48, glyphKey<mainMono>);
    // The position switch: the bright picture while the value is 0 (PRE), the dark one at 1.
    pair (ImageNames::positionPost, ImageNames::positionPre, 36, positionKey);
    pair (ImageNames::sendPower, ImageNames::sendPowerDown, 36, powerSymbol);
    pair (ImageNames::sendsLinkButton, ImageNames::sendsLinkButtonDown, 72, glyphKey<sendsLinkGlyph>);
    pair (ImageNames::groupEdit, ImageNames::groupEditDown, 72, checkMark);
    for (bool bright : { true, false })
        all.push_back ({ bright ? ImageNames::insertArrow : ImageNames::insertArrowOff, 16, 48, 1, FrameLayout::across,
                         [bright] (Graphics& g, Rectangle<float> f, int) { insertArrow (g, f, bright); } });
    return all;
}
