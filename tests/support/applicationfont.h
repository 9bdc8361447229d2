#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

// The controls of a shown `window` that draw in the application's font instead of the one the
// window chose, each as its class and object name: a window that sets its font leaves none there.
inline QStringList controlsInApplicationFont(const QWidget &window)
{
    const QStringList applicationFamilies = QApplication::font().families();
    QStringList found;
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (control->font().families() == applicationFamilies)
            found << QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName();
    }
    return found;
}
