/*
 * Exposes skinButton to Qt accessibility through a QAccessibleWidget subclass that reads the
 * button's properties afresh whenever it is asked. installButtonAccessibility registers the
 * factory through which a ButtonAccessible is made for a skinButton.
 */
#include "controls/button/buttonaccessible.h"

#include "controls/button/skinbutton.h"
#include "platform/accessiblefactory.h"

#include <QAccessibleWidget>

namespace {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(skinButton *button)
        : QAccessibleWidget(button, button->ButtonType() == 1 ? QAccessible::CheckBox : QAccessible::Button)
    {
    }

    // object() is the button passed to the constructor, hence the static cast.
    skinButton *button() const { return static_cast<skinButton *>(object()); }

    // Re-read on each call rather than fixed by the constructor, so a change of ButtonType shows
    // up; type 1 is the toggling button.
    QAccessible::Role role() const override
    {
        return button()->ButtonType() == 1 ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // The caption as read: "&" marks the access letter, "&&" is an ampersand.
            QString name = button()->Caption();
            // "&&" is parked as U+001F so that removing single "&" spares it; "Save && &Quit"
            // gives "Save & Quit".
            name.replace(QLatin1String("&&"), QStringLiteral("\x1F"));
            name.remove(QLatin1Char('&'));
            name.replace(QChar(0x1F), QLatin1Char('&'));
            return name;
        }
        case QAccessible::Description:
            // The button's own ToolTipText wins; the widget's Qt tool tip is the fallback.
            return button()->ToolTipText().isEmpty() ? button()->toolTip() : button()->ToolTipText();
        case QAccessible::Accelerator: {
            // Qt finds the letter after a single "&", so "&Quit" gives Alt+Q.
            const QKeySequence key = QKeySequence::mnemonic(button()->Caption());
            return key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        skinButton *b = button();
        s.pressed = b->state() == StatePressed;
        s.checkable = b->ButtonType() == 1;
        s.checked = s.checkable && b->Value();
        s.defaultButton = b->host().displayAsDefault();
        // A button counts as disabled by its Enabled property or by the widget itself, keeping any
        // disabled state the base already reported.
        s.disabled = s.disabled || !b->Enabled();
        s.hotTracked = b->state() == StateHot;
        return s;
    }

    // Pressable only while the property and the window both leave the button enabled.
    bool pressable() const { return button()->Enabled() && button()->isEnabled(); }

    QStringList actionNames() const override
    {
        // No action is listed while the button is disabled, so tools see nothing to press.
        return pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &name) override
    {
        // pressable is tested again because a caller may act on an action list it read earlier.
        if (name == pressAction() && pressable())
            button()->Press();
    }
};

} // namespace

void installButtonAccessibility()
{
    installAccessibleFactory<skinButton, ButtonAccessible>();
}
