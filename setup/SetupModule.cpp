/*
 * Puts the setup window's six tabs together in Tab order; each added tab takes its normal and lit
 * pictures from tabPictures by the number of tabs already added, so the add calls, tabPictures and
 * the Tab enum must stay in the same order. The connection tab wraps a ConnectPage it does not
 * own, reaches it through a SafePointer, and passes on to it both change records and the nodes it
 * watches. The module takes the records of the console's setup-screen page parameter itself and
 * answers them by selecting the matching tab instead of passing them down to the pages.
 */
#include "setup/SetupModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/settings/Cstate.h"
#include "setup/CardSetup.h"
#include "setup/ConnectPage.h"
#include "setup/GuiSetup.h"
#include "setup/MidiSetup.h"
#include "setup/MixerSetup.h"
#include "setup/PreampSetup.h"
#include "setup/SetupTables.h"

namespace
{
// The console's setup screen pages and the tab that shows each: "GLOB" and "CONF" are both
// the mixer tab.
constexpr int screenPageTabs[] = { SetupModule::mixerTab, SetupModule::mixerTab, SetupModule::midiTab,
                                   SetupModule::connectionTab, SetupModule::guiTab, SetupModule::preampTab,
                                   SetupModule::cardTab };

/** The connection page in the first tab: shown there, not owned, and handed the module's records. */
class ConnectionTab : public Page
{
public:
    // The page is added as a child but not owned, and deliveredThrough ties what it watches to
    // this tab.
    ConnectionTab (const PageContext& context, ConnectPage* page) : Page (context), connect (page)
    {
        if (connect != nullptr)
        {
            addAndMakeVisible (*connect);
            connect->deliveredThrough (*this); // what it watches counts as the tab's
        }
    }
    // Detaches the page before removing it, because the page outlives the tab and must not keep
    // pointing at it.
    ~ConnectionTab() override
    {
        if (connect != nullptr)
        {
            connect->deliveredThrough (nullptr);
            removeChildComponent (connect);
        }
    }
    // The base class handles the tab's own rows first, then the same record goes on to the wrapped
    // page.
    void update (const ChangeRecord& record) override
    {
        Page::update (record);
        if (connect != nullptr)
            connect->update (record);
    }
    // A false from the base class stops the walk before the page adds its nodes.
    bool watchedNodes (std::vector<const void*>& nodes) const override
    {
        if (! Page::watchedNodes (nodes))
            return false;
        return connect == nullptr || connect->watchedNodes (nodes);
    }
    void resized() override
    {
        if (connect != nullptr)
            connect->setBounds (getLocalBounds());
    }

private:
    // The SafePointer turns null if the page is deleted elsewhere, so the null checks above cover
    // that case as well.
    juce::Component::SafePointer<ConnectPage> connect;
};

struct TabPictures
{
    const char* normal;
    const char* lit;
};

// The order here must match the Tab enum, because the add lambda indexes this array by the number
// of tabs added so far.
const TabPictures tabPictures[] = {
    { ImageNames::setupTabConnection, ImageNames::setupTabConnectionOn },
    { ImageNames::setupTabMixer, ImageNames::setupTabMixerOn },
    { ImageNames::setupTabGui, ImageNames::setupTabGuiOn },
    { ImageNames::setupTabMidi, ImageNames::setupTabMidiOn },
    { ImageNames::setupTabPreamps, ImageNames::setupTabPreampsOn },
    { ImageNames::setupTabCard, ImageNames::setupTabCardOn },
};
} // namespace

// Screen page 5 gives preampTab, while 7 or -1 give -1.
int SetupModule::tabOfScreenPage (int page) noexcept
{
    return page >= 0 && page < (int) std::size (screenPageTabs) ? screenPageTabs[page] : -1;
}

SetupModule::SetupModule (const PageContext& context, ConnectPage* connect)
    : TabbedModule (context, SetupTables::moduleWidth, SetupTables::moduleHeight)
{
    setName ("SetupModule");
    setStepsWithShiftArrows (true);
    // A seventh add call would index past the end of tabPictures.
    auto add = [this] (const char* name, std::unique_ptr<Page> page) {
        const auto& pictures = tabPictures[getTabCount()];
        addTab (name, std::move (page), getBuiltinImage (pictures.normal), getBuiltinImage (pictures.lit));
    };
    add ("Connection", std::make_unique<ConnectionTab> (context, connect));
    add ("Mixer", std::make_unique<MixerSetup> (context));
    add ("GUI Prefs", std::make_unique<GuiSetup> (context));
    add ("Midi Control", std::make_unique<MidiSetup> (context));
    add ("Preamps", std::make_unique<PreampSetup> (context));
    add ("Card", std::make_unique<CardSetup> (context));
    selectTab (connectionTab);

    // If stat is null, screenPage stays null and update passes every record to the pages.
    if (console().stat != nullptr)
        screenPage = console().stat->pages[ScreenSetup];
    // Records of the screen page parameter reach update below.
    takeRecordsOf ({ ParamLocator (screenPage) });
}

void SetupModule::update (const ChangeRecord& record)
{
    // The console's setup screen turned a page: its tab shows, and the pages hear nothing of it.
    if (screenPage != nullptr && record.pointer == screenPage)
    {
        // A page value with no tab is ignored, but the record is still kept from the pages.
        if (const int tab = tabOfScreenPage (screenPage->getValue()); tab >= 0)
            selectTab (tab);
        return;
    }
    TabbedModule::update (record);
}

// Wraps the program-wide gConnectPage, which may be null.
std::unique_ptr<Page> SetupModule::make (const PageContext& context) { return std::make_unique<SetupModule> (context, gConnectPage); }
