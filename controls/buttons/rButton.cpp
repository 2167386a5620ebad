// A row or column of radio toggles bound to one parameter.
#include "controls/buttons/rButton.h"

using namespace juce;

namespace
{
constexpr int radioGroup = 1;
constexpr int verticalRowHeight = 18;
} // namespace

rButton::rButton (RadioGroupSpec group)
    : vertical (group.vertical), count (jlimit (1, maxButtons, group.count)), spacing (group.spacing)
{
    for (int i = 0; i < count; ++i)
    {
        auto& b = buttons[(size_t) i];
        b = std::make_unique<ToggleButton> (group.labels != nullptr && group.labels[i] != nullptr ? group.labels[i] : "");
        addAndMakeVisible (*b);
        // The toggles light only from the parameter (light): a click never lights one itself, so
        // the group never shows a choice the model does not have.
        b->setClickingTogglesState (false);
        b->setRadioGroupId (radioGroup, dontSendNotification); // drawn as a radio toggle
        b->addListener (this);
        b->setColour (ToggleButton::textColourId, Colour (group.textColour));
    }
}

rButton::~rButton()
{
    for (auto& b : buttons)
        if (b != nullptr)
            b->removeListener (this);
}

ToggleButton* rButton::getButton (int index) const
{
    return isPositiveAndBelow (index, count) ? buttons[(size_t) index].get() : nullptr;
}

void rButton::attachParam (Cparam* p)
{
    binding.bindQuietly (p);
    if (p != nullptr && light (p->getValue()))
        setVisible (true);
}

void rButton::update() { binding.refresh(); }

void rButton::select (int index) { light (index); }

bool rButton::light (int index)
{
    // A value no toggle stands for lights none. The others go dark first: lighting one would
    // otherwise turn the rest of its group off with a click of their own.
    for (int i = 0; i < count; ++i)
        if (i != index)
            buttons[(size_t) i]->setToggleState (false, dontSendNotification);
    if (auto* b = getButton (index))
        b->setToggleState (true, dontSendNotification);
    return isPositiveAndBelow (index, count);
}

void rButton::setColumnBreaks (int first, int second, int step)
{
    firstBreak = first;
    secondBreak = second;
    columnStep = step;
    resized();
}

void rButton::resized()
{
    int columnX = 0;
    int columnStart = 0;
    for (int i = 0; i < count; ++i)
    {
        auto& b = *buttons[(size_t) i];
        if (! vertical)
        {
            b.setBounds (spacing * i, 0, spacing, getHeight());
            continue;
        }
        if (i == firstBreak || i == secondBreak)
        {
            columnX += columnStep;
            columnStart = i;
        }
        b.setBounds (columnX, spacing * (i - columnStart), getWidth(), verticalRowHeight);
    }
}

void rButton::buttonClicked (Button* clicked)
{
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (buttons[(size_t) i].get() == clicked)
            index = i;
    if (index < 0)
        return;

    if (choiceHandler)
    {
        const SafePointer<rButton> self (this);
        choiceHandler (index);
        if (self != nullptr)
            binding.refresh();
        return;
    }
    binding.write (index);
    binding.refresh();
    // A toggle clicked while lit stays lit, so a repeated click also reaches the callback.
    if (clickCallback && clicked->getToggleState())
        clickCallback (index);
}
