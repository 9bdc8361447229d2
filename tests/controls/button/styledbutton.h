#pragma once

#include "controls/button/skinbutton.h"
#include "buttonevents.h"
#include "facemap.h"
#include "faceregions.h"
#include "fakebuttonhost.h"
#include "platform/gdi/surfacepng.h"
#include "platform/propertybag.h"

#include <QPalette>
#include <QTest>

#include <memory>

// How a test places a button of some style: its colours and the host's and user's marks.
struct StyleSetup {
    bool custom = false;
    Gdi::ColorRef back = 0;
    Gdi::ColorRef highlight = 0;
    bool showFocus = false;
    bool isDefault = false;
};

// A running button of a style in a window of its own size, read from stored properties without
// a caption, brought to a state.
struct StyledButton {
    std::unique_ptr<QWidget> window;
    FakeButtonHost *host;
    skinButton *button;

    StyledButton(int style, QSize size, const StyleSetup &setup = {})
        : window(std::make_unique<QWidget>())
    {
        auto fake = std::make_unique<FakeButtonHost>();
        host = fake.get();
        host->isDefault = setup.isDefault;
        button = new skinButton(std::move(fake), window.get());
        button->setGeometry(QRect(QPoint(0, 0), size));
        PropertyBag bag;
        bag.write<qint32>("Style", style);
        bag.write<QString>("Caption", QString());
        bag.write<bool>("USeCustomColors", setup.custom);
        bag.write<Gdi::ColorRef>("BackColor", setup.back);
        bag.write<Gdi::ColorRef>("HighlightColor", setup.highlight);
        bag.write<bool>("ShowFocus", setup.showFocus);
        button->ReadProperties(bag);
        window->resize(size);
        window->show();
    }

    // Brings the button to a state (1 normal, 2 hot, 3 pressed, 4 disabled), focused first when
    // asked; false when it did not get there.
    bool bringTo(int state, bool focus)
    {
        ButtonEvents::bringTo(button, state, focus);
        return int(button->state()) == state;
    }

    // What the window shows at the button's place over a background of the given colour.
    QImage shownOver(const QColor &background) const
    {
        QPalette palette;
        palette.setColor(QPalette::Window, background);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        return window->grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The surface equals the map, and over two backgrounds the window shows the map inside the
    // region and the background outside it. Empty when all holds, else what differs.
    QString differenceFrom(const FaceMap &map, const QString &reviewName) const
    {
        Gdi::writeSurfaceForReview(button->surface(), reviewName);
        QString difference = map.differenceFrom(button->surface());
        for (const QColor background : {QColor(Qt::red), QColor(Qt::blue)}) {
            if (!difference.isEmpty())
                break;
            const Gdi::ColorRef back = Gdi::rgb(background.red(), background.green(), background.blue());
            difference = map.differenceFromShown(shownOver(background), button->mask(), back);
        }
        return difference;
    }

    // The same against a face stated region by region; first, where the statement contradicts
    // itself.
    QString differenceFrom(const FaceRegions &face, const QString &reviewName) const
    {
        return face.conflict().isEmpty() ? differenceFrom(face.map(), reviewName) : face.conflict();
    }
};
