/*
 * Registers the tab strip and the button with the designer as two interfaces, strip first. Each
 * has a class name, header, tip, container flag, starting form XML and a factory; the plugin
 * object owns both.
 */
#include "controls/formdesigner/velquincontrolsplugin.h"

#include "controls/button/skinbutton.h"
#include "controls/button/widgetbuttonhost.h"
#include "controls/formdesigner/controlwidgetinterface.h"
#include "controls/tabstrip/xpkestreltab.h"

namespace {

// Builds the smallest .ui document for a new widget: class, object name and a geometry at the
// origin. The first arg fills %1 and %2, then width and height fill %3 and %4; ("skinButton",
// "skinButton1", 81, 25) gives an 81 by 25 rectangle at 0,0.
QString domXml(const char *className, const char *objectName, int width, int height)
{
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect></property>"
                          "</widget></ui>")
        .arg(QLatin1String(className), QLatin1String(objectName))
        .arg(width)
        .arg(height);
}

} // namespace

VelquinControlsPlugin::VelquinControlsPlugin(QObject *parent) : QObject(parent)
{
    // The strip is marked a container, so the designer lets widgets be dropped onto it.
    m_widgets << new ControlWidgetInterface(
        {QStringLiteral("xpKestrelTab"), QStringLiteral("controls/tabstrip/xpkestreltab.h"),
         QStringLiteral("Owner-drawn tab strip; its pages are placed on it"), true,
         domXml("xpKestrelTab", "xpKestrelTab1", 320, 200), [](QWidget *parent) { return new xpKestrelTab(parent); }},
        this);
    m_widgets << new ControlWidgetInterface(
        {QStringLiteral("skinButton"), QStringLiteral("controls/button/skinbutton.h"),
         QStringLiteral("Owner-drawn push and toggle button"), false, domXml("skinButton", "skinButton1", 81, 25),
         [](QWidget *parent) {
             auto *button = new skinButton(parent);
             // A button on a form being designed shows and stores, but does not run.
             if (auto *host = dynamic_cast<WidgetButtonHost *>(&button->host()))
                 host->setRunning(false);
             button->InitProperties();
             return button;
         }},
        this);
}
