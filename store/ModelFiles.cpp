/*
 * Runs the model's start-up on a file store in a fixed order: the store is recorded, the settings
 * folder is set from it, then come the model trees, the show file and the factory library. The
 * store stays in a file-local pointer; loadShowFile and saveShowFile do nothing, or return false,
 * until initModel has set it, and releaseModel clears it again after freeing the trees.
 */
#include "store/ModelFiles.h"

#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/show/Cshow.h"
#include "model/show/ShowOperations.h"
#include "model/startup/ModelStartup.h"
#include "model/startup/SettingsFiles.h"
#include "store/Cfilestore.h"
#include "store/EntryPaths.h"
#include "store/FactoryLibrary.h"
#include "store/ShowFiles.h"

namespace
{
Cfilestore* modelStore = nullptr;
}

Cfilestore* modelFileStore() { return modelStore; }

bool initModel (Cfilestore& store)
{
    // Set first, because loadShowFile below returns early while the store is null.
    modelStore = &store;
    setModelSettingsFolder (store.getBaseFolder());
    const bool builtInState = initModelTrees();

    loadShowFile();
    createFactoryLibrary (store, *gConsoleRoot);
    return builtInState;
}

void loadShowFile()
{
    if (gConsoleRoot == nullptr || gConsoleRoot->editShow == nullptr || modelStore == nullptr)
        return;

    // The show the tree starts with stands in for what a damaged file could not give.
    if (readSettingsFile (*gConsoleRoot->editShow, modelStore->resolve (ShowFileName)))
        copyShowSafesToMixer (*gConsoleRoot);
    // Runs whether or not the show file was read, so the scene marks always follow the files
    // present.
    if (gLocalRoot != nullptr && gLocalRoot->scenes != nullptr && gLocalRoot->scenes->sceneEntry != nullptr)
        refreshEditSceneFlags (*modelStore, *gConsoleRoot, *gLocalRoot->scenes->sceneEntry);
}

bool saveShowFile()
{
    return gConsoleRoot != nullptr && modelStore != nullptr && writeShowFile (*modelStore, *gConsoleRoot);
}

void releaseModel()
{
    releaseModelTrees();
    modelStore = nullptr;
}
