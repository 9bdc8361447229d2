#pragma once

#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// A button's own tip: a plain or balloon-shaped window with an optional title line and title
// icon, in the button's colours or the system's. It watches the button itself: it shows when the
// pointer has rested over the tool rectangle for the style's tip delay (whether or not the
// window is active), and hides when the pointer leaves, a button is pressed or after a while.
class ButtonTipWindow : public QWidget {
    Q_OBJECT
public:
    // The title icons by their numbers: 0 none, 1 information, 2 warning, 3 error.
    enum TitleIcon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };

    struct Settings {
        QString text;
        bool balloon = false;
        bool setTitle = false; // a title line (possibly with an empty text) is shown
        QString title;
        int titleIcon = NoIcon;
        std::optional<Gdi::ColorRef> textColor; // none: the system's
        std::optional<Gdi::ColorRef> backColor;
        Gdi::Rect toolRect; // in the button's coordinates
    };

    ButtonTipWindow(QWidget *button, const Settings &settings);
    ~ButtonTipWindow() override;

    const Settings &settings() const { return m_settings; }
    // The colours the tip is painted in.
    QColor textColor() const;
    QColor backColor() const;

    // Shows the tip for the pointer at `globalPos` (what the pointer resting on the tool does).
    void popUp(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize layoutSize() const;
    QPixmap titlePixmap() const;
    void sleep();

    Settings m_settings;
    QPointer<QWidget> m_tool;
    QTimer m_wakeUp;
    QTimer m_fallAsleep;
};
