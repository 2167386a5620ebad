#include "setup/GuiSetup.h"

#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSetupNodes.h"
#include "setup/SetupTables.h"

GuiSetup::GuiSetup (const PageContext& context) : TablePage (context, SetupTables::guiRows())
{
    setName ("GuiSetup");
    setBackground (SetupTables::pageColour);
    onAction ("shortcutKeys", [this] { actions().openKeyMapEditor (getShortcutKeysButton()); });
    onAction ("initialize", [this] { initializeWindows(); });
}

xButton& GuiSetup::getShortcutKeysButton() const { return *get<xButton> ("shortcutKeys"); }
xButton& GuiSetup::getInitializeButton() const { return *get<xButton> ("initialize"); }

void GuiSetup::initializeWindows()
{
    ask ({ juce::translate ("Initialize windows?"), juce::translate ("Utility windows will be closed."),
           { juce::translate ("Ok"), juce::translate ("Cancel") } },
         [this] (int answer) {
             // The program closes every window, clears their places and returns to the
             // standard scale when the flag changes.
             if (answer == 0)
                 local().setup->closewindows->setValue (1);
         });
}

void GuiSetup::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    // The pin of the windows' title bars, beside "Always on Top".
    juce::Path pin;
    pin.addLineSegment ({ 0.5f, 0.6f, 0.5f, 1.0f }, 0.1f);
    pin.addLineSegment ({ 0.0f, 0.6f, 1.0f, 0.6f }, 0.12f);
    pin.addRectangle (0.2f, 0.0f, 0.6f, 0.6f);
    g.setColour (juce::Colour (SetupTables::blue));
    g.fillPath (pin, pin.getTransformToScaleToFit ({ 560.0f, 16.0f, 12.0f, 12.0f }, true));
}
