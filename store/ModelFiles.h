// The program's start-up and shut-down of the model on its file store: the model's trees and
// settings files (model/startup), then the show file read and the factory library installed on
// a first run; at the end, the show file written again.
#pragma once

class Cfilestore;

/** The whole start-up on the files of `store` (the program's; tests give a store in a folder
    of their own), which must outlive the model; true when there was no initial-state file (the
    built-in state of the console model was applied instead). */
bool initModel (Cfilestore& store);

/** The show file into the Edit show (its masks then copied to the Mixer show), then the
    Edit-show scenes that have a file are marked. */
void loadShowFile();
/** Writes the Edit show's file (a temporary file replaces the old one); true when written,
    false before initModel. */
bool saveShowFile();

/** The store the model's files go through: the one initModel was given; null before. */
Cfilestore* modelFileStore();

/** Frees the model and forgets the store, so that a model can be started again (tests). The
    program itself never calls it. */
void releaseModel();
