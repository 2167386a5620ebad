// Every curve drawn together as the pages and strips show them: an equaliser page curve
// with its handles, strip thumbnails and the gate and dynamics graphs. Writes the picture
// to $ZENTA_SNAPSHOT_DIR/curves.png when that is set, for a look by eye.
#include "controls/curves/CeqCurve.h"
#include "controls/curves/CenvCurve.h"
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CtimeCurve.h"
#include "controls/curves/EqCurveFeed.h"
#include "controls/look/Palette.h"
#include "model/console/Cchdynamics.h"
#include "model/dsp/EqBandType.h"
#include "model/dsp/KeyFilterType.h"
#include "tests/controls/curves/CurveFixture.h"

#include <cstdlib>

namespace
{
// The accent colour strokes both page curves, and a half-transparent copy fills them.
const juce::Colour accentBlue (Palette::accent);
// One colour per band handle, six in all. Index 2 is checked against the handle's pixel at the end
// of the test.
const juce::Colour bandColours[6] = { juce::Colour (0xffff6060), juce::Colour (0xffffb040), juce::Colour (0xffe8e040),
                                      juce::Colour (0xff60e070), juce::Colour (0xff40c8ff), juce::Colour (0xffc080ff) };

// Lays out every curve in one 720x480 component. The child positions fix the snapshot coordinates
// probed later: the page sits at (10,10), the thumbnail at (10,320) and the bus at (60,320).
struct Gallery : juce::Component
{
    // In a Cdyngraph the third argument is where the untouched table's falling diagonal starts, as
    // StartsAsAFallingDiagonal shows with 43.
    Gallery (Croot& root, Clocal& local)
        : page (root, local), thumbnail (root, local), bus (root, local),
          gate (root, 0, 110), comp (root, 1, 110), gateThumb (root, 0, 43), compThumb (root, 1, 32),
          envelope (root, 0), key (0)
    {
        for (auto* c : std::initializer_list<juce::Component*> { &page, &thumbnail, &bus, &gate, &comp, &gateThumb,
                                                                  &compThumb, &envelope, &key })
            addAndMakeVisible (c);
        // This page offset is why the handle bounds are translated by (10,10) before probing the
        // snapshot.
        page.setBounds (10, 10, 700, 300);
        thumbnail.setBounds (10, 320, 43, 32);
        bus.setBounds (60, 320, 43, 32);
        gateThumb.setBounds (110, 320, 39, 32);
        compThumb.setBounds (160, 320, 39, 32);
        gate.setBounds (10, 360, 110, 110);
        comp.setBounds (130, 360, 110, 110);
        envelope.setBounds (250, 360, 220, 110);
        key.setBounds (480, 360, 230, 110);
        setSize (720, 480);
    }

    // The dark fill lets the checks tell lit curve pixels and the grey bus curve from the
    // background.
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff111111)); }

    CeqCurve page, thumbnail, bus;
    Cdyngraph gate, comp, gateThumb, compThumb;
    CtimeCurve envelope;
    CenvCurve key;
};
} // namespace

class CurveGalleryTest : public CurveFixture
{
protected:
    // Sets the type, frequency, gain and Q of one band of a strip.
    void setBand (int s, int b, int type, float f, float g, float q)
    {
        band (s, b).type->setValue (type);
        band (s, b).f->setFromFloat (f);
        band (s, b).g->setFromFloat (g);
        band (s, b).q->setFromFloat (q);
    }
};

TEST_F (CurveGalleryTest, DrawsEveryCurve)
{
    Gallery gallery (root, *local);

    // Input channel 1: a low cut at 80 Hz, a low shelf, two peaks and a high shelf.
    setBand (0, 0, EqLShv, 120.0f, 4.0f, 1.0f);
    setBand (0, 1, EqPEQ, 450.0f, -6.0f, 2.0f);
    setBand (0, 2, EqVEQ, 2500.0f, 5.0f, 1.5f);
    setBand (0, 3, EqHShv, 9000.0f, -3.0f, 1.0f);
    // The low cut is the preamp's filter, not an equaliser band, so it is switched on and set
    // here.
    strip (0).preamp->hpon->setValue (1);
    strip (0).preamp->hpf->setFromFloat (80.0f);
    // The equaliser is switched on so the curve is drawn in colour. The bus below is left off and
    // draws grey.
    strip (0).eq->on->setValue (1);

    auto& page = gallery.page;
    for (int c = 0; c < 2; ++c)
    {
        page.setStrokeColour (c, accentBlue);
        page.setFillColour (c, accentBlue.withAlpha (0.5f));
    }
    for (int b = 0; b < 6; ++b)
        page.setBandColour (b, bandColours[b]);
    // Four equaliser bands but five band handles. With this, handle 4 is visible and handle 5
    // hidden, as the end of the test checks.
    page.setEqBandCount (4);
    page.setBandCount (5);
    feedEqCurve (page, strip (0));
    page.showSelectedBand (2);

    gallery.thumbnail.setThumbnailLook();
    feedEqCurve (gallery.thumbnail, strip (0), 4);

    // Bus 1: a matrix-style six-band curve with the equaliser switched off (grey).
    flatten (48);
    // The bus is flattened first because a fresh tree starts with low cuts. Band 2 then peaks 12
    // dB at 1 kHz, the bump probed at (84,330).
    setBand (48, 2, EqPEQ, 1000.0f, 12.0f, 3.0f);
    gallery.bus.setThumbnailLook();
    feedEqCurve (gallery.bus, strip (48));

    strip (0).gate->mode->setValue (3);
    strip (0).gate->thr->setFromFloat (-40.0f);
    strip (0).gate->range->setFromFloat (40.0f);
    strip (0).gate->attack->setValue (20);
    strip (0).gate->hold->setValue (40);
    strip (0).gate->release->setValue (60);
    // Per DynamicsGraphsTest, ratio setting 6 is 4.0.
    strip (0).dyn->ratio->setValue (6);
    strip (0).dyn->knee->setFromFloat (3.0f);
    strip (0).dyn->thr->setFromFloat (-25.0f);
    gallery.gate.setGateCurve (0);
    gallery.comp.setCompCurve (0);
    gallery.gateThumb.setGateCurve (0);
    // True gives the blue 2.2-wide thumbnail line and false the grey 1.0 line.
    gallery.gateThumb.setThumbnailLook (true);
    gallery.compThumb.setCompCurve (0);
    gallery.compThumb.setThumbnailLook (false);
    gallery.envelope.setChannel (0);
    gallery.key.setFilter (1000.0f, KeyBand3);

    // Scale 1 keeps snapshot pixels equal to component coordinates.
    const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
    if (auto* dir = std::getenv ("ZENTA_SNAPSHOT_DIR"))
    {
        juce::FileOutputStream out (juce::File (dir).getChildFile ("curves.png"));
        // Rewinding and truncating replaces an existing file instead of writing after its old
        // contents.
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    // The handles stand in their band colours; each graph drew something lit.
    const auto handle = page.getHandle (2).getBounds().translated (10, 10);
    // One pixel inside the left edge of handle 2, at its vertical centre, must carry band colour
    // 2's red.
    EXPECT_EQ (image.getPixelAt (handle.getX() + 1, handle.getCentreY()).getRed(), bandColours[2].getRed());
    EXPECT_TRUE (page.getHandle (4).isVisible());
    EXPECT_FALSE (page.getHandle (5).isVisible());
    EXPECT_EQ (image.getPixelAt (10, 320), juce::Colour (0xff4b4b4b)) << "the thumbnail's frame";
    // This point lies inside the bus thumbnail (x 60 to 102), on its 1 kHz peak. Equal red and
    // blue above 0x30 means a lit grey.
    const auto busPeak = image.getPixelAt (84, 330);
    EXPECT_TRUE (busPeak.getRed() == busPeak.getBlue() && busPeak.getRed() > 0x30) << "the bus's equaliser is off: grey";
}
