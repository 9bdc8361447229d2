/*
 * Presents an EditCombo to screen readers as a combo box whose value is its text and whose two
 * children are the popup list (index 0) and the edit field (index 1). A value set here goes
 * through EditCombo::setText, so it emits Change as typing does. Both actions toggle the popup.
 * installEditComboAccessibility registers the interface through the shared accessible factory.
 */
#include "controls/partrow/editcomboaccessible.h"

#include "controls/partrow/editcombo.h"
#include "platform/accessiblefactory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// Qt's own combo box interface names a filled box on Linux by its text, so a screen reader no
// longer says which row it is in.
class EditComboAccessible : public QAccessibleWidget {
public:
    explicit EditComboAccessible(EditCombo *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    EditCombo *combo() const { return static_cast<EditCombo *>(object()); }

    int childCount() const override { return 2; }

    // Child indexes are fixed, and indexOfChild maps back the same way; any other index or object
    // gives null or -1.
    QAccessibleInterface *child(int index) const override
    {
        switch (index) {
        case 0: return QAccessible::queryAccessibleInterface(combo()->view());
        case 1: return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        default: return nullptr;
        }
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    // Hit testing is in screen coordinates: only a point over the edit field finds a child, so the
    // list is never returned here, even while it is open.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = combo()->lineEdit();
        const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        return field.contains(x, y) ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value: return combo()->Text();
        // The Down key is reported as the accelerator, in the platform's own spelling.
        case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default: return QAccessibleWidget::text(t);
        }
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            combo()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The box always reports itself expandable and editable; expanded follows whether the list
        // view is visible.
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = true;
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    // No keys are named for any action.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

} // namespace

void installEditComboAccessibility()
{
    installAccessibleFactory<EditCombo, EditComboAccessible>();
}
