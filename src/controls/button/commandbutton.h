#pragma once

#include "platform/fontdescription.h"
#include "platform/propertybag.h"

#include <QRect>
#include <QString>

class QWidget;
class skinButton;

// A command button of the program's windows as the window's layout keeps it: every one is a
// skinButton of style 8 with a name, a caption, a font and a place in twips.
struct CommandButtonLayout {
    QString name;
    QString caption;
    FontDescription font;
    QRect twips;     // left, top, width and height in twips (15 to a pixel)
    QString toolTip; // the window's tip text of the button; empty for none
};

// The stored properties of such a button, made as the window's designer made them: a new button
// named `name` placed at design time, given style 8, the caption, the font and the tip, then
// written.
PropertyBag commandButtonProperties(const CommandButtonLayout &layout);

// Places the button on `parent`: its name, its place in pixels, then its stored properties read
// as the running window reads them. The window connects to its Click.
skinButton *placeCommandButton(QWidget *parent, const CommandButtonLayout &layout);
