#include "controls/pages/RowTexts.h"

#include <deque>
#include <mutex>

const char* keepRowText (std::string text)
{
    // A deque never moves what it holds, so every pointer handed out stays valid.
    static std::mutex lock;
    static std::deque<std::string> texts;
    const std::lock_guard<std::mutex> held (lock);
    return texts.emplace_back (std::move (text)).c_str();
}

const char* numberedRowId (const char* name, int number)
{
    return keepRowText (name + std::to_string (number));
}
