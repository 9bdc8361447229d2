#pragma once

#include "controls/button/buttonhost.h"

#include <QStringList>

// A host that keeps the container's settings itself and logs what the button asks of it:
// "paint" for every paint (the painter reads the default-button flag once per paint),
// "changed:<name>" for property notices, "enabled:<0|1>" for the enabled flag.
class FakeButtonHost : public ButtonHost {
public:
    QString name = QStringLiteral("cmdTest");
    QString tip;
    bool running = true;
    bool isDefault = false;
    FontDescription fontDescription;
    qint16 pointer = 0;
    bool enabled = true;
    mutable QStringList log;

    QString controlName() const override { return name; }
    QString tipText() const override { return tip; }
    void setTipText(const QString &text) override { tip = text; }
    bool isRunning() const override { return running; }
    bool displayAsDefault() const override
    {
        log << QStringLiteral("paint");
        return isDefault;
    }
    FontDescription font() const override { return fontDescription; }
    void setFont(const FontDescription &font) override { fontDescription = font; }
    qint16 mousePointer() const override { return pointer; }
    void setMousePointer(qint16 p) override { pointer = p; }
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool e) override
    {
        enabled = e;
        log << QStringLiteral("enabled:%1").arg(int(e));
    }
    void propertyChanged(const QString &n) override { log << QStringLiteral("changed:") + n; }

    int paints() const { return int(log.count(QStringLiteral("paint"))); }
};
