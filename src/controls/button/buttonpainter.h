#pragma once

#include "controls/button/buttonstyle.h"
#include "controls/button/buttonsurface.h"
#include "platform/picture.h"

#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QString>

// Everything the painter draws a button from; the state in `face` is already settled.
struct ButtonLook {
    ButtonStyle style = ButtonStyle::Raised;
    FaceInputs face;
    bool enabled = true;
    Picture icon;
    int iconAlign = 0;
    int iconSize = 16;
    bool useMaskColor = false;
    Gdi::ColorRef maskColor = 0;
    QString caption;
    Gdi::Rect captionRect;
    unsigned captionFormat = 0;
    QFont font;
    Gdi::ColorRef fontColor = 0;
    Gdi::ColorRef fontHighlightColor = 0;
};

// The painting of a whole button: the face of its style, the icon and the caption.
namespace ButtonPainter {

// Paints the look; false when the face is style 6 and there is no visual theme (the caller then
// takes over the non-theme style for the next paint).
bool paint(ButtonSurface &surface, const ButtonLook &look);

// The distance of an edge-aligned icon from the edge for a style.
int iconMargin(ButtonStyle style);
// Where the icon's top-left corner goes before the state moves it.
QPoint iconPosition(int iconAlign, int iconSize, int margin, int width, int height);
void paintIcon(ButtonSurface &surface, const ButtonLook &look);

// The caption's colour by state and custom colours.
Gdi::ColorRef captionColor(const ButtonLook &look);
void DrawCaption(ButtonSurface &surface, const ButtonLook &look);

// The window region of a style.
QRegion regionFor(ButtonStyle style, int width, int height);

} // namespace ButtonPainter
