// A window of buttons in every style, for looking at the looks by hand (hover, press, focus):
//   build/tests/controls/button/button_gallery
// Rows are the styles 0 to 10; the columns are plain buttons at the program's two sizes, one with
// custom colours, a disabled one, a toggle button that is down, and the smallest and a large size.
// A click on any button shows the control's credit window.

#include "controls/button/skinbutton.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

struct Variant {
    const char *title;
    QSize size;
    bool custom = false;
    bool disabled = false;
    bool toggledDown = false;
};

skinButton *makeButton(int style, const Variant &v, QWidget *parent)
{
    auto *button = new skinButton(parent);
    PropertyBag bag;
    bag.write<qint32>("Style", style);
    bag.write<QString>("Caption", QStringLiteral("确定(&O)"));
    bag.write<bool>("USeCustomColors", v.custom);
    bag.write<Gdi::ColorRef>("BackColor", Gdi::rgb(236, 233, 216));
    bag.write<Gdi::ColorRef>("HighlightColor", Gdi::rgb(49, 106, 197));
    bag.write<bool>("ShowFocus", true);
    bag.write<bool>("Enabled", !v.disabled);
    bag.write<qint32>("ButtonType", v.toggledDown ? 1 : 0);
    bag.write<bool>("Value", v.toggledDown);
    button->ReadProperties(bag);
    button->setFixedSize(v.size);
    button->setToolTip(QStringLiteral("style %1, %2").arg(style).arg(QString::fromLatin1(v.title)));
    return button;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("skinButton styles"));
    auto *grid = new QGridLayout(&window);
    const Variant variants[] = {
        {"73x29", QSize(73, 29)},
        {"81x25", QSize(81, 25)},
        {"custom colours", QSize(81, 25), true},
        {"disabled", QSize(81, 25), false, true},
        {"toggle down", QSize(81, 25), false, false, true},
        {"20x20", QSize(20, 20)},
        {"120x45", QSize(120, 45)},
    };
    for (int column = 0; column < int(std::size(variants)); ++column)
        grid->addWidget(new QLabel(QString::fromLatin1(variants[column].title)), 0, column + 1);
    for (int style = 0; style <= 10; ++style) {
        grid->addWidget(new QLabel(QStringLiteral("style %1").arg(style)), style + 1, 0);
        for (int column = 0; column < int(std::size(variants)); ++column) {
            skinButton *button = makeButton(style, variants[column], &window);
            QObject::connect(button, &skinButton::Click, button, &skinButton::About);
            grid->addWidget(button, style + 1, column + 1);
        }
    }
    window.show();
    return app.exec();
}
