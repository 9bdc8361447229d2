#pragma once

#include "controls/button/buttonhost.h"

#include <functional>

class QWidget;

// The host a button has in the program's windows: the container's settings of the control are
// the button widget's own (object name, tool tip, font, cursor, enabled flag). The window sets
// the default-button flag, and the button hears of the change through `changed`.
class WidgetButtonHost : public ButtonHost {
public:
    using AmbientNotice = std::function<void(const QString &name)>;

    WidgetButtonHost(QWidget *control, AmbientNotice changed);

    QString controlName() const override;
    QString tipText() const override;
    void setTipText(const QString &text) override;
    bool isRunning() const override { return m_running; }
    bool displayAsDefault() const override { return m_displayAsDefault; }
    FontDescription font() const override { return m_font; }
    void setFont(const FontDescription &font) override;
    qint16 mousePointer() const override { return m_pointer; }
    void setMousePointer(qint16 pointer) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    void propertyChanged(const QString &) override {}

    void setRunning(bool running) { m_running = running; }
    void setDisplayAsDefault(bool isDefault);

private:
    QWidget *m_control;
    AmbientNotice m_changed;
    bool m_running = true;
    bool m_displayAsDefault = false;
    FontDescription m_font;
    qint16 m_pointer = 0;
};
