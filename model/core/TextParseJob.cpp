// Text jobs: a block of node text applied one line per 'X' record on the queue thread.
#include "model/core/TextParseJob.h"

#include "model/core/ChangeRecord.h"
#include "model/core/Cnode.h"
#include "model/core/FatalError.h"

TextParseJob::TextParseJob (const char* text, int textLength, bool ownedText, Cnode* baseNode, TextSource textSource)
    : data (text), owned (ownedText), length (textLength), base (baseNode), context (baseNode), source (textSource)
{
}

TextParseJob::~TextParseJob()
{
    if (owned)
        delete[] data;
}

bool TextParseJob::applyNextLine()
{
    if (position < 0)
        fatalProgrammingError ("text job with a negative position");

    if (position >= length)
        return false;

    // The same line rule as the block reader: at most maxTextLineLength bytes, ended by a
    // control byte; the control bytes that follow are skipped.
    const int start = position;
    const int end = length - start > maxTextLineLength ? start + maxTextLineLength : length;
    int pos = start;
    while (pos < end && (unsigned char) data[pos] >= 0x20)
        ++pos;
    const int lineLength = pos - start;
    while (pos < length && (unsigned char) data[pos] < 0x20)
        ++pos;
    position = pos;

    base->applyTextLine (data + start, lineLength, &context, source);
    return position < length;
}

void runTextJob (TextParseJob* job)
{
    if (job == nullptr)
        return;

    if (! job->applyNextLine())
    {
        delete job;
        return;
    }

    if (auto* sink = getChangeRecordSink())
        sink->push ({ ChangeTextJob, 0, 0, job }, false);
    else
        delete job; // the queue is gone: nothing would ever run the rest
}

void discardTextJob (TextParseJob* job)
{
    delete job;
}

void Cnode::queueTextJob (const char* text, int textLength, bool owned, TextSource source)
{
    if (text == nullptr || textLength < 0)
        fatalProgrammingError ("text job without text");

    auto* sink = getChangeRecordSink();
    auto* job = new TextParseJob (text, textLength, owned, this, source);
    if (sink == nullptr)
    {
        delete job;
        return;
    }
    sink->push ({ ChangeTextJob, 0, 0, job }, false);
}
