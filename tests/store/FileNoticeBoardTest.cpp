// The notice board the application installs: what it gathers is told in one box per kind,
// naming each file (and where a damaged one was kept), and each thing only once.
#include "store/FileNoticeBoard.h"
#include "tests/support/AnsweringDialogs.h"

#include <gtest/gtest.h>

TEST (FileNoticeBoard, TellsWhatWaitsInOneBoxPerKindAndEachThingOnce)
{
    AnsweringDialogs dialogs;
    const InstalledSeam<FileDialogSteps>::Installer answering (fileDialogStepsSeam, dialogs);
    FileNoticeBoard board;
    const juce::File folder ("/home/engineer/.config/Zenta-Edit");
    const auto prefs = folder.getChildFile ("ZentaEdit.prefs");
    const auto show = folder.getChildFile ("Xshow/showfile.shw");
    const auto init = folder.getChildFile ("ZentaEdit.init");

    board.damagedFileKept (prefs, prefs.getSiblingFile ("ZentaEdit.prefs.damaged-2026-11-01-140327"));
    board.damagedFileHeldBack (show, "no copy could be made: the disk is full");
    board.fileNotSaved (init, "it is read-only");
    board.fileNotSaved (init, "it is read-only");
    board.tellUser();

    ASSERT_EQ (dialogs.asked.size(), 2);
    const auto damagedBox = dialogs.asked[0];
    EXPECT_TRUE (damagedBox.startsWith (juce::String ("warning|") + FileNoticeBoard::damagedTitle + "|")) << damagedBox;
    EXPECT_TRUE (damagedBox.contains (prefs.getFullPathName() + "\n    kept as ZentaEdit.prefs.damaged-2026-11-01-140327"));
    EXPECT_TRUE (damagedBox.contains (show.getFullPathName()
                                      + "\n    no copy could be made: the disk is full, so it is left as it is and will not be replaced"));
    EXPECT_EQ (dialogs.asked[1], juce::String ("warning|") + FileNoticeBoard::unsavedTitle + "|These files could not be saved:\n\n"
                                     + init.getFullPathName() + "\n    it is read-only");

    // Told is told: the same again waits for nothing; a new failure is told on its own.
    board.fileNotSaved (init, "it is read-only");
    board.tellUser();
    EXPECT_EQ (dialogs.asked.size(), 2);
    board.fileNotSaved (show, "a folder of that name is in its place");
    EXPECT_TRUE (board.damagedFilesText().isEmpty());
    board.tellUser();
    ASSERT_EQ (dialogs.asked.size(), 3);
    EXPECT_TRUE (dialogs.asked[2].endsWith (show.getFullPathName() + "\n    a folder of that name is in its place"));
}

TEST (FileNoticeBoard, TellsFactoryPresetsNotInstalledInABoxOfTheirOwn)
{
    AnsweringDialogs dialogs;
    const InstalledSeam<FileDialogSteps>::Installer answering (fileDialogStepsSeam, dialogs);
    FileNoticeBoard board;
    const juce::File library ("/home/engineer/.config/Zenta-Edit/Xlib");

    board.factoryPresetsNotInstalled (library, 134, 134, "the disk is full");
    board.factoryPresetsNotInstalled (library, 134, 134, "the disk is full");
    board.tellUser();

    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], juce::String ("warning|") + FileNoticeBoard::libraryTitle
                                     + "|The library shows the factory presets that could be written; the others are installed "
                                       "at the next start that can write them:\n\n"
                                     + library.getFullPathName() + "\n    134 of the 134 factory presets are not there: the disk is full");
}
