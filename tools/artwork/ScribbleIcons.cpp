// The 73 scribble-strip pictograms on a 24 x 24 grid: drums, guitars, keys, winds, strings,
// voices, microphones, players, speakers, effects and general marks.
#include "tools/artwork/ScribbleIcons.h"

namespace
{
// Shared parts.
Glyph drumSide (float top, float bottom, float halfWidth)
{
    Glyph g;
    // Draws a drum shell centred on x = 12: an oval head at top, two sides at 12 ± halfWidth down
    // to bottom, and a half arc centred 2.2 above bottom (the same 2.2 passed to ovalRing). For
    // example, the snare's drumSide (11, 18, 8) puts the sides at x = 4 and x = 20, running from y
    // = 11 to y = 18, with the arc centred at y = 15.8.
    g.ovalRing (12, top, halfWidth, 2.2f).line (12 - halfWidth, top, 12 - halfWidth, bottom)
        .line (12 + halfWidth, top, 12 + halfWidth, bottom).arc (12, bottom - 2.2f, halfWidth, 90, 270);
    return g;
}

Glyph cymbal (float y, float halfWidth)
{
    Glyph g;
    // The plate is a flat triangle rising 1.6 above y at its centre and dropping 1.2 below it at
    // its ends, on a stand from y down to a foot at y = 22. For the hi-hat, cymbal (6, 9) spans x
    // = 3 to x = 21 with its apex at y = 4.4, and the hi-hat adds a second plate 2 to 2.4 units
    // lower.
    g.polygon ({ 12 - halfWidth, y + 1.2f, 12, y - 1.6f, 12 + halfWidth, y + 1.2f }).line (12, y, 12, 22).line (8, 22, 16, 22);
    return g;
}

Glyph head (float cx, float cy, float r)
{
    Glyph g;
    // A head disc with a shoulder arc below it: the arc is centred r * 3.2 under the head, with
    // radius r * 1.9. For the lead vocal (r = 4.2), that puts the centre at y = 20.44 and the
    // radius at 7.98. The arc is drawn 1.6 times thicker than the default stroke.
    g.disc (cx, cy, r).arc (cx, cy + r * 3.2f, r * 1.9f, -70, 70, Glyph::stroke * 1.6f);
    return g;
}

Glyph handheldMic (float angle)
{
    Glyph g;
    // Only a zero angle gives the upright mic, with its head at (12, 6) and a handle from the
    // head's bottom edge at y = 10 down to y = 21. Any other value gives the same tilted form,
    // head at (16, 6) and handle down to (7, 20), because the number is not used otherwise.
    if (angle == 0)
        g.disc (12, 6, 4).line (12, 10, 12, 21, 3.0f);
    else
        g.disc (16, 6, 4).line (14, 9, 7, 20, 3.0f);
    return g;
}

Glyph speakerBox (float w, float h, int cones)
{
    Glyph g;
    // Top-left corner chosen so the w by h box is centred on (12, 12). For the main speaker (13 by
    // 20), that gives x = 5.5 and y = 2.
    const float x = 12 - w / 2, y = 12 - h / 2;
    g.frame (x, y, w, h, 1.5f);
    // A cones value of 1 gives one centred ring of radius 0.28w with a dust cap. Any other value
    // gives a woofer at 68 % of the height and a tweeter at 24 %. For the main speaker, the woofer
    // sits at y = 15.6 with radius 3.38, and the tweeter at y = 6.8 with radius 1.56.
    if (cones == 1)
        g.ring (12, 12, w * 0.28f).disc (12, 12, 1.2f);
    else
        g.ring (12, y + h * 0.68f, w * 0.26f).ring (12, y + h * 0.24f, w * 0.12f);
    return g;
}

Glyph keys (float top, float bottom)
{
    Glyph g;
    g.frame (2, top, 20, bottom - top, 1.0f);
    // The loop stops below 21, so the dividers fall at x = 6, 10, 14 and 18. These split the
    // 20-wide frame into five white keys, each 4 wide.
    for (float x = 6; x < 21; x += 4)
        g.line (x, top, x, bottom, 1.0f);
    // Black keys are 60 % of the key height and leave a gap around the centre, so they read as two
    // pairs. For the keyboard (7 to 17), each black key is 6 tall.
    for (float x : { 4.5f, 8.5f, 14.5f, 18.5f })
        g.box (x - 1, top, 2.2f, (bottom - top) * 0.6f);
    return g;
}

Glyph waves (float x, int count, float spread)
{
    Glyph g;
    // Arcs share one centre and grow by spread each step. The reverb's waves (4, 4, 3.5) gives
    // radii 3, 6.5, 10 and 13.5.
    for (int i = 0; i < count; ++i)
        g.arc (x, 12, 3.0f + (float) i * spread, 45, 135);
    return g;
}

Glyph guitarBody (float cx, float cy, float scale)
{
    Glyph g;
    // Scale multiplies both the radii and the offsets from cy. With a scale of 0.9, the lower bout
    // sits at y = cy + 2.25 with radii 4.68 by 4.14.
    g.oval (cx, cy + 2.5f * scale, 5.2f * scale, 4.6f * scale).oval (cx, cy - 3.0f * scale, 4.0f * scale, 3.6f * scale);
    return g;
}

Glyph bowedString (float bodyScale)
{
    // The violin, cello and double bass differ here only in bodyScale (0.75, 0.95, 1.1). Over the
    // body go the neck up to (19, 2), a short tail line, and the bow crossing from (14, 20) to
    // (22, 12).
    Glyph g = guitarBody (10, 15, bodyScale);
    g.line (10, 12, 19, 2, 1.8f).line (5, 22, 8, 19).line (14, 20, 22, 12, 1.0f);
    return g;
}

} // namespace

// Each entry pairs a name with a lambda that builds its Glyph afresh on every call. Entries that
// reuse a shared part take its Glyph and add strokes to it.
const ScribbleIcon scribbleIcons[] = {
    // Drums and percussion
    { "kick drum", [] { Glyph g; return g.ring (12, 12, 9.5f).ring (12, 12, 4.0f).disc (12, 12, 1.5f); } },
    { "snare", [] { Glyph g = drumSide (11, 18, 8); return g.line (4, 3, 13, 8).line (20, 3, 11, 8); } },
    { "rack tom", [] { return drumSide (7, 17, 7.5f); } },
    { "floor tom", [] { Glyph g = drumSide (5, 19, 8.5f); return g.line (4, 19, 3, 23).line (20, 19, 21, 23); } },
    { "hi-hat", [] { Glyph g = cymbal (6, 9); return g.polygon ({ 3, 9.2f, 12, 6.8f, 21, 9.2f }); } },
    { "ride", [] { return cymbal (7, 10); } },
    { "crash", [] { Glyph g; return g.polygon ({ 2, 9, 13, 4, 22, 6 }).line (12, 6, 12, 22).line (8, 22, 16, 22); } },
    { "drum kit", [] {
          Glyph g;
          return g.ring (12, 16, 5.5f).ovalRing (4.5f, 10, 3, 1.4f).ovalRing (19.5f, 10, 3, 1.4f)
              .polygon ({ 1, 5, 6, 3.5f, 11, 5 }).polygon ({ 13, 4, 18, 2.5f, 23, 4 });
      } },
    { "conga", [] {
          Glyph g;
          return g.ovalRing (12, 4, 5, 1.8f).polyline ({ 7, 4, 5.5f, 12, 8, 21, 16, 21, 18.5f, 12, 17, 4 });
      } },
    { "bongos", [] { Glyph g; return g.ovalRing (7, 8, 4.5f, 1.8f).ovalRing (17, 9, 4, 1.6f).frame (3, 8, 8, 10, 2).frame (13, 9, 8, 9, 2); } },
    { "tambourine", [] {
          Glyph g;
          g.ring (12, 12, 9);
          // Six jingles, stepping 60 degrees round a ring of radius 9. Multiplying by 0.01745
          // turns degrees into radians. At a = 0 the jingle sits at (12, 3); at a = 60 it sits at
          // about (19.8, 7.5).
          for (float a = 0; a < 360; a += 60)
              g.disc (12 + 9 * std::sin (a * 0.01745f), 12 - 9 * std::cos (a * 0.01745f), 2.0f);
          return g;
      } },
    { "cowbell", [] { Glyph g; return g.polygon ({ 8, 4, 16, 4, 20, 20, 4, 20 }).line (12, 4, 12, 1.5f, 2.5f); } },
    { "maracas", [] { Glyph g; return g.oval (7, 7, 4, 5).oval (17, 7, 4, 5).line (8, 12, 10, 22, 2.2f).line (16, 12, 14, 22, 2.2f); } },
    { "vibraphone", [] {
          Glyph g;
          // Each bar starts 1.3 lower and is 2.2 shorter than the last, so the bottoms rise by 0.9
          // per bar. The first bar runs from y = 4 to y = 20; the sixth, at x = 19.5, runs from y
          // = 10.5 to y = 15.5.
          for (int i = 0; i < 6; ++i)
              g.box (2.5f + (float) i * 3.4f, 4 + (float) i * 1.3f, 2.4f, 16 - (float) i * 2.2f, 0.8f);
          return g;
      } },
    { "drum machine", [] {
          Glyph g;
          g.frame (2, 5, 20, 14, 1.5f);
          // Pads in two rows of four, 2.8 square. The last pad ends at x = 19.9 and y = 15.4,
          // inside the frame, which ends at x = 22 and y = 19.
          for (int r = 0; r < 2; ++r)
              for (int c = 0; c < 4; ++c)
                  g.box (4.5f + (float) c * 4.2f, 8 + (float) r * 4.6f, 2.8f, 2.8f, 0.5f);
          return g;
      } },

    // Guitars and basses
    { "electric guitar", [] {
          Glyph g = guitarBody (9, 16, 0.9f);
          // The headstock box at (18.5, 0.8) sits at the neck's upper end. The thin box at (6, 15)
          // is the one part that the acoustic guitar lacks.
          return g.line (11, 12, 20, 3, 2.0f).box (18.5f, 0.8f, 4, 3.2f, 1).box (6, 15, 6, 1.6f);
      } },
    { "acoustic guitar", [] {
          Glyph g = guitarBody (9, 15, 1.1f);
          return g.line (11, 12, 20, 3, 2.0f).box (18.5f, 0.8f, 4, 3.2f, 1);
      } },
    { "bass guitar", [] {
          Glyph g = guitarBody (8, 17, 0.8f);
          return g.line (10, 14, 22, 2, 2.0f).disc (21.5f, 2.5f, 1.6f);
      } },
    { "guitar amp", [] {
          Glyph g;
          g.frame (2, 4, 20, 16, 1.5f).box (2, 4, 20, 4, 1.5f).ring (12, 14.5f, 4);
          return g;
      } },
    { "bass cabinet", [] {
          Glyph g;
          return g.frame (3, 2, 18, 20, 1.5f).ring (8, 7.5f, 3).ring (16, 7.5f, 3).ring (8, 16.5f, 3).ring (16, 16.5f, 3);
      } },
    { "DI box", [] { Glyph g; return g.frame (3, 7, 18, 10, 2).text ("DI", 5, 8, 14, 8).line (1, 12, 3, 12); } },
    { "banjo", [] { Glyph g; return g.ring (9, 15, 6).disc (9, 15, 3).line (13, 11, 21, 2, 2.0f); } },
    { "mandolin", [] { Glyph g; return g.oval (9, 15, 5.5f, 6.5f).line (12, 11, 20, 3, 1.8f); } },
    // Keys
    { "grand piano", [] {
          Glyph g;
          return g.polygon ({ 2, 10, 2, 6, 8, 3, 16, 4, 22, 10 }).box (2, 11, 20, 4, 0.8f).line (4, 15, 4, 21).line (20, 15, 20, 21);
      } },
    { "keyboard", [] { return keys (7, 17); } },
    { "organ", [] {
          // Keys pushed down to y = 13 to 20 leave room for four drawbars above them, each running
          // from y = 3 to y = 11.
          Glyph g = keys (13, 20);
          for (float x : { 5.0f, 9.0f, 13.0f, 17.0f })
              g.box (x, 3, 2.2f, 8, 1);
          return g;
      } },
    { "synthesizer", [] {
          Glyph g = keys (12, 20);
          return g.ring (6, 6, 2.2f, 1.2f).ring (12, 6, 2.2f, 1.2f).ring (18, 6, 2.2f, 1.2f);
      } },
    { "accordion", [] {
          Glyph g;
          g.box (2, 5, 4, 14, 1).box (18, 5, 4, 14, 1);
          // Bellows folds at x = 8, 10.5, 13 and 15.5, filling the gap between the end boxes at x
          // = 2 to 6 and x = 18 to 22.
          for (float x = 8; x < 17; x += 2.5f)
              g.line (x, 5, x, 19, 1.2f);
          return g;
      } },

    // Winds and brass
    { "trumpet", [] {
          Glyph g;
          return g.polygon ({ 16, 12, 22, 7, 22, 17 }).line (2, 12, 17, 12, 2.0f).frame (7, 7, 8, 10, 3, 1.5f).line (9, 4, 9, 7).line (12, 4, 12, 7);
      } },
    { "trombone", [] {
          Glyph g;
          return g.polygon ({ 16, 7, 22, 3, 22, 11 }).line (2, 7, 17, 7).frame (4, 7, 14, 8, 4, 1.5f).line (2, 15, 8, 15);
      } },
    { "saxophone", [] {
          Glyph g;
          return g.polyline ({ 9, 2, 10, 4, 10, 17 }, 2.4f).arc (14, 17, 4, 90, 270, 2.6f).polygon ({ 16, 17, 20, 9, 23, 11, 18, 18 });
      } },
    { "clarinet", [] { Glyph g; return g.line (4, 3, 17, 18, 2.2f).polygon ({ 15, 16, 21, 22, 14, 21, 17, 17 }).disc (8, 7.5f, 0.9f); } },
    { "flute", [] {
          Glyph g;
          g.line (2, 18, 22, 6, 2.0f);
          // Holes follow the tube line x = 2 + 20t, y = 18 - 12t, lifted 1.6 so they sit above it.
          // For t = 0.5, a hole lands at (12, 10.4).
          for (float t : { 0.35f, 0.5f, 0.65f, 0.8f })
              g.disc (2 + 20 * t, 18 - 12 * t - 1.6f, 0.9f);
          return g;
      } },
    { "french horn", [] { Glyph g; return g.ring (11, 12, 7).ring (11, 12, 3.5f, 1.2f).polygon ({ 16, 17, 23, 22, 23, 14 }); } },
    { "tuba", [] { Glyph g; return g.polygon ({ 6, 2, 18, 2, 14, 8, 10, 8 }).frame (8, 8, 8, 13, 3).line (16, 14, 20, 14); } },
    // Strings
    { "violin", [] { return bowedString (0.75f); } },
    { "cello", [] { Glyph g = bowedString (0.95f); return g.line (10, 21, 10, 23); } },
    { "double bass", [] { Glyph g = bowedString (1.1f); return g.line (10, 21, 10, 23.5f, 2.0f); } },
    { "harp", [] {
          Glyph g;
          g.polyline ({ 5, 21, 5, 3, 19, 9, 19, 21, 5, 21 }, 1.8f);
          // Strings at x = 8, 11, 14 and 17. Each top, at 6 + (x - 5) * 0.42, follows the neck's
          // slope but starts about 3 below it.
          for (float x = 8; x < 18; x += 3)
              g.line (x, 6 + (x - 5) * 0.42f, x, 21, 1.0f);
          return g;
      } },
    // Voices
    { "lead vocal", [] { return head (12, 7, 4.2f); } },
    { "female vocal", [] {
          Glyph g = head (12, 7, 4.2f);
          return g.polyline ({ 7.5f, 6, 6, 12, 8, 13 }, 2.0f).polyline ({ 16.5f, 6, 18, 12, 16, 13 }, 2.0f);
      } },
    { "backing vocals", [] { Glyph g = head (8, 8, 3.2f); g.disc (17, 6, 3.2f).arc (17, 16, 6, -70, 70, 2.6f); return g; } },
    { "choir", [] {
          Glyph g;
          // Built inline rather than through head: the discs are smaller (2.6), and the shoulder
          // arcs are set at y = 16 with radius 4.6.
          for (float x : { 5.0f, 12.0f, 19.0f })
              g.disc (x, 7, 2.6f).arc (x, 16, 4.6f, -70, 70, 2.2f);
          return g;
      } },
    { "speech", [] { Glyph g = head (9, 9, 4); return g.arc (16, 9, 3, 45, 135).arc (16, 9, 6, 45, 135); } },
    // Microphones
    { "handheld mic", [] { return handheldMic (0); } },
    { "wireless mic", [] { Glyph g = handheldMic (0); return g.arc (12, 6, 7, -60, -20).arc (12, 6, 7, 20, 60); } },
    { "condenser mic", [] {
          Glyph g;
          return g.frame (8, 2, 8, 12, 4).line (8, 8, 16, 8, 1.2f).arc (12, 9, 7, 100, 260).line (12, 16, 12, 21).line (8, 21.5f, 16, 21.5f);
      } },
    { "headset mic", [] {
          Glyph g;
          return g.arc (12, 12, 8, -100, 100).box (2.5f, 10, 3.5f, 6, 1.5f).box (18, 10, 3.5f, 6, 1.5f).polyline ({ 5, 16, 8, 20, 12, 20 }).disc (13, 20, 1.6f);
      } },
    { "lavalier", [] { Glyph g; return g.frame (9, 3, 6, 9, 3).box (6, 11, 12, 3, 1).polyline ({ 12, 14, 12, 18, 16, 22 }, 1.2f); } },
    { "room mic", [] { Glyph g = handheldMic (1); return g.arc (16, 6, 6, 20, 90).arc (16, 6, 9, 20, 90); } },
    { "talkback", [] {
          Glyph g;
          return g.frame (2, 3, 20, 13, 4).polygon ({ 6, 15, 6, 22, 12, 15 }).text ("TB", 4, 5, 16, 9);
      } },

    // Players and sources
    { "laptop", [] { Glyph g; return g.frame (4, 4, 16, 11, 1).polygon ({ 1, 17, 23, 17, 21, 20, 3, 20 }); } },
    { "CD player", [] { Glyph g; return g.ring (12, 12, 9).ring (12, 12, 3, 1.2f); } },
    { "media player", [] { Glyph g; return g.frame (3, 4, 18, 16, 2).polygon ({ 9, 8, 9, 16, 16, 12 }); } },
    { "phone", [] { Glyph g; return g.frame (7, 2, 10, 20, 2).line (10, 18.5f, 14, 18.5f); } },
    { "turntable", [] { Glyph g; return g.frame (2, 3, 20, 18, 1.5f).ring (10, 12, 6).disc (10, 12, 1.2f).line (19, 5, 17, 15); } },
    { "video", [] { Glyph g; return g.frame (2, 6, 14, 12, 2).polygon ({ 16, 10, 22, 6, 22, 18, 16, 14 }); } },
    { "tape", [] { Glyph g; return g.frame (2, 5, 20, 14, 1.5f).ring (8, 11, 2.5f).ring (16, 11, 2.5f).line (6, 17, 18, 17); } },
    { "radio", [] { Glyph g; return g.frame (2, 8, 20, 13, 2).ring (8, 14.5f, 3).line (14, 12, 19, 12).line (14, 16, 19, 16).line (6, 8, 16, 2); } },

    // Speakers and monitors
    { "main speaker", [] { return speakerBox (13, 20, 2); } },
    { "wedge monitor", [] { Glyph g; return g.polygon ({ 2, 20, 22, 20, 22, 13, 8, 6, 2, 10 }); } },
    { "subwoofer", [] { return speakerBox (20, 18, 1); } },
    { "in-ear monitor", [] { Glyph g; return g.disc (8, 10, 4).polyline ({ 11, 12, 15, 17, 21, 18 }).disc (8, 10, 1.4f); } },
    { "headphones", [] {
          Glyph g;
          return g.arc (12, 13, 9, -90, 90).box (1.5f, 12, 5, 9, 2).box (17.5f, 12, 5, 9, 2);
      } },

    // Effects and processing
    { "reverb", [] { Glyph g = waves (4, 4, 3.5f); return g.disc (4, 12, 1.8f); } },
    { "delay", [] { Glyph g; return g.disc (5, 12, 3.2f).disc (12, 12, 2.4f).disc (18, 12, 1.7f).disc (22, 12, 1.1f); } },
    { "effects", [] { Glyph g; return g.frame (2, 5, 20, 14, 3).text ("FX", 4, 7, 16, 10); } },
    { "equaliser", [] {
          Glyph g;
          // Each pair gives a fader's x and the top of its knob. Every fader gets a full-height
          // slot from y = 3 to y = 21 and a knob 4.4 wide, centred on the slot.
          for (auto [x, y] : { std::pair { 5.0f, 14.0f }, { 10.0f, 7.0f }, { 15.0f, 12.0f }, { 20.0f, 5.0f } })
              g.line (x, 3, x, 21, 1.2f).box (x - 2.2f, y, 4.4f, 3, 1);
          return g;
      } },
    { "compressor", [] { Glyph g; return g.polyline ({ 3, 20, 12, 11, 21, 7 }, 2.0f).polyline ({ 3, 3, 3, 21, 21, 21 }, 1.2f); } },
    { "click track", [] { Glyph g; return g.polygon ({ 8, 3, 16, 3, 20, 21, 4, 21 }).line (12, 18, 17, 6, 1.4f); } },
    { "record", [] { Glyph g; return g.ring (12, 12, 9.5f).disc (12, 12, 5.5f); } },
    { "broadcast", [] {
          Glyph g;
          return g.polygon ({ 12, 10, 16, 22, 8, 22 }).arc (12, 9, 4, -60, 60).arc (12, 9, 8, -60, 60).disc (12, 9, 1.8f);
      } },
    { "star", [] { Glyph g; return g.polygon ({ 12, 1.5f, 15, 9, 23, 9.3f, 16.8f, 14.3f, 19, 22, 12, 17.6f, 5, 22, 7.2f, 14.3f, 1, 9.3f, 9, 9 }); } },
};

// Derived from the array itself, so adding or removing an entry keeps this count correct.
const int scribbleIconTableSize = (int) std::size (scribbleIcons);
