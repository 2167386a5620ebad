// The stereo links of strip pairs as the console applies them: a change of one strip of a
// linked pair reaches its partner, within the scope the link options (config/linkcfg)
// allow. The editor runs these itself only while it works without a console.
#pragma once

class Cchannel;
class Cconfig;
class Cparam;
class Croot;

/** The link options of config/linkcfg, read at one moment. */
struct LinkScope
{
    bool hadly = false;   // delay, preamp and head amplifiers
    bool eq = false;
    bool dyn = false;     // gate, dynamics, insert and their key filters
    bool fdrmute = false; // mix and groups

    static LinkScope of (const Cconfig* config) noexcept;
    /** Whether a change of a section of this kind (a record category 1..18) is linked. */
    bool covers (int sectionKind) const noexcept;
    /** Whether a whole-strip copy takes a parameter whose direct parent has this kind. */
    bool recalls (int parentKind) const noexcept;
};

/** Strip 0..69 of `console` is linked with its partner (strip XOR 1); false without one. */
bool isStripLinked (const Croot* console, int strip) noexcept;

/** Copies a change of strip `index` of `console` (record category `category`, parameter p)
    to the partner strip, to the partner's head amplifier, the paired send, or grouped
    loudspeakers, all of `console`. */
void propagateLinkedChange (Croot& console, int index, int category, Cparam* p);

/** The pair of `console` starting at strip `index` (even) was linked or unlinked. */
void linkChannelPair (Croot& console, int index);

/** Strip `index` of `console` is copied onto strip `index` + 1. */
void copyStripToPartner (Croot& console, int index);

/** Link option 0..3 (hadly, eq, dyn, fdrmute) of `console` was switched: on copies that
    scope across every linked pair of it. */
void applyLinkConfig (Croot& console, int option, int on);
