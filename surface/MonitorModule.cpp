/*
 * Builds the monitor section as a tabbed module with four tabs: monitor, talkback A and B, and
 * oscillator. Talkback A and B are the same TalkbackControl with index 0 and 1. Shift+arrow
 * stepping is on, tab 0 is selected first, and the console's monitor page number then selects the
 * tab of that index.
 */
#include "surface/MonitorModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "surface/MonitorPages.h"
#include "surface/MonitorTables.h"

MonitorModule::MonitorModule (const PageContext& context)
    : TabbedModule (context, MonitorTables::moduleWidth, MonitorTables::moduleHeight)
{
    setName ("MonitorModule");
    setStepsWithShiftArrows (true);
    const auto icon = [] (const char* name) { return getBuiltinImage (name); };
    addTab ("Monitor", std::make_unique<MonitorControl> (context), icon (ImageNames::monitorTab), icon (ImageNames::monitorTabOn));
    // Both talkback tabs wear the same picture.
    addTab ("Talkback A", std::make_unique<TalkbackControl> (context, 0), icon (ImageNames::talkbackTab), icon (ImageNames::talkbackTabOn));
    addTab ("Talkback B", std::make_unique<TalkbackControl> (context, 1), icon (ImageNames::talkbackTab), icon (ImageNames::talkbackTabOn));
    addTab ("Oscillator", std::make_unique<OscControl> (context), icon (ImageNames::oscillatorTab), icon (ImageNames::oscillatorTabOn));
    // A tab is selected before the module starts following the console page.
    selectTab (0);

    // The console's monitor pages are the tabs in order.
    followConsolePage (console().stat->pages[ScreenMon], [] (int page) { return page; });
}

// Factory that returns the module as a Page built from the given context.
std::unique_ptr<Page> MonitorModule::make (const PageContext& context) { return std::make_unique<MonitorModule> (context); }
