// A stand-in for the console link's show side: records each show command, direct send and
// upload as one line instead of sending it, and says it is connected unless told otherwise.
#pragma once

#include "model/core/Cparam.h"
#include "model/seams/ConsoleShowLink.h"

#include <string>
#include <vector>

/** Records what would go to the console, one line per call. */
struct RecordingShowLink : ConsoleShowLink
{
    bool isConnected() override { return connected; }
    bool uploadText (char* text, int length) override
    {
        uploads.emplace_back (text, (size_t) length);
        delete[] text;
        return true;
    }
    void sendParamNow (Cparam* p) override { calls.push_back (std::string ("node ") + p->getPath()); }
    void sendSave (const char* t, int i, const char* a, const char* b) override { add ("save", t, i, a, b); }
    void sendLoad (const char* t, int i) override { add ("load", t, i); }
    void sendCopy (const char* t, int a, int b) override { add ("copy", t, a, std::to_string (b).c_str()); }
    void sendRename (const char* t, int i, const char* a, const char* b) override { add ("rename", t, i, a, b); }
    void sendDelete (const char* t, int i) override { add ("delete", t, i); }
    void sendAddCue (int n) override { add ("add", "cue", n); }

    void add (const char* what, const char* type, int index, const char* a = nullptr, const char* b = nullptr)
    {
        std::string call = std::string (what) + " " + type + " " + std::to_string (index);
        for (const char* s : { a, b })
            if (s != nullptr)
                call += std::string ("|") + s;
        calls.push_back (call);
    }

    bool connected = true;
    std::vector<std::string> calls, uploads;
};
