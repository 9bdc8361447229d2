#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

// Installs, once per pair, the factory that gives every `Widget` the accessible interface
// `Accessible` (made from the widget). Qt asks the factories by the class names of a widget's
// classes, its own first.
template <class Widget, class Accessible>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (object && object->isWidgetType() && className == QLatin1String(Widget::staticMetaObject.className()))
                return new Accessible(static_cast<Widget *>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
