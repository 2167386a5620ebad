// The notice board the application installs: what it gathers is told in one box per kind,
// naming each file (and where a damaged one was kept), each line once in a box; what a start
// found once a run, a save that failed each time it fails.
#include "store/FileNoticeBoard.h"
#include "tests/support/AnsweringDialogs.h"

#include <gtest/gtest.h>

TEST (FileNoticeBoard, TellsWhatWaitsInOneBoxPerKindWhatAStartFoundOnceAndEachFailedSave)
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

    // What a start found is told once a run, met again or not; a save that fails again (the
    // user tried once more) is told again, and a new failure on its own.
    board.damagedFileKept (prefs, prefs.getSiblingFile ("ZentaEdit.prefs.damaged-2026-11-01-140327"));
    board.damagedFileHeldBack (show, "no copy could be made: the disk is full");
    EXPECT_TRUE (board.damagedFilesText().isEmpty());
    board.fileNotSaved (init, "it is read-only");
    board.tellUser();
    ASSERT_EQ (dialogs.asked.size(), 3);
    EXPECT_EQ (dialogs.asked[2], dialogs.asked[1]);
    board.fileNotSaved (show, "a folder of that name is in its place");
    board.tellUser();
    ASSERT_EQ (dialogs.asked.size(), 4);
    EXPECT_TRUE (dialogs.asked[3].endsWith ("saved:\n\n" + show.getFullPathName() + "\n    a folder of that name is in its place"));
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

    // Met again in the same run (the library refreshed), it has been told.
    board.factoryPresetsNotInstalled (library, 134, 134, "the disk is full");
    EXPECT_FALSE (board.hasWaitingNotices());
    board.tellUser();
    EXPECT_EQ (dialogs.asked.size(), 1);
}
