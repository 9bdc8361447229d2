// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window with
// Chinese text. One window holding one label, in the face the program's windows use for Chinese
// text, with no application attributes set.
#include "platform/fontdescription.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("电脑配置设计"));
    label.setFont(FontDescription{QStringLiteral("宋体"), 9}.toQFont());
    label.show();
    return app.exec();
}
