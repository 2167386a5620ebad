// The whole program with its recorder window open, and what the recorder tests do to it: the
// console's state changed by the fake console, clicks through the window's peer, and a check of
// what reached the console (a sentinel message sent after an action shows that nothing else
// was sent before it).
#pragma once

#include "app/commands/CommandManager.h"
#include "app/commands/MainCommands.h"
#include "app/windows/ToolWindows.h"
#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/RecorderTransport.h"
#include "link/SubscriptionTables.h"
#include "meters/RecordControl.h"
#include "meters/RecorderModule.h"
#include "model/console/Cchconfig.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalRecorderNodes.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/ConsoleStatus.h"
#include "tests/support/WholeProgramFixture.h"

#include <cstring>
#include <initializer_list>
#include <map>

class RecorderFixture : public WholeProgram
{
protected:
    Page& recorderModule()
    {
        auto* page = content().getModules().get (ToolWindowId::recorder);
        EXPECT_NE (page, nullptr);
        return *page;
    }

    RecordControl& usbPage() { return dynamic_cast<RecorderModule&> (recorderModule()).getUsbPage(); }

    void openRecorder()
    {
        content().getToolWindows().show (ToolWindowId::recorder);
        auto* module = content().getModules().get (ToolWindowId::recorder);
        ASSERT_NE (module, nullptr);
        ASSERT_NE (dynamic_cast<RecorderModule*> (module), nullptr);
        dispatchPending();
    }

    /** Connected to the console, which has heard from the program: it answers whoever spoke
        to it last, and streams its subscriptions there. */
    void connectTo (FakeConsole& console)
    {
        ASSERT_TRUE (console.isBound());
        openConnectedTo (console.getAddress());
        sendAddressOnly ("/sentinel");
        ASSERT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs));
    }

    bool invoke (int command) { return getCommandManager()->invokeDirectly (command, false); }

    /** The console changes a parameter; returns once the program shows it. Values the console
        reports in its status ("hidden/states": the recorders' state, the stick, the card type)
        go out in a whole status blob that keeps the fields set before. */
    void setConsoleValue (FakeConsole& console, const char* address, int value, const Cparam& p)
    {
        if (isStatusField (address))
        {
            status.numbers[address] = value;
            ASSERT_TRUE (sendStatus (console));
        }
        else
        {
            ASSERT_TRUE (console.sendInt (address, value));
        }
        ASSERT_TRUE (dispatchUntil ([&] { return p.getValue() == value; })) << address << " " << value;
        dispatchPending();
    }

    /** A text field of the console's status (the tape's path and title). */
    void setConsoleText (FakeConsole& console, const char* address, const char* text)
    {
        status.texts[address] = text;
        ASSERT_TRUE (sendStatus (console));
        auto* p = findModelParam (address);
        ASSERT_NE (p, nullptr);
        ASSERT_TRUE (dispatchUntil ([&] { return p->textCopy() == text; })) << address;
        dispatchPending();
    }

    static bool isStatusField (const char* address) { return ConsoleStatus::isField (address); }

    /** The console's status as it streams it from now on, and once at once. */
    bool sendStatus (FakeConsole& console) { return status.send (console); }

    /** Runs what the program still has to do for what happened so far: the records of the
        changes made go round (the console has what they send) and the pages react. */
    void dispatchPending() { ASSERT_TRUE (settleRecords()); }

    /** Everything the console sent before this call has been handled: a colour it sends now
        arrives behind it, and shows once it was applied. A status blob of the stream may be on
        its way with the fields as they were: the console's next two blobs carry the new ones. */
    void settleConsole (FakeConsole& console)
    {
        const int streamed = console.getStreamedTotal ("hidden/states");
        ASSERT_TRUE (dispatchUntil ([&] {
            return ! console.getSubscriptions().contains ("hidden/states") || console.getStreamedTotal ("hidden/states") >= streamed + 2;
        }));
        auto& mark = *gConsoleRoot->strips[31]->config->color;
        const int colour = mark.getValue() == 3 ? 4 : 3;
        ASSERT_TRUE (console.sendInt ("/ch/32/config/color", colour));
        ASSERT_TRUE (dispatchUntil ([&] { return mark.getValue() == colour; }));
        dispatchPending();
    }

    /** After an action: the console got exactly one message to `address` with `argument`, or
        nothing when address is null. */
    void expectOnlySent (FakeConsole& console, const char* address, const char* argument, const juce::String& what)
    {
        expectSentInOrder (console, address != nullptr ? juce::StringArray (juce::String (address) + " " + argument) : juce::StringArray(), what);
    }

    /** After an action: the messages the console got ("address arguments"), in order. */
    void expectSentInOrder (FakeConsole& console, const juce::StringArray& expected, const juce::String& what)
    {
        dispatchPending();
        sendAddressOnly ("/sentinel");
        ASSERT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs)) << what;
        juce::StringArray sent;
        for (const auto& m : console.getLog())
            if (m.address != "/sentinel" && ! m.address.startsWith ("/renew") && m.address != "/xremote"
                && ! m.address.startsWith ("/batchsubscribe") && ! m.address.startsWith ("/formatsubscribe"))
                sent.add (m.address + " " + m.arguments.joinIntoString (" "));
        EXPECT_EQ (sent.joinIntoString (", "), expected.joinIntoString (", ")) << what;
        console.clearLog();
    }

    /** A click as the user makes it, through the peer of the window `c` is on. */
    void click (juce::Component& c, juce::Point<int> at, int clicks = 1)
    {
        auto* peer = c.getPeer();
        ASSERT_NE (peer, nullptr);
        const auto where = peer->getComponent().getLocalPoint (&c, at).toFloat();
        for (int n = 0; n < clicks; ++n)
            for (int buttons : { 0, (int) juce::ModifierKeys::leftButtonModifier, 0 })
            {
                const juce::ModifierKeys mods (buttons);
                juce::ModifierKeys::currentModifiers = mods;
                peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where, mods,
                                        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                        time += 20);
            }
        dispatchPending();
    }
    void click (juce::Component& c) { click (c, c.getLocalBounds().getCentre()); }
    void pressAndHold (juce::Component& c, bool down)
    {
        auto* peer = c.getPeer();
        ASSERT_NE (peer, nullptr);
        const auto where = peer->getComponent().getLocalPoint (&c, c.getLocalBounds().getCentre()).toFloat();
        const juce::ModifierKeys mods (down ? (int) juce::ModifierKeys::leftButtonModifier : 0);
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where, mods, juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, time += 20);
        dispatchPending();
    }

    /** Clicks (once or twice) the middle of a list's row. */
    void clickRow (juce::TableListBox& list, int row, int clicks)
    {
        list.scrollToEnsureRowIsOnscreen (row);
        const auto area = list.getRowPosition (row, true);
        click (list, area.getCentre(), clicks);
    }

    /** The stick's folder: its names as the console's directory replies leave them (and as it
        goes on streaming them), and its size as the console's status reports it. */
    void fillStick (FakeConsole& console, std::initializer_list<const char*> names)
    {
        auto& usb = *gLocalRoot->rec->usb;
        int i = 0;
        for (const char* name : names)
        {
            usb.entries[i]->name->parseText (name, (int) std::strlen (name));
            ++i;
        }
        streamFolder (console, names);
    }

    /** The names the console streams for the first chunk of the stick's folder once it is
        asked for (32 bytes each), as its status reports the folder's size. */
    void streamFolder (FakeConsole& console, std::initializer_list<const char*> names)
    {
        std::vector<juce::uint32> words;
        for (const char* name : names)
        {
            char text[32] {};
            std::strncpy (text, name, sizeof (text) - 1);
            for (int w = 0; w < 8; ++w)
                words.push_back (juce::ByteOrder::littleEndianInt (text + 4 * w));
        }
        console.setStreamedWords ("usb/dirnames1", words);
        setConsoleValue (console, "local/rec/usb/dir/maxpos", (int) names.size(), *gLocalRoot->rec->usb->maxpos);
    }

    /** The page of this class inside the module (null: none). */
    template <typename P>
    static P* findIn (juce::Component& c)
    {
        if (auto* page = dynamic_cast<P*> (&c))
            return page;
        for (auto* child : c.getChildren())
            if (auto* p = findIn<P> (*child))
                return p;
        return nullptr;
    }

    juce::int64 time = juce::Time::currentTimeMillis();
    ConsoleStatus status;
};
