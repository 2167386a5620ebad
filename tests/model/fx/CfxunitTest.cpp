// Effect units: their nodes, re-typing offline and connected, the empty parameters beyond a
// type's count, A/B linking of two-channel types, and re-typing while other threads read.
#include "model/fx/Cfxunit.h"
#include "model/core/NodeText.h"
#include "tests/support/RecordingContext.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"

#include <cmath>
#include <functional>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
// FxTree hangs one Cfxunit per unit index under an "fx" group of a fresh root. Each unit gets the
// type count and item list the catalogue gives for that unit. buildPaths runs only after every
// unit is attached, so getPath and findPath in the tests see "/fx/1" for units[0]: paths count
// from 1 while indexes count from 0.
struct FxTree
{
    FxTree()
    {
        auto* fx = root.add (new Cnode ("fx", KindGroup, 0));
        for (int u = 0; u < fxUnitCount; ++u)
            units[u] = fx->add (new Cfxunit (u, fxUnitTypeCount (u), fxUnitTypeItems (u)));
        root.buildPaths();
    }

    Cnode root { "/", KindRoot, 0 };
    Cfxunit* units[fxUnitCount];
};

// Maps a catalogue row to its position in a unit's type list, or -1 if the unit does not offer it.
// The tests need it because a unit's type value is a list position, not a row.
int positionOf (int unit, int row)
{
    for (int pos = 0; pos < fxUnitTypeCount (unit); ++pos)
        if (fxUnitTypeAt (unit, pos) == row)
            return pos;
    return -1;
}
} // namespace

// Units 1 to 4 offer the full 61-entry list; units 5 to 8 offer the 34-entry list starting at
// BEQ2. Source nodes are checked on units 1 and 4 only, and units 5 and 8 have none, so their
// "source" paths find nothing.
TEST (Cfxunit, Nodes)
{
    RecordingContext context;
    FxTree tree;
    auto* fx1 = tree.units[0];
    EXPECT_STREQ (fx1->getPath(), "/fx/1");
    EXPECT_EQ (fx1->getKind(), KindFxUnit);
    EXPECT_EQ (fx1->type->stepCount(), 61);
    EXPECT_EQ (tree.units[4]->type->stepCount(), 34);
    EXPECT_STREQ (tree.units[4]->type->itemText (0), "BEQ2");
    EXPECT_EQ (tree.root.findPath ("fx/1/source/l"), fx1->sourceL);
    EXPECT_EQ (fx1->sourceR->stepCount(), 18);
    EXPECT_STREQ (fx1->sourceR->itemText (17), "M/C");
    EXPECT_EQ (tree.root.findPath ("fx/5/source"), nullptr);
    EXPECT_EQ (tree.root.findPath ("fx/8/source"), nullptr);
    EXPECT_EQ (tree.units[7]->sourceL, nullptr);
    EXPECT_NE (tree.root.findPath ("fx/4/source/r"), nullptr);

    // pars[63] of units[2] is path "par/64". Its index packs the slot into the low part and the
    // parameter number times 256 above it: 2 + 256 * 63 = 16130. Before any type is set it is a
    // one-step int, and lastType is still -1.
    auto* par = tree.units[2]->pars[63];
    EXPECT_EQ (tree.root.findPath ("fx/3/par/64"), par);
    EXPECT_EQ (par->getIndex(), 2 + 256 * 63);
    EXPECT_EQ (par->getSlot(), 2);
    EXPECT_EQ (par->getParamNumber(), 63);
    EXPECT_EQ (par->getKind(), KindInt);
    EXPECT_EQ (par->stepCount(), 1);
    EXPECT_EQ (tree.units[2]->lastType.load(), -1);
}

TEST (Cfxunit, RetypingOfflineSetsTheDefaults)
{
    RecordingContext context;
    FxTree tree;
    RecordingSink sink;
    auto* fx5 = tree.units[4];
    // Set before re-typing so the test can see the re-typing clear it.
    fx5->abLinked = true;

    fx5->type->setValue (positionOf (4, 23)); // BEQ, 32 parameters
    EXPECT_EQ (fx5->currentType(), 23);
    for (int p = 0; p < 32; ++p)
    {
        EXPECT_EQ (fx5->pars[p]->getKind(), KindLinear) << p;
        EXPECT_EQ (fx5->pars[p]->stepCount(), 61) << p;
        EXPECT_EQ (fx5->pars[p]->getValue(), 30) << p;
        EXPECT_TRUE (fx5->pars[p]->isValid()) << p;
        EXPECT_TRUE (fx5->pars[p]->isUsed()) << p;
    }
    // Parameters past the type's count collapse to one step showing "0", invalid and unused. A
    // write of 5 clamps to the only step, 0, and the normalized value is 0, not a division by a
    // zero-width range.
    for (int p = 32; p < fxMaxParams; ++p)
    {
        auto* par = fx5->pars[p];
        EXPECT_EQ (par->getKind(), KindLinear) << p;
        EXPECT_EQ (par->stepCount(), 1) << p;
        EXPECT_EQ (shown (*par), "0") << p;
        EXPECT_FALSE (par->isValid()) << p;
        EXPECT_FALSE (par->isUsed()) << p;
        EXPECT_EQ (par->normalizedValue(), 0.0f) << p; // never 0/0
        par->setValue (5);
        EXPECT_EQ (par->getValue(), 0) << p;
    }

    // One record per default, each naming the unit's "par" container.
    int parRecords = 0;
    // Counts 'N' records whose category is the parameter container and whose index is unit index
    // 4. The count is at least, not exactly, 32, so other records may share these fields.
    for (const auto& r : sink.records)
        parRecords += r.kind == 'N' && r.category == KindFxParams && r.index == 4;
    EXPECT_GE (parRecords, 32);
    EXPECT_FALSE (fx5->abLinked.load());
    // Offline nothing is asked of the console; the type change is reported once as a type event
    // naming unit index 4.
    EXPECT_TRUE (context.requests.empty());
    ASSERT_FALSE (context.fxTypeEvents.empty());
    EXPECT_EQ (context.fxTypeEvents.back(), 4);

    // CNSP on unit 1: Decay logarithmic, default 1.57 s at index 32.
    tree.units[0]->type->setValue (1);
    tree.units[0]->type->setValue (0);
    EXPECT_EQ (tree.units[0]->pars[1]->getKind(), KindLog);
    EXPECT_EQ (tree.units[0]->pars[1]->getValue(), 32);
    EXPECT_EQ (shown (*tree.units[0]->pars[1]), "1.57");
    EXPECT_FALSE (tree.units[0]->pars[12]->isUsed());

    // E/VT: Pattern is an enumeration of 14 at "3/4".
    tree.units[0]->type->setValue (positionOf (0, 16));
    EXPECT_EQ (tree.units[0]->pars[1]->getKind(), KindEnum);
    EXPECT_STREQ (tree.units[0]->pars[1]->textValue(), "3/4");
}

// Connected, a new type only sets the ranges and marks the values invalid: value 0, 61 steps, not
// valid. The console is asked for "fx/5/par" once per new type. lastType records row 25, the row
// behind position 3 on this unit.
TEST (Cfxunit, RetypingConnectedAsksTheConsoleOncePerNewType)
{
    RecordingContext context;
    context.connected = true;
    FxTree tree;
    auto* fx5 = tree.units[4];

    fx5->type->setValue (3); // FLQ
    EXPECT_EQ (fx5->pars[0]->getValue(), 0);
    EXPECT_FALSE (fx5->pars[0]->isValid());
    EXPECT_EQ (fx5->pars[0]->stepCount(), 61);
    ASSERT_EQ (context.requests.size(), 1u);
    EXPECT_EQ (context.requests[0], "fx/5/par");
    EXPECT_EQ (fx5->lastType.load(), 25);

    // Writing the same position again, by either route, sends no second request.
    fx5->type->setValue (3); // unchanged: nothing happens
    fx5->type->setValueIncoming (3);
    EXPECT_EQ (context.requests.size(), 1u);

    // Leaving and coming back are two real changes, so the count goes from 1 to 3.
    fx5->type->setValue (1);
    fx5->type->setValue (3);
    EXPECT_EQ (context.requests.size(), 3u);

    // The console's values follow as incoming changes and land in the new ranges.
    fx5->pars[0]->setNormalizedIncoming (1.0f);
    EXPECT_EQ (fx5->pars[0]->getValue(), 60);
}

TEST (Cfxunit, ParameterChangesGoToTheSurfaceOnly)
{
    RecordingContext context;
    FxTree tree;
    auto* fx2 = tree.units[1];
    fx2->type->setValue (positionOf (1, 30)); // CEL
    const auto typeEvents = context.fxTypeEvents.size();
    context.fxParamEvents.clear();

    // A parameter edit raises exactly one parameter event, whose first three fields are unit index
    // 1, parameter 3 and value 7; the type-event count must not grow.
    fx2->pars[3]->setValue (7); // Knee
    ASSERT_EQ (context.fxParamEvents.size(), 1u);
    EXPECT_EQ (context.fxParamEvents[0], (std::array<int, 4> { 1, 3, 7, 11 }));
    EXPECT_EQ (context.fxTypeEvents.size(), typeEvents); // the unit was not told
}

TEST (Cfxunit, TypeValueBeyondTheListLeavesTheParametersAlone)
{
    RecordingContext context;
    // Seventy empty items, more than the catalogue's 34 for unit index 4, so position 69 has no
    // catalogue row. currentType falls to -1, yet the parameters keep BEQ's 61-step shape.
    static const char* const tooMany[70] = {};
    Cfxunit unit (4, 70, tooMany);
    unit.type->setValue (1); // BEQ
    EXPECT_EQ (unit.pars[0]->stepCount(), 61);
    unit.type->setValue (69);
    EXPECT_EQ (unit.currentType(), -1);
    EXPECT_EQ (unit.pars[0]->stepCount(), 61);
}

TEST (Cfxunit, AbLinkCopiesTheHalfOnShowPartnerByPartner)
{
    RecordingContext context;
    FxTree tree;
    auto* fx5 = tree.units[4];
    // SIB2 interleaves its halves, so the partners are 0/2, 1/3 and 4/5.
    fx5->type->setValue (positionOf (4, 43)); // SIB2: LowA HighA LowB HighB MaleA MaleB
    fx5->pars[0]->setValue (10);
    fx5->pars[1]->setValue (20);
    fx5->pars[4]->setValue (1);

    // The argument names the half on show: false means A, which is copied onto B. The call returns
    // true when it links.
    EXPECT_TRUE (fx5->toggleAbLink (false));
    EXPECT_EQ (fx5->pars[2]->getValue(), 10);
    EXPECT_EQ (fx5->pars[3]->getValue(), 20);
    EXPECT_EQ (fx5->pars[5]->getValue(), 1);
    EXPECT_EQ (fx5->pars[0]->getValue(), 10); // the half on show is left as it was

    fx5->pars[3]->setValue (33);
    EXPECT_TRUE (fx5->mirrorUserEdit (fx5->pars[3]));
    EXPECT_EQ (fx5->pars[1]->getValue(), 33);

    // On a linked unit the call only unlinks and returns false. After that, mirrorUserEdit copies
    // nothing and also returns false.
    EXPECT_FALSE (fx5->toggleAbLink (true)); // linked: only unlinks
    fx5->pars[2]->setValue (40);
    EXPECT_FALSE (fx5->mirrorUserEdit (fx5->pars[2]));
    EXPECT_EQ (fx5->pars[0]->getValue(), 10);

    EXPECT_TRUE (fx5->toggleAbLink (true)); // B on show: copied onto A
    EXPECT_EQ (fx5->pars[0]->getValue(), 40);

    fx5->type->setValue (positionOf (4, 23)); // any re-typing unlinks
    EXPECT_FALSE (fx5->abLinked.load());
}

// Re-typing on one thread while others read and write: every value stays inside the range
// it is read with, and the OSC float is never NaN.
TEST (Cfxunit, RetypingWhileOtherThreadsReadStaysConsistent)
{
    // The main thread re-types 300 times while the reader keeps walking all parameters, reading
    // shape, normalized value, text and float and writing values. Since 7 and 61 share no factor,
    // the first 61 passes visit every position.
    RecordingContext context;
    FxTree tree;
    auto* fx1 = tree.units[0];
    std::atomic<bool> done { false };
    std::atomic<int> faults { 0 };

    std::thread reader ([&]
    {
        char text[Cparam::valueTextCapacity];
        int k = 0;
        while (! done.load())
        {
            auto* par = fx1->pars[k++ % fxMaxParams];
            const auto shape = par->getShape();
            // The lower-bound check takes the smaller of the two range ends.
            if (shape.value < std::min (shape.minValue, shape.maxValue) || shape.value > shape.maxValue)
                ++faults;
            const float f = par->normalizedValue();
            if (std::isnan (f) || f < 0.0f || f > 1.0f)
                ++faults;
            par->formatValue (text);
            (void) par->toFloat();
            par->setValue (k % 100);
        }
    });

    for (int i = 0; i < 300; ++i)
        fx1->type->setValue ((i * 7) % 61);
    // done is raised only after every re-typing, and join comes before reading faults, so the
    // count is final.
    done = true;
    reader.join();
    EXPECT_EQ (faults.load(), 0);

    // The last re-typing wins wholly.
    const int t = fx1->currentType();
    for (int p = 0; p < fxParamCount (t); ++p)
        EXPECT_TRUE (fx1->pars[p]->isUsed());
}

// Every type at both ends of every parameter: the unit dumps as node text whose lines fit the
// block reader's line, and the text read into another tree gives the same type and values.
TEST (Cfxunit, NodeTextOfEveryTypeAtItsExtremesReadsBack)
{
    // For each position and both extremes, every parameter is driven to 0 or its top. Parameters
    // past the count clamp to 0, as shown earlier.
    RecordingContext context;
    FxTree from, to;
    auto* unit = from.units[0];
    for (int pos = 0; pos < fxUnitTypeCount (0); ++pos)
    {
        unit->type->setValue (pos);
        for (bool top : { false, true })
        {
            for (auto* par : unit->pars)
                par->setValue (top ? par->getMaxValue() : 0);

            std::string text;
            unit->dumpText (text, 0);
            size_t start = 0;
            while (start < text.size())
            {
                // Without a further newline, the last piece runs to the end of the text.
                const size_t end = text.find ('\n', start);
                const size_t length = (end == std::string::npos ? text.size() : end) - start;
                EXPECT_LE (length, (size_t) maxTextLineLength) << fxTypeName (unit->currentType()) << ": " << text.substr (start, 40);
                start = end == std::string::npos ? text.size() : end + 1;
            }

            // The text is read by a second tree through the same block reader a file would use.
            EXPECT_TRUE (to.root.applyTextBlock (text.data(), (int) text.size())) << text;
            EXPECT_EQ (to.units[0]->currentType(), unit->currentType());
            for (int p = 0; p < fxMaxParams; ++p)
                EXPECT_EQ (to.units[0]->pars[p]->getValue(), unit->pars[p]->getValue())
                    << fxTypeName (unit->currentType()) << " " << fxParamName (unit->currentType(), p) << (top ? " top" : " bottom");
        }
    }
}

TEST (Cfxunit, ATypeIndexOutsideTheUnitsListChangesNothing)
{
    RecordingContext context;
    FxTree tree;
    // units[5] offers 34 positions, so 33 is the last valid one. Position 3 is set first as the
    // value that must survive.
    auto& insertUnit = *tree.units[5]; // 34 types
    insertUnit.type->setValue (3);
    const int typeBefore = insertUnit.currentType();
    ASSERT_GE (typeBefore, 0);
    const float paramBefore = insertUnit.pars[0]->toFloat();

    struct Case { const char* what; std::function<void()> send; };
    // Five routes each carry an index outside 0..33: incoming, negative, editor write, parsed "#",
    // and a node-text line. After each one, the type value, current type and first parameter must
    // be unchanged.
    const Case cases[] = {
        { "a console's index past the list", [&] { insertUnit.type->setValueIncoming (40); } },
        { "a negative index", [&] { insertUnit.type->setValueIncoming (-1); } },
        { "an editor's write past the list", [&] { insertUnit.type->setValue (34); } },
        { "a file's \"#99\"", [&] { insertUnit.type->parseText ("#99", 3); } },
        { "a file's node line", [&] { std::string line = "/fx/6/type #61\n"; tree.root.applyTextBlock (line.data(), (int) line.size()); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.send();
        EXPECT_EQ (insertUnit.type->getValue(), 3);
        EXPECT_EQ (insertUnit.currentType(), typeBefore);
        EXPECT_FLOAT_EQ (insertUnit.pars[0]->toFloat(), paramBefore);
    }

    // Inside the list it still changes.
    insertUnit.type->setValueIncoming (33);
    EXPECT_EQ (insertUnit.type->getValue(), 33);
}
