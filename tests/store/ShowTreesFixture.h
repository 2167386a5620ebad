// The console and Local trees installed as the process-wide ones, a file store in a
// temporary application-data folder, and recorders in place of the console link and the
// user's dialogs: what the recall, show-command and import/export tests share.
#pragma once

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"
#include "store/Cfilestore.h"
#include "store/FileDialogSteps.h"
#include "store/Preset.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/InstalledTrees.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/RecordingShowLink.h"
#include "tests/support/TempAppData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Installs the console tree and Local tree as the process-wide ones, sets gPreset, and puts
// recorders in the show-link and file-dialog seams for each test.
class ShowTreesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // installTrees hands back the Local tree that the import tests pass on.
        local = installTrees (*root);
        gPreset = &preset;
        // The copy buffers are set only when none are installed. TearDown clears them only when
        // they are this fixture's, so buffers installed elsewhere stay.
        if (gSceneCopyBuffer == nullptr)
        {
            gSceneCopyBuffer = sceneCopy.get();
            gSnippetCopyBuffer = snippetCopy.get();
        }
    }

    void TearDown() override
    {
        gPreset = nullptr;
        if (gSceneCopyBuffer == sceneCopy.get())
        {
            gSceneCopyBuffer = nullptr;
            gSnippetCopyBuffer = nullptr;
        }
        // The snapshot is cleared while gLocalRoot still points at the Local tree, before the
        // pointers are reset.
        clearConsoleSnapshot (gLocalRoot);
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    Cparam* param (const char* address) const { return paramAt (root.get(), address); }
    Cshowfile& mixerShow() { return *root->mixerShow->showfile; }
    Cshowfile& editShow() { return *root->editShow->showfile; }

    void setMask (const char* name, int value) { param ((std::string ("-show/showfile/show/") + name).c_str())->setValue (value); }

    /** A scene or snippet file: a 128-byte header line, then the body. */
    static std::string entryFile (const std::string& body, const std::string& marker = "#4.0#")
    {
        // The header is the marker and the name "x", 9 characters with "#4.0#", then 118 spaces up
        // to 127, then the newline: 128 bytes in all.
        std::string header = marker + " \"x\"";
        header.resize (127, ' ');
        return header + "\n" + body;
    }

    void writeScene (int i, const std::string& body) { temp.write (sceneName (i), entryFile (body)); }
    void writeSnippet (int i, const std::string& body) { temp.write (snippetName (i), entryFile (body)); }

    // The index is padded to three digits: 7 gives "scene.007".
    static juce::String sceneName (int i) { return "Zenta-Edit/Xshow/scene." + juce::String (i).paddedLeft ('0', 3); }
    static juce::String snippetName (int i) { return "Zenta-Edit/Xshow/snippet." + juce::String (i).paddedLeft ('0', 3); }

    std::string consoleText() const { return dumpOf (*root, 0); }

    // Members are initialised in declaration order: the store needs temp's folder and the preset
    // needs the store. The seam installers come last and are held for the fixture's lifetime.
    TempAppData temp;
    Cfilestore store { temp.folder };
    Preset preset { store };
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
    std::unique_ptr<Clocal> local;
    std::unique_ptr<Csceneentry> sceneCopy = std::make_unique<Csceneentry> (0, "scncopy", "copy-paste-buffer");
    std::unique_ptr<Cbitentry> snippetCopy = std::make_unique<Cbitentry> (0, "bitcopy");
    RecordingShowLink link;
    AnsweringDialogs dialogs;
    InstalledSeam<ConsoleShowLink>::Installer linkInstalled { consoleShowLinkSeam, link };
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
};
