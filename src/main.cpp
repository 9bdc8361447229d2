#include "app/mdlVelquin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The browser window's engine, loaded later, shares OpenGL contexts with the program's windows;
    // this has to be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return Main(app);
}
