/*
 * Gives a placed tab strip or button one designer task-menu action. The factory answers only
 * task-menu requests for those two types. The menu's single action is both its preferred edit
 * action and its whole list, and it opens the tab dialog or the button's About.
 */
#include "controls/formdesigner/controlstaskmenu.h"

#include "controls/button/skinbutton.h"
#include "controls/formdesigner/tabspagedialog.h"
#include "controls/tabstrip/xpkestreltab.h"

#include <QAction>

ControlsTaskMenu::ControlsTaskMenu(QWidget *control, QObject *parent) : QObject(parent), m_action(new QAction(this))
{
    if (auto *tabStrip = qobject_cast<xpKestrelTab *>(control)) {
        m_action->setText(tr("Edit Tabs..."));
        connect(m_action, &QAction::triggered, this, [tabStrip] {
            TabsPageDialog dialog(tabStrip, tabStrip->window());
            dialog.exec();
        });
    } else if (auto *button = qobject_cast<skinButton *>(control)) {
        m_action->setText(tr("About skinButton..."));
        // The button is the connection's context, so the link is dropped when the button is
        // destroyed.
        connect(m_action, &QAction::triggered, button, [button] { button->About(); });
    }
}

QObject *ControlsTaskMenuFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (qobject_cast<xpKestrelTab *>(object) || qobject_cast<skinButton *>(object))
        return new ControlsTaskMenu(static_cast<QWidget *>(object), parent);
    return nullptr;
}
