// What a snippet of the editor's own show captures: the parts of the console its scope chooses
// (effect units, monitor and talkback, routing, output patch, user routing, then the chosen
// strips with their parameter groups and the DCA groups), written as node text with full
// addresses after the entry file's header line, ready to be stored as the snippet's file.
#pragma once

#include <cstdint>

class Cfilestore;
class Croot;

/** The four masks of a snippet entry: the parameter groups and console areas ("eventtyp",
    27 bits), the strips ("channels": strips 0..31, "auxbuses": 32..63) and the matrices,
    mains and DCA groups ("maingrps": strips 64..71, then DCA 1..8). */
struct SnippetScope
{
    int32_t eventtyp = 0;
    int32_t channels = 0;
    int32_t auxbuses = 0;
    int32_t maingrps = 0;
};

/** Result of a capture: the end of the text in the store's buffer (EntryHeaderSize when the
    scope chose nothing), or -1 when the parts do not fit an entry file whole (the length is
    then EntryHeaderSize). Sets the strip capture switches (gSnippetScopeFlags) from the scope. */
int captureSnippet (Cfilestore& store, Croot& root, const SnippetScope& scope);
