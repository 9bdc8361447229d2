#pragma once

#include "platform/fontdescription.h"

#include <QString>

// What a button asks of the window that places it: the settings the container keeps for each
// control it holds (name, tip text, font, pointer, enabled flag), whether the program is running
// or a layout is being designed, whether the container shows this button as its default button,
// and the notice that a property changed.
class ButtonHost {
public:
    virtual ~ButtonHost() = default;

    virtual QString controlName() const = 0;
    // The container's own tip text of the control, which the container shows by itself.
    virtual QString tipText() const = 0;
    virtual void setTipText(const QString &text) = 0;
    // True while the program runs, False while a layout is being designed.
    virtual bool isRunning() const = 0;
    virtual bool displayAsDefault() const = 0;
    virtual FontDescription font() const = 0;
    virtual void setFont(const FontDescription &font) = 0;
    virtual qint16 mousePointer() const = 0;
    virtual void setMousePointer(qint16 pointer) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // A property of the control changed; `name` is the property's notification name.
    virtual void propertyChanged(const QString &name) = 0;
};
