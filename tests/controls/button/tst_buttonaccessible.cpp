/*
 * Checks what accessibility clients see of a skinButton: the role, name and states its accessible
 * interface reports, and whether its press action raises Click. Each test sets the button up
 * through a PropertyBag and ReadProperties, shows its window, then asks QAccessible for the
 * interface. The second test keeps the widget's own enabled flag apart from the button's Enabled
 * property.
 */
#include "controls/button/skinbutton.h"
#include "controls/button/widgetbuttonhost.h"
#include "platform/propertybag.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

class tst_buttonaccessible : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roleNameStateAndPress_data()
    {
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The access-key ampersand is dropped from the accessible name, while the parentheses
        // around its letter stay.
        QTest::newRow("push") << 0 << QString("另存为(&A)") << int(QAccessible::Button) << QString("另存为(A)");
        // A toggle (ButtonType 1) reports itself as a check box, and a doubled ampersand leaves
        // one literal ampersand in the name.
        QTest::newRow("toggle") << 1 << QString("Tom && &Jerry") << int(QAccessible::CheckBox) << QString("Tom & Jerry");
    }
    void roleNameStateAndPress()
    {
        QFETCH(int, buttonType);
        QFETCH(QString, caption);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget window;
        auto *b = new skinButton(&window);
        PropertyBag bag;
        bag.write<qint32>("Style", 8);
        bag.write<QString>("Caption", caption);
        bag.write<qint32>("ButtonType", buttonType);
        b->ReadProperties(bag);
        window.show();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(bool(a->state().checkable), buttonType == 1);
        QSignalSpy clicks(b, &skinButton::Click);
        QAccessibleActionInterface *actions = a->actionInterface();
        QVERIFY(actions);
        // A press through accessibility must emit Click exactly once and leave only a toggle
        // checked.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(bool(a->state().checked), buttonType == 1);
        // The default-button look is set on the host rather than on the button, so the host is
        // cast to WidgetButtonHost to reach setDisplayAsDefault.
        static_cast<WidgetButtonHost &>(b->host()).setDisplayAsDefault(true);
        QVERIFY(a->state().defaultButton);
        b->setEnabled(false);
        QVERIFY(a->state().disabled);
        // A disabled button advertises no actions at all.
        QVERIFY(actions->actionNames().isEmpty());
    }

    // A button its window has disabled (the property still says enabled) offers no press either.
    void windowDisabledButtonOffersNoPress()
    {
        QWidget window;
        auto *b = new skinButton(&window);
        PropertyBag bag;
        bag.write<qint32>("Style", 8);
        b->ReadProperties(bag);
        window.show();
        // Calling QWidget::setEnabled through the cast disables the widget, while the button's
        // Enabled property, checked next, stays true.
        static_cast<QWidget *>(b)->setEnabled(false);
        QVERIFY(b->Enabled());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a->state().disabled);
        QSignalSpy clicks(b, &skinButton::Click);
        QAccessibleActionInterface *actions = a->actionInterface();
        QVERIFY(actions->actionNames().isEmpty());
        // doAction is still called directly to show that the press is refused, not just left out
        // of the list.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(tst_buttonaccessible)
#include "tst_buttonaccessible.moc"
