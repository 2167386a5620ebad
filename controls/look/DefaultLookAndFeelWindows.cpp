// The look and feel's alert windows, window title bars, tabs and table headers.
#include "controls/look/DefaultLookAndFeel.h"

#include "controls/look/DocumentWindowButton.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/windowsystem/WindowSystemRepairs.h"

#include <juce_gui_extra/juce_gui_extra.h>

using namespace juce;

namespace
{
Path alertIcon (MessageBoxIconType type, Rectangle<float> square)
{
    Path icon;
    char character = '!';
    if (type == MessageBoxIconType::WarningIcon)
    {
        icon.addTriangle (square.getCentreX(), square.getY(), square.getRight(), square.getBottom(), square.getX(),
                          square.getBottom());
        icon = icon.createPathWithRoundedCorners (5.0f);
    }
    else
    {
        character = type == MessageBoxIconType::InfoIcon ? 'i' : '?';
        icon.addEllipse (square);
    }

    // The character is cut out of the shape.
    GlyphArrangement glyphs;
    glyphs.addFittedText (uiFont (square.getHeight() * 0.9f, Font::bold), String::charToString ((juce_wchar) character),
                          square.getX(), square.getY(), square.getWidth(), square.getHeight(),
                          Justification::centredBottom, 1);
    glyphs.createPath (icon);
    icon.setUsingNonZeroWinding (false);
    return icon;
}

bool holdsKeyMappingEditor (Component& parent)
{
    for (auto* child : parent.getChildren())
        if (dynamic_cast<KeyMappingEditorComponent*> (child) != nullptr || holdsKeyMappingEditor (*child))
            return true;
    return false;
}

/** Whether the key-mapping editor's call-out box is on the screen. A call-out box is a pop-up the
    window manager does not stack: a window it manages, opened later, goes beneath it. */
bool theKeyMappingEditorShows()
{
    auto& desktop = Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<CallOutBox*> (desktop.getComponent (i)); box != nullptr && box->isShowing() && holdsKeyMappingEditor (*box))
            return true;
    return false;
}

/** The property that marks a box as one the key-mapping editor asks itself. */
constexpr const char* editorsOwnBox = "keyMappingEditorsOwn";

bool isInsideKeyMappingEditor (Component* c)
{
    for (; c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<KeyMappingEditorComponent*> (c) != nullptr)
            return true;
    return false;
}

/** The box whose window the framework makes now, as far as it can be told. */
Component* boxBeingMade()
{
    if (auto* placed = boxBeingPlaced())
        return placed;
    auto& desktop = Desktop::getInstance();
    if (desktop.getNumComponents() > 0)
        if (auto* newest = dynamic_cast<TopLevelWindow*> (desktop.getComponent (desktop.getNumComponents() - 1)); newest != nullptr && ! newest->isVisible())
            return newest;
    return Component::getCurrentlyModalComponent();
}

/** A question the editor asks carries its mark (createAlertWindow); its box asking for a new key,
    which the framework makes itself, has that title, which no box of the program's has. */
bool isKeyMappingEditorsOwn (Component* box)
{
    return box != nullptr
        && (box->getProperties()[editorsOwnBox] || (dynamic_cast<AlertWindow*> (box) != nullptr && box->getName() == TRANS ("New key-mapping")));
}
} // namespace

AlertWindow* DefaultLookAndFeel::createAlertWindow (const String& title, const String& message, const String& button1,
                                                    const String& button2, const String& button3,
                                                    MessageBoxIconType iconType, int numButtons,
                                                    Component* associatedComponent)
{
    auto* window = LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, iconType,
                                                      numButtons, associatedComponent);
    window->setColour (AlertWindow::textColourId, Colour (Palette::caption));
    if (isInsideKeyMappingEditor (associatedComponent))
        window->getProperties().set (editorsOwnBox, true);
    putAtItsPlace (*window);
    return window;
}

void DefaultLookAndFeel::drawAlertBox (Graphics& g, AlertWindow& alert, const Rectangle<int>& textArea,
                                       TextLayout& textLayout)
{
    g.fillAll (Colour (0xff212121));

    int size = jmin (95, alert.getHeight());
    if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
        size = jmin (size, textArea.getHeight() + 50);

    int iconSpace = 0;
    const auto type = alert.getAlertType();
    if (type != MessageBoxIconType::NoIcon)
    {
        const Rectangle<float> square ((float) (size / -10), (float) (size / -10), (float) size, (float) size);
        g.setColour (Colour (type == MessageBoxIconType::WarningIcon ? Palette::warning : Palette::accent)
                         .withMultipliedAlpha (0.8f));
        g.fillPath (alertIcon (type, square));
        iconSpace = 80;
    }

    g.setColour (Colour (Palette::caption));
    textLayout.draw (g, textArea.withTrimmedLeft (iconSpace).toFloat());
    g.setColour (Colour (0xccbdbbba));
    g.drawRect (alert.getLocalBounds(), 1);
}

int DefaultLookAndFeel::getAlertBoxWindowFlags()
{
    const int flags = ComponentPeer::windowAppearsOnTaskbar | ComponentPeer::windowHasDropShadow;
    // The key-mapping editor's own boxes are pop-ups like the editor, so they open over its
    // call-out box, not hidden beneath it; the editor stays open while they ask. Every other box,
    // also one asked while the editor shows, is a window the window manager frames and stacks
    // with the other programs' windows; the editor closes for it (PopupPanel). The framework
    // reads a box's flags whenever it makes the box's window anew, and a box whose kind changed
    // as it shows would end its modal state: as it makes the box (the newest window on the
    // desktop, not yet shown), as the program places it (putAtItsPlace), and as it shows it,
    // once the box is the modal one in front.
    if (! theKeyMappingEditorShows())
        return flags;
    return isKeyMappingEditorsOwn (boxBeingMade()) ? flags | ComponentPeer::windowIsTemporary : flags;
}

int DefaultLookAndFeel::getAlertWindowButtonHeight() { return 28; }
Font DefaultLookAndFeel::getAlertWindowMessageFont() { return uiFont (15.0f); }
Font DefaultLookAndFeel::getAlertWindowFont() { return uiFont (12.0f); }

void DefaultLookAndFeel::drawDocumentWindowTitleBar (DocumentWindow& window, Graphics& g, int w, int h,
                                                     int titleSpaceX, int titleSpaceW, const Image* icon,
                                                     bool drawTitleTextOnLeft)
{
    if (w * h == 0)
        return;

    const bool active = window.isActiveWindow();
    const Colour top (Palette::panel);
    g.setGradientFill (ColourGradient::vertical (top, 0.0f, top.contrasting (active ? 0.15f : 0.05f), (float) h));
    g.fillAll();

    int iconW = 0, iconH = 0;
    if (icon != nullptr && icon->getHeight() > 0)
    {
        iconH = (int) titleFont ({}, titleSpaceW, h).getHeight(); // the title's full height
        iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    }
    const auto font = titleFont (window.getName(), titleSpaceW - iconW, h);
    g.setFont (font);
    int textW = (int) std::ceil (font.getStringWidthFloat (window.getName()));

    textW = jmin (titleSpaceW, textW + iconW);
    int textX = drawTitleTextOnLeft ? titleSpaceX : jmax (titleSpaceX, (w - textW) / 2);
    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (icon != nullptr && iconW > 0)
    {
        g.setOpacity (active ? 1.0f : 0.6f);
        g.drawImageWithin (*icon, textX, (h - iconH) / 2, iconW, iconH, RectanglePlacement::centred, false);
        textX += iconW;
        textW -= iconW;
    }

    if (window.isColourSpecified (DocumentWindow::textColourId) || isColourSpecified (DocumentWindow::textColourId))
        g.setColour (window.findColour (DocumentWindow::textColourId));
    else
        g.setColour (window.getBackgroundColour().contrasting (active ? 0.7f : 0.4f));
    g.drawText (window.getName(), textX, 0, textW, h, Justification::centredLeft, true);
}

Font DefaultLookAndFeel::titleFont (const String& title, int room, int barHeight)
{
    // A window as narrow as a user section of one strip leaves its title a few letters' room
    // beside the buttons: the title narrows and shrinks as far as it stays easy to read, with
    // a pixel spare so the drawing never cuts it short.
    return fittedFont (uiFont ((float) barHeight * 0.65f, Font::bold), title, (float) (room - 1), narrowestText,
                       smallestText);
}

Button* DefaultLookAndFeel::createDocumentWindowButton (int buttonType)
{
    return myLookAndFeel_DocumentWindowButton::create (buttonType);
}

void DefaultLookAndFeel::drawTabButton (TabBarButton& button, Graphics& g, bool over, bool down)
{
    Path shape;
    createTabButtonShape (button, shape, over, down);
    const auto area = button.getActiveArea();
    shape.applyTransform (AffineTransform::translation ((float) area.getX(), (float) area.getY()));

    DropShadow (Colours::black.withAlpha ((uint8) 0x80), 2, { 0, 1 }).drawForPath (g, shape);
    fillTabButtonShape (button, g, shape, over, down);
    if (! button.isFrontTab())
    {
        g.setColour (Colour (Palette::backTab));
        g.fillRect (area);
    }
    drawTabButtonText (button, g, over, down);
}

void DefaultLookAndFeel::drawTabButtonText (TabBarButton& button, Graphics& g, bool, bool)
{
    const auto area = button.getTextArea().toFloat();
    float length = area.getWidth();
    float depth = area.getHeight();
    auto& bar = button.getTabbedButtonBar();
    if (bar.isVertical())
        std::swap (length, depth);

    auto font = tabFont (depth);
    font.setUnderline (button.hasKeyboardFocus (false));

    AffineTransform t;
    if (bar.getOrientation() == TabbedButtonBar::TabsAtLeft)
        t = t.rotated (MathConstants<float>::pi * -0.5f).translated (area.getX(), area.getBottom());
    else if (bar.getOrientation() == TabbedButtonBar::TabsAtRight)
        t = t.rotated (MathConstants<float>::pi * 0.5f).translated (area.getRight(), area.getY());
    else
        t = t.translated (area.getX(), area.getY());

    // On a bar too short for all its names a tab holds only a share of its name's width
    // (getTabButtonBestWidth): the name narrows into it.
    const auto name = button.getButtonText().trim();
    font = fittedFont (font, name, length - 1.0f, narrowestText, smallestText);
    g.setColour (Colour (button.isFrontTab() ? Palette::accent : Palette::caption));
    g.setFont (font);
    g.addTransform (t);
    g.drawText (name, Rectangle<float> (length, depth), Justification::centredLeft, true);
}

Font DefaultLookAndFeel::tabFont (float depth)
{
    return uiFont (jmin (0.9f * depth, 14.0f), Font::bold);
}

int DefaultLookAndFeel::getTabButtonBestWidth (TabBarButton& button, int tabDepth)
{
    // Tabs keep the framework's widths (roomy: it measures a larger font than the name is
    // drawn in) while the bar holds them all with some room to spare at its end. A bar too short
    // for that (a window of six or eight tabs, whose last name was pushed against the window's
    // edge) gives each tab its picture, its name in the drawn font and a little room after it;
    // one too short even for that shares its room among the names, each narrowing into its
    // share. Either way the tabs fit as they are: the framework never stretches them to the end.
    constexpr int roomAfterName = 8, roomAtBarEnd = 4;
    auto& bar = button.getTabbedButtonBar();
    const auto font = tabFont ((float) tabDepth);
    const auto roomy = [&] (TabBarButton& b) { return LookAndFeel_V3::getTabButtonBestWidth (b, tabDepth); };
    const auto nameWidth = [&] (TabBarButton& b) { return font.getStringWidthFloat (b.getButtonText().trim()); };
    const auto fixedWidth = [&] (TabBarButton& b) {
        auto* picture = b.getExtraComponent();
        return roomAfterName + (picture == nullptr ? 0 : bar.isVertical() ? picture->getHeight() : picture->getWidth());
    };
    // What the bar adds between neighbours (each tab takes a pixel more in this look).
    const int spacing = -(getTabButtonOverlap (tabDepth) + 2 * getTabButtonSpaceAroundImage());

    int roomyTotal = 0, fixed = 0;
    float names = 0.0f;
    for (int i = 0; i < bar.getNumTabs(); ++i)
        if (auto* tab = bar.getTabButton (i))
        {
            roomyTotal += roomy (*tab) + spacing;
            names += nameWidth (*tab);
            fixed += fixedWidth (*tab) + spacing;
        }
    const int room = (bar.isVertical() ? bar.getHeight() : bar.getWidth()) - roomAtBarEnd;
    if (roomyTotal <= room)
        return roomy (button);
    const float roomForNames = (float) (room - fixed);
    const float share = names > roomForNames && names > 0.0f ? jmax (0.0f, roomForNames / names) : 1.0f;
    return fixedWidth (button) + (int) std::floor (nameWidth (button) * share);
}

void DefaultLookAndFeel::drawTableHeaderBackground (Graphics& g, TableHeaderComponent& header)
{
    g.fillAll (Colours::black);
    // The column separators keep whatever colour the context holds, as the header's own
    // column drawing sets it.
    for (int i = header.getNumColumns (true); --i >= 0;)
        g.fillRect (header.getColumnPosition (i).removeFromRight (1));
}
