/*
 * Names the application, shows an empty 640 by 480 main window titled "Velquin V7", and runs Qt's
 * event loop until it returns the exit code.
 */
#include "app/mdlVelquin.h"

#include <QApplication>
#include <QMainWindow>

int Main(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Velquin"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velquin V7"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
