/*
 * Adapts ConsoleShowLink to the link: each override forwards unchanged to the matching
 * ConsoleCommands or transfer function, so the model's show operations reach the console without
 * depending on the link directly.
 */
#include "link/LinkShowCommands.h"

#include "link/ConsoleCommands.h"
#include "link/OscTransfer.h"
#include "model/seams/ConsoleShowLink.h"

namespace
{
class LinkShowCommands : public ConsoleShowLink
{
public:
    bool isConnected() override { return isConsoleConnected(); }
    bool uploadText (char* text, int length) override { return startTextUpload (text, length); }
    void sendParamNow (Cparam* param) override { sendNodeNow (param); }

    void sendSave (const char* type, int index, const char* name, const char* notes) override { sendSaveCommand (type, index, name, notes); }
    void sendLoad (const char* type, int index) override { sendLoadCommand (type, index); }
    void sendCopy (const char* type, int from, int to) override { sendCopyCommand (type, from, to); }
    // text1 and text2 go out as the rename's name and note, in that order.
    void sendRename (const char* type, int index, const char* text1, const char* text2) override { sendRenameCommand (type, index, text1, text2); }
    void sendDelete (const char* type, int index) override { sendDeleteCommand (type, index); }
    void sendAddCue (int number) override { sendAddCueCommand (number); }
};
} // namespace

ConsoleShowLink& linkShowCommands()
{
    // A function-local static: built on the first call, and every caller gets the same object for
    // the rest of the program.
    static LinkShowCommands link;
    return link;
}
