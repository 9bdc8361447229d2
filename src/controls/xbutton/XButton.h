#pragma once

#include <QColor>
#include <QPushButton>

// The outside push button the start window, the wizard, the example window and the output window
// place: a caption whose "&" marks the access letter, a font, a text colour, a tip, and `Click`.
// `xstyle` 1, the only look the windows ask for, is a light raised tile with a soft gradient that
// brightens under the pointer and darkens while pressed.
class XButton : public QPushButton {
    Q_OBJECT

public:
    explicit XButton(const QString &caption = QString(), QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    int xstyle() const { return 1; }

Q_SIGNALS:
    // Raised once per click, by mouse, keyboard or access key.
    void Click();

private:
    void applyLook();
    QColor m_textColor;
};
