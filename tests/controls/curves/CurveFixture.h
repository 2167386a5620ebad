// A console tree and its Local tree for the curve tests, with the framework's GUI side
// running and a recorder of every change record the curves cause.
#pragma once

#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class CurveFixture : public ::testing::Test
{
protected:
    CurveFixture()
    {
        root.buildPaths();
        root.resolveSettings();
        local = std::make_unique<Clocal> (&root);
        local->buildPaths();
    }

    Cchannel& strip (int s) { return *root.strips[s]; }
    Cpeqband& band (int s, int b) { return *root.strips[s]->eq->bands[b]; }
    /** Every band of a strip a flat peak at 1 kHz (a fresh tree starts with low cuts). */
    void flatten (int s)
    {
        for (int b = 0; b < strip (s).eq->bandCount; ++b)
        {
            band (s, b).type->setValue (2);
            band (s, b).f->setFromFloat (1000.0f);
            band (s, b).g->setFromFloat (0.0f);
        }
    }
    void select (int s) { root.selidx->setValue (s); }

    static juce::Colour pixel (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y); }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local;
    RecordingSink records;
};
