/*
 * Checks that XButton raises Click exactly once whether it is pressed with the mouse, with the
 * space bar while focused, or with Alt and its access letter from another widget. It also reads
 * the caption, tool tip, font and accessible name back after they are set. Last, it grabs the
 * button and expects some pixel close to the text colour.
 */
#include "controls/xbutton/XButton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class tst_XButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a caption with a way of pressing. The third caption marks B with an
    // ampersand, so Alt+B can reach the button from its neighbour.
    void clickIsRaisedOnce_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << QStringLiteral("输出为 TXT 文本格式文件") << "mouse";
        QTest::newRow("space") << QStringLiteral("Blog It!") << "space";
        QTest::newRow("access letter") << QStringLiteral("上一步(&B)") << "alt+b";
    }
    void clickIsRaisedOnce()
    {
        QFETCH(QString, caption);
        QFETCH(QString, how);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // In the access-letter row this second button holds focus, so the press can reach XButton
        // only through its shortcut and not through key focus.
        auto *other = new QPushButton(QStringLiteral("other"));
        auto *button = new XButton(caption);
        layout->addWidget(other);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        // Key events go to the active window, so the keyboard rows must not start before the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicks(button, &XButton::Click);
        if (how == "mouse") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == "space") {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            other->setFocus();
            QTest::keyClick(other, Qt::Key_B, Qt::AltModifier);
        }
        // QTRY_COMPARE waits for the first signal. The short wait and the repeated comparison then
        // catch a second Click arriving late for the same press.
        QTRY_COMPARE(clicks.size(), 1);
        QTest::qWait(20);
        QCOMPARE(clicks.size(), 1);
    }

    void captionTipFontAndAccessibleName()
    {
        XButton button(QStringLiteral("下一步(&N)"));
        button.setToolTip(QStringLiteral("打开配置文件"));
        button.setFont(QFont(QStringLiteral("Verdana"), 9));
        QCOMPARE(button.Caption(), QStringLiteral("下一步(&N)"));
        QCOMPARE(button.xstyle(), 1);
        button.setCaption(QStringLiteral("完成(&F)"));
        QCOMPARE(button.text(), QStringLiteral("完成(&F)"));
        QCOMPARE(button.toolTip(), QStringLiteral("打开配置文件"));
        QCOMPARE(button.font().pointSize(), 9);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        // The accessible name drops the ampersand from the caption but keeps the letter inside its
        // parentheses.
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("完成(F)"));
    }

    void captionIsDrawnInTheTextColour()
    {
        XButton button(QStringLiteral("工具工具"));
        button.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 16));
        button.resize(160, 40);
        const QColor ink(64, 64, 255);
        button.setTextColor(ink);
        const QImage image = button.grab().toImage();
        // best starts at the largest possible sum of three channel differences and ends as the
        // pixel nearest the ink. Anti-aliasing blends edge pixels, so only a distance of at most
        // 12 is required; a pixel (60,66,250) scores 4+2+5 = 11 and passes.
        int best = 255 * 3;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                best = std::min(best, std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green())
                                          + std::abs(c.blue() - ink.blue()));
            }
        QVERIFY2(best <= 12, qPrintable(QString::number(best)));
    }
};

QTEST_MAIN(tst_XButton)
#include "tst_XButton.moc"
