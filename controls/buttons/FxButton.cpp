// An effect editor's picture switch bound to one parameter.
#include "controls/buttons/FxButton.h"

#include "controls/buttons/FxUserEdit.h"
#include "controls/images/BuiltinImages.h"

using namespace juce;

FxButton::FxButton (const Image& strip, Frames frames)
{
    // The strip holds two frames: frame 0 is off and frame 1 is on.
    const auto layout = frames == Frames::sideBySide ? FrameLayout::across : FrameLayout::down;
    usePictures (getImageFrame (strip, 2, 0, layout), getImageFrame (strip, 2, 1, layout));
}

FxButton::FxButton (const Image& off, const Image& on) { usePictures (off, on); }

void FxButton::usePictures (const Image& off, const Image& on)
{
    // The natural frame size is taken from the off frame.
    frameSizeValue = { off.getWidth(), off.getHeight() };
    const Colour none;
    // Normal and hover show the off frame, while pressed or toggled on shows the on frame. The
    // three leading falses keep the button's given size and leave the pictures unscaled.
    setImages (false, false, false, off, 1.0f, none, off, 1.0f, none, on, 1.0f, none, 0.0f);
}

void FxButton::attachParam (Cparam* p)
{
    binding.bind (p);
    // Null only unbinds: no listener is added and visibility stays as it is.
    if (p == nullptr)
        return;
    // JUCE ignores a listener that is already added, so binding again does not double the clicks.
    addListener (this);
    setVisible (true);
}

void FxButton::showParam (Cparam* p) { binding.bind (p); }

void FxButton::update() { binding.refresh(); }

// With litValue 2 the button is lit only at 2; with the default -1, any value above 0 lights it.
void FxButton::setState (int v) { setToggleState (litValue < 0 ? v > 0 : v == litValue, dontSendNotification); }

void FxButton::setLitValue (int value)
{
    litValue = value;
    update();
}

void FxButton::buttonClicked (Button*)
{
    // The toggle is refused while unbound, while showing or after an abandoned gesture, and only a
    // written toggle is noted as the user's edit.
    if (binding.toggle())
        noteFxUserEdit (*binding.getParam());
}
