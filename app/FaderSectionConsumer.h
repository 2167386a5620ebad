// The fader section's place in the record fan-out: every change and meter record reaches the
// desk, which finds the strips it concerns itself.
#pragma once

#include "app/RecordFanOut.h"
#include "surface/FaderSection.h"

class FaderSectionConsumer : public RecordConsumer
{
public:
    explicit FaderSectionConsumer (FaderSection& faderSection) : section (faderSection) {}

    void update (const ChangeRecord& record) override { section.update (record); }

private:
    FaderSection& section;
};
