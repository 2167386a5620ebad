// The main content component as command target and as the owner of the tool windows: each
// member hands over to the command list (MainCommands) or the window holders (ToolWindows).
#include "app/MainContentComponent.h"

#include "app/commands/MainCommands.h"
#include "app/windows/ToolWindows.h"

using Id = ToolWindowId;

// Commands not handled here pass to the first parent component that is itself a command target.
juce::ApplicationCommandTarget* MainContentComponent::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

void MainContentComponent::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    MainCommands::getAllCommands (ids);
}

void MainContentComponent::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    MainCommands::getCommandInfo (id, info);
}

// Listing and describing commands use MainCommands' static members, while running one goes through
// the commands object this component holds; the returned flag says whether the id was handled.
bool MainContentComponent::perform (const InvocationInfo& info)
{
    return commands->perform (info.commandID);
}

void MainContentComponent::moveChannelFader (int strip, int steps)
{
    MainCommands::moveChannelFader (strip, steps);
}

void MainContentComponent::requestLoadForActiveTab()
{
    commands->requestLoadForActiveTab();
}

// A null set means the desk's own pages (deskPages), so clearing a caller's pages puts the desk's
// back.
void MainContentComponent::setCommandPages (CommandPages* pages)
{
    windows->setPages (pages != nullptr ? pages : deskPages.get());
}

void MainContentComponent::toggleSetupWindow (bool show) { windows->show (Id::setup, ! show); }
void MainContentComponent::toggleRoutingWindow (bool show) { windows->show (Id::routing, ! show); }
void MainContentComponent::toggleShowControlWindow (bool show) { windows->show (Id::showControl, ! show); }
void MainContentComponent::toggleLibraryWindow (bool show) { windows->show (Id::library, ! show); }
void MainContentComponent::toggleMonitorWindow (bool show) { windows->show (Id::monitor, ! show); }
void MainContentComponent::toggleRecorderWindow (bool show) { windows->show (Id::recorder, ! show); }
void MainContentComponent::toggleEditAssignWindow (bool show) { windows->show (Id::editAssigns, ! show); }
void MainContentComponent::toggleMeterWindow (bool show) { windows->show (Id::meters, ! show); }
void MainContentComponent::openRtaWindow() { windows->show (Id::rta); }
void MainContentComponent::openMainMeterWindow() { windows->show (Id::mainMeter); }
void MainContentComponent::openMatrixWindow() { windows->show (Id::matrix); }
void MainContentComponent::openDcaWindow() { windows->show (Id::dcas); }
void MainContentComponent::openDcaSpillWindow() { windows->show (Id::dcaSpill); }

// Only banks 0 and 1 exist: 0 opens buses1, 1 opens buses2, and any other value, such as 2 or -1,
// opens nothing.
void MainContentComponent::openBusWindow (int bank)
{
    if (bank == 0 || bank == 1)
        windows->show (bank == 0 ? Id::buses1 : Id::buses2);
}

// Index 0 is user1 and 1 is user2; any other index is ignored.
void MainContentComponent::openUserWindow (int index)
{
    if (index == 0 || index == 1)
        windows->show (index == 0 ? Id::user1 : Id::user2);
}

// The three assign-set ids are taken as consecutive from assignSetA, so set 2 opens assignSetA
// plus 2; a set outside 0 to 2 is ignored before the cast could name another window.
void MainContentComponent::openAssignSetWindow (int set)
{
    if (set >= 0 && set <= 2)
        windows->show ((Id) ((int) Id::assignSetA + set));
}

void MainContentComponent::restoreWindowPlacement (int slot, juce::DocumentWindow& window)
{
    windows->restoreWindowPlacement (slot, window);
}

void MainContentComponent::restoreOpenWindows() { windows->restoreOpenWindows(); }
void MainContentComponent::closeAllWindows (bool clearState) { windows->closeAllWindows (clearState); }
void MainContentComponent::resetWindowSizes() { windows->resetWindowSizes(); }
// The rebuild consists of closing the windows that depend on the model; this call builds nothing
// itself.
void MainContentComponent::rebuildShowAndRoutingModules() { windows->closeModelDependentWindows(); }
void MainContentComponent::fitDcaSpillWindow (float offset) { windows->fitDcaSpillWindow (offset); }
void MainContentComponent::fitUserWindow (float offset, int bankIndex) { windows->fitUserWindow (offset, bankIndex); }
void MainContentComponent::toggleRtaCompact() { windows->toggleRtaCompact(); }
