/*
 * Sets up the push button: each click is relayed as Click, and the look is a style sheet rebuilt
 * whenever the text colour changes, with only that colour substituted into it.
 */
#include "controls/xbutton/XButton.h"

XButton::XButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent), m_textColor(palette().color(QPalette::ButtonText))
{
    // Not auto-default, so gaining focus in a dialog does not make it the button Enter presses.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &XButton::Click);
    applyLook();
}

void XButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyLook();
}

void XButton::applyLook()
{
    setStyleSheet(QStringLiteral(
        "XButton { color: %1; border: 1px solid #8ea4c8; border-radius: 3px; padding: 1px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e2e8f4); }"
        "XButton:hover { border-color: #e8a23c;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #fdf0d8); }"
        "XButton:pressed { background: #d6deee; }"
        "XButton:focus { border-color: #4f6fb0; }"
        "XButton:disabled { color: #a0a0a0; border-color: #c8c8c8; background: #f0f0f0; }")
                      .arg(m_textColor.name()));
}
