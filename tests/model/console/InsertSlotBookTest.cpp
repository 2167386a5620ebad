// The insert-slot book "-insert": every slot on at most one strip, every strip on at most
// one slot (main stereo on a pair), whatever order slots and strip choices are set in.
#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cinshelper.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/support/ConsoleFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <thread>

namespace
{
struct Book : ConsoleFixture
{
    Cinshelper& book = *root->insert;

    Cparam* slot (const char* name) { return param ((std::string ("/-insert/") + name).c_str()); }
    Cchinsert& insertOf (int strip) { return *root->strips[strip]->insert; }

    // Empty when the book and every strip's choice agree; else what is wrong.
    std::string inconsistency()
    {
        std::ostringstream why;
        int uses[57] = {};
        for (int a = 0; a < Cinshelper::slotCount; ++a)
        {
            const int v = book.slots[a]->getValue();
            const int owner = book.slotOwner (a);
            ++uses[v];
            if (v == 0)
            {
                if (owner != -1)
                    why << "free slot " << a << " has owner " << owner << "; ";
                continue;
            }
            const int strip = Cchinsert::stripOfSlotNumber (v);
            if (owner != strip)
                why << "slot " << a << " holds " << v << " but owner is " << owner << "; ";
            const int sel = insertOf (strip).sel->getValue();
            const bool names = sel == a + 1 || (strip == StripIndex::mainSt && sel == Cinshelper::partnerOf (a) + 1);
            if (! names)
                why << "slot " << a << " holds strip " << strip << " whose sel is " << sel << "; ";
        }
        for (int strip = 0; strip < StripIndex::count; ++strip)
        {
            auto* strips = root->strips;
            if (strips[strip]->insert == nullptr)
                continue;
            auto& ins = insertOf (strip);
            const int sel = ins.sel->getValue();
            if (ins.bookedSlot != sel)
                why << "strip " << strip << " booked " << ins.bookedSlot << " but sel " << sel << "; ";
            if (sel == 0)
                continue;
            const int number = Cchinsert::slotNumberOfStrip (strip);
            if (book.slots[sel - 1]->getValue() != number)
                why << "strip " << strip << " names slot " << sel - 1 << " holding " << book.slots[sel - 1]->getValue() << "; ";
            if (strip == StripIndex::mainSt && book.slots[Cinshelper::partnerOf (sel - 1)]->getValue() != number)
                why << "main st without its pair; ";
        }
        for (int v = 1; v <= 56; ++v)
        {
            const bool pair = v == Cchinsert::slotNumberOfStrip (StripIndex::mainSt);
            if ((pair && uses[v] != 0 && uses[v] != 2) || (! pair && uses[v] > 1))
                why << "number " << v << " used " << uses[v] << " times; ";
        }
        return why.str();
    }
};
} // namespace

TEST (InsertSlotBook, SlotMovesAStripAndSwitchesItsInsertOff)
{
    Book b;
    auto& ch5 = b.insertOf (4);
    ch5.on->setValue (1);

    b.slot ("fx3L")->setValue (5);
    EXPECT_EQ (ch5.sel->getValue(), 5);
    EXPECT_STREQ (ch5.sel->textValue(), "FX3L");
    EXPECT_EQ (ch5.on->getValue(), 1);
    EXPECT_EQ (b.book.slotOwner (4), 4);

    b.slot ("fx4R")->setValue (5);
    EXPECT_EQ (b.slot ("fx3L")->getValue(), 0);
    EXPECT_EQ (ch5.on->getValue(), 0);
    EXPECT_EQ (ch5.sel->getValue(), 8);
    EXPECT_EQ (b.book.slotOwner (4), -1);
    EXPECT_EQ (b.book.slotOwner (7), 4);
    EXPECT_EQ (b.inconsistency(), "");
}

TEST (InsertSlotBook, MainStereoTakesAPair)
{
    Book b;
    b.slot ("fx1L")->setValue (55);
    EXPECT_EQ (b.slot ("fx1R")->getValue(), 55);
    EXPECT_EQ (b.root->mainSt->insert->sel->getValue(), 1);
    EXPECT_EQ (b.book.slotOwner (1), StripIndex::mainSt);
    EXPECT_EQ (b.inconsistency(), "");

    b.slot ("fx1L")->setValue (0);
    EXPECT_EQ (b.slot ("fx1R")->getValue(), 0);
    EXPECT_EQ (b.root->mainSt->insert->sel->getValue(), 0);
    EXPECT_EQ (b.inconsistency(), "");

    // A strip taking one half of main stereo's pair frees the other half too.
    b.slot ("fx2L")->setValue (55);
    b.slot ("fx2R")->setValue (7);
    EXPECT_EQ (b.slot ("fx2L")->getValue(), 0);
    EXPECT_EQ (b.root->mainSt->insert->sel->getValue(), 0);
    EXPECT_EQ (b.insertOf (6).sel->getValue(), 4);
    EXPECT_EQ (b.inconsistency(), "");
}

TEST (InsertSlotBook, StripChoiceBooksAndFreesItsSlot)
{
    Book b;
    auto& bus2 = b.insertOf (49);
    bus2.sel->setValue (3);
    EXPECT_EQ (b.slot ("fx2L")->getValue(), 34);
    bus2.sel->setValue (0);
    EXPECT_EQ (b.slot ("fx2L")->getValue(), 0);

    // Straight from one slot to another: the old one is freed and the insert stays on.
    bus2.on->setValue (1);
    bus2.sel->setValue (3);
    bus2.sel->setValue (17);
    EXPECT_EQ (b.slot ("fx2L")->getValue(), 0);
    EXPECT_EQ (b.slot ("aux1")->getValue(), 34);
    EXPECT_EQ (bus2.on->getValue(), 1);

    // Another strip choosing the same slot takes it: the first strip's insert goes off.
    auto& ch1 = b.insertOf (0);
    ch1.sel->setValueIncoming (17);
    EXPECT_EQ (b.slot ("aux1")->getValue(), 1);
    EXPECT_EQ (bus2.sel->getValue(), 0);
    EXPECT_EQ (bus2.on->getValue(), 0);
    EXPECT_EQ (b.inconsistency(), "");
}

// Switching an insert on or off never books anything, whatever the order of the writes.
TEST (InsertSlotBook, OnAndPositionLeaveTheBookAlone)
{
    Book b;
    auto& ch3 = b.insertOf (2);
    ch3.on->setValue (1);
    ch3.sel->setValue (5);
    b.slot ("fx3L")->setValue (9); // channel 9 takes it
    ch3.on->setValue (1);
    ch3.pos->setValue (1);
    EXPECT_EQ (b.slot ("fx3L")->getValue(), 9);
    EXPECT_EQ (ch3.sel->getValue(), 0);
    EXPECT_EQ (b.inconsistency(), "");
}

// Thousands of random writes to slots, choices, switches and positions, local and
// incoming, in every order: after each one the book and the strips agree.
TEST (InsertSlotBook, RandomWriteSequencesStayConsistent)
{
    Book b;
    std::vector<int> stripsWithInsert;
    for (int s = 0; s < StripIndex::count; ++s)
        if (b.root->strips[s]->insert != nullptr)
            stripsWithInsert.push_back (s);

    for (unsigned seed = 1; seed <= 4; ++seed)
    {
        std::mt19937 random (seed);
        auto pick = [&random] (int n) { return (int) (random() % (unsigned) n); };
        // Few strips and slots per run, so the writes collide often.
        for (int step = 0; step < 3000; ++step)
        {
            const int strip = stripsWithInsert[(size_t) pick ((int) stripsWithInsert.size())];
            auto& ins = b.insertOf (pick (4) == 0 ? StripIndex::mainSt : strip);
            const int slot = pick (6);
            std::string what;
            switch (pick (6))
            {
                case 0:
                {
                    const int v = pick (3) == 0 ? 0 : (pick (3) == 0 ? 55 : Cchinsert::slotNumberOfStrip (strip));
                    b.book.slots[slot]->setValue (v);
                    what = "slot " + std::to_string (slot) + " := " + std::to_string (v);
                    break;
                }
                case 1: ins.sel->setValue (pick (7)); what = "sel"; break;
                case 2: ins.sel->setValueIncoming (pick (7)); what = "incoming sel"; break;
                case 3: ins.on->setValue (pick (2)); what = "on"; break;
                case 4: ins.pos->setValue (pick (2)); what = "pos"; break;
                default: b.book.slots[pick (Cinshelper::slotCount)]->setValueIncoming (pick (57)); what = "any slot"; break;
            }
            const auto why = b.inconsistency();
            ASSERT_EQ (why, "") << "seed " << seed << " step " << step << " after " << what;
        }
    }
}

// Slots and choices written from two threads at once (the queue thread applying the
// console's changes while a page writes): when both are done the book is consistent.
TEST (InsertSlotBook, ConcurrentWritersEndConsistent)
{
    Book b;
    auto writer = [&b] (unsigned seed) {
        std::mt19937 random (seed);
        auto pick = [&random] (int n) { return (int) (random() % (unsigned) n); };
        const int strips[] = { 0, 1, 2, 48, 70 };
        for (int step = 0; step < 2000; ++step)
        {
            const int strip = strips[pick (5)];
            if (pick (2) == 0)
                b.book.slots[pick (4)]->setValue (pick (2) == 0 ? 0 : Cchinsert::slotNumberOfStrip (strip));
            else
                b.insertOf (strip).sel->setValueIncoming (pick (5));
        }
    };
    std::thread first (writer, 11u), second (writer, 12u);
    first.join();
    second.join();
    EXPECT_EQ (b.inconsistency(), "");
}
