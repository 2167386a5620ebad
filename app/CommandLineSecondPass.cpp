/*
 * Acts on the arguments once the model exists: each known option goes with its value to
 * SecondPass, which writes console and Local settings nodes or calls the window's actions. Unknown
 * options, help, and a value option with nothing after it only raise an alert. Connection options
 * leave autoconnsync and the stored address or name for the connection to use when a console
 * answers; the sync options write autoconnsync with syncdir as a pair.
 */
#include "app/CommandLineSecondPass.h"

#include "app/CommandLine.h"
#include "app/CommandLineOptions.h"
#include "link/UdpConnection.h"
#include "model/console/Croot.h"
#include "model/core/ParamText.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "platform/LocalAddresses.h"

#include <cstdlib>

namespace
{
// A node may be absent from the tree; a null one is left alone.
void setValue (Cparam* param, int value)
{
    if (param != nullptr)
        param->setValue (value);
}

class SecondPass
{
public:
    // Dereferences the console's preferences and the Local root; runSecondPass checks both before
    // building it.
    SecondPass (SecondPassActions& a) : actions (a), prefs (*gConsoleRoot->guiprefs), local (*gLocalRoot) {}

    void act (const CommandLineOption& option, const juce::String& value)
    {
        switch (option.id)
        {
            case OptionId::scene:         recallEditScene (value); break;
            case OptionId::console:       loadConsoleScene (value); break;
            case OptionId::file:          loadSceneFile (value); break;
            case OptionId::ipaddress:     connectToAddress (value); break;
            case OptionId::name:          connectToName (value); break;
            case OptionId::syncMixerToPc: askForSync (2, 0); break;
            // -p writes the same pair as a recalled or loaded scene, (3, 1); -x writes (2, 0).
            case OptionId::syncPcToMixer: askForSync (3, 1); break;
            case OptionId::minimized:     actions.minimise(); break;
            case OptionId::defaultSize:   actions.centreWithDefaultSize(); break;
            case OptionId::fullScreen:    actions.makeFullScreen(); break;
            case OptionId::standard:      prefs.guiscale->setFromFloat (standardScale); break;
            case OptionId::medium:        prefs.guiscale->setFromFloat (mediumScale); break;
            case OptionId::high:          prefs.guiscale->setFromFloat (highScale); break;
            case OptionId::ultra:         prefs.guiscale->setFromFloat (ultraScale); break;
            case OptionId::size:          setSizeFactor (value); break;
            case OptionId::help:          break; // the first pass ended the program
        }
    }

    void unknown (const juce::String& argument) { actions.alert ("Unknown Command:", argument); }

private:
    /** The scene index of a value, or -1 (after the alert) when it is none. */
    int sceneIndex (const juce::String& value)
    {
        const int index = leadingInteger (value);
        // Same test as the first pass: "0" exactly, or 1..99 by the leading integer.
        if (value != "0" && (index < 1 || index > 99))
        {
            actions.alert ("Wrong scene number:", value);
            return -1;
        }
        return index;
    }

    void askForSync (int autoconnsync, int direction)
    {
        setValue (local.autoconnsync, autoconnsync);
        setValue (prefs.syncdir, direction);
    }

    void recallEditScene (const juce::String& value)
    {
        const int index = sceneIndex (value);
        if (index < 0)
            return;
        auto* show = gConsoleRoot->editShow != nullptr ? gConsoleRoot->editShow->showfile : nullptr;
        auto* scene = show != nullptr ? show->scenes[index] : nullptr;
        // A scene with no hasdata node counts as empty, like one whose hasdata is 0.
        if (scene == nullptr || scene->hasdata == nullptr || scene->hasdata->getValue() == 0)
            actions.alert ("Sorry, scene file is empty:", value);
        else if (actions.recallScene (index))
            askForSync (3, 1);
        else
            actions.alert ("Can't open internal scene file:", value);
    }

    void loadConsoleScene (const juce::String& value)
    {
        const int index = sceneIndex (value);
        if (index < 0)
            return;
        // Only the index is stored here, with autoconnsync 1 and syncdir 0.
        setValue (local.consolescene, index);
        askForSync (1, 0);
    }

    void loadSceneFile (const juce::String& path)
    {
        if (actions.loadSceneTextFile (path))
            askForSync (3, 1);
        else
            actions.alert ("Can't open scene file:", path);
    }

    void connectToAddress (const juce::String& address)
    {
        // The first pass refused anything else; an address that is not one is not stored.
        if (! platform::isDottedIPv4 (address))
            return actions.alert ("Unknown Command:", address);
        setParamText (prefs.ipaddr, address);
        // Clearing the name makes the address the only thing the answering console is matched by;
        // connectToName does the opposite.
        setParamText (prefs.ipname, {});
        setValue (local.autoconnsync, 1);
        setConsoleAddress (address.toRawUTF8());
    }

    void connectToName (const juce::String& name)
    {
        setParamText (prefs.ipname, name);
        setParamText (prefs.ipaddr, {});
        setValue (local.autoconnsync, 1);
    }

    void setSizeFactor (const juce::String& value)
    {
        const float factor = std::strtof (value.toRawUTF8(), nullptr);
        // An out-of-range factor is dropped without an alert; unlike the four scale flags, a
        // factor applies at once through applyInterfaceScale.
        if (factor >= 0.5f && factor <= 3.0f)
        {
            prefs.guiscale->setFromFloat (factor);
            actions.applyInterfaceScale();
        }
    }

    SecondPassActions& actions;
    Clocalprefs& prefs;
    Clocal& local;
};
} // namespace

void runSecondPass (const juce::StringArray& args, SecondPassActions& actions)
{
    if (gConsoleRoot == nullptr || gConsoleRoot->guiprefs == nullptr || gLocalRoot == nullptr)
        return;

    SecondPass pass (actions);
    for (int i = 0; i < args.size(); ++i)
    {
        const auto* option = findCommandLineOption (args[i]);
        const bool needsValue = option != nullptr && takesValue (option->kind);
        // An option that needs a value but comes last is reported as unknown, and so is help; "-s"
        // alone gives one alert naming "-s".
        if (option == nullptr || option->kind == OptionKind::help || (needsValue && i >= args.size() - 1))
        {
            pass.unknown (args[i]);
            continue;
        }
        pass.act (*option, needsValue ? args[i + 1] : juce::String());
        // Skipping the value keeps it from being read as an option; "-f -h" loads a file named
        // "-h".
        if (needsValue)
            ++i;
    }
}
