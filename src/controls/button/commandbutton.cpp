/*
 * Builds the property bag of a command button from a form layout by setting up a throwaway
 * skinButton with the layout's name, size, caption and font on top of the defaults, then writing
 * its properties. placeCommandButton creates the live button, gives it the layout's geometry and
 * reads that bag back into it.
 */
#include "controls/button/commandbutton.h"

#include "controls/button/buttonlayout.h"
#include "controls/button/buttonstyle.h"
#include "controls/button/skinbutton.h"
#include "controls/button/widgetbuttonhost.h"
#include "platform/twips.h"

PropertyBag commandButtonProperties(const CommandButtonLayout &layout)
{
    skinButton designed;
    designed.setObjectName(layout.name);
    // At the size it has on the form: a new widget would be drawn at a window's default size.
    designed.resize(Twips::rect(layout.twips).size());
    // The designed button's host is set to not running before its defaults are initialised and its
    // properties set.
    static_cast<WidgetButtonHost &>(designed.host()).setRunning(false);
    designed.InitProperties();
    // The style is set after InitProperties, so the defaults do not overwrite Chamfered.
    designed.setStyle(int(ButtonStyle::Chamfered));
    designed.setCaption(layout.caption);
    designed.setFont(layout.font);
    PropertyBag bag;
    designed.WriteProperties(bag);
    // ToolTipText is written only for a non-empty tip.
    if (!layout.toolTip.isEmpty())
        bag.write<QString>("ToolTipText", layout.toolTip);
    return bag;
}

skinButton *placeCommandButton(QWidget *parent, const CommandButtonLayout &layout)
{
    auto *button = new skinButton(parent);
    button->setObjectName(layout.name);
    // The geometry is set before the properties are read, so the button already has its form size
    // when they are applied.
    button->setGeometry(Twips::rect(layout.twips));
    button->ReadProperties(commandButtonProperties(layout));
    return button;
}
