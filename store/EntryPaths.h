// Names of the scene, snippet and library slot files, relative to the file store's base
// folder ("Zenta-Edit/Xshow/scene.007", "Zenta-Edit/Xlib/libchan.001").
#pragma once

#include "model/show/Clibpreset.h" // LibraryKind: the first argument of every library file operation

constexpr int LibrarySlotCount = 100;
constexpr int ShowSceneCount = 100;
constexpr int ShowSnippetCount = 100;

/** "Zenta-Edit/Xshow/scene.NNN" for scenes 0..99 (NNN = the index); "" for any other index.
    The text lives in a per-thread buffer that the next call of the same builder overwrites. */
const char* sceneFilePath (int index);

/** "Zenta-Edit/Xshow/snippet.NNN", as sceneFilePath. */
const char* snippetFilePath (int index);

/** "Zenta-Edit/Xlib/libchan", "libfx" or "librout" (kind 0, 1, 2) + "." + the slot number
    index + 1 in three digits; "" for a kind or slot index out of range. Same buffer rule. */
const char* libraryFileName (int kind, int index);

/** The library folder and the show folder, relative to the base folder. */
constexpr const char* LibraryFolderName = "Zenta-Edit/Xlib";
constexpr const char* ShowFolderName = "Zenta-Edit/Xshow";
constexpr const char* ShowFileName = "Zenta-Edit/Xshow/showfile.shw";
