/*
 * Qt tests of the fixed-size modal tool window and of centring a window on its screen. The frame
 * test builds a ToolDialog from a title and a width and height in twips, then checks its pixel
 * size, fixed frame, modality, default font and title-bar buttons. The centring test measures the
 * free screen left on each side of a plain window. The Escape test shows that Escape goes through
 * the same close event as the close box, so a window that ignores that event stays open.
 */
#include "platform/centreonscreen.h"
#include "platform/fontdescription.h"
#include "platform/tooldialog.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// A window that will not close while it is busy, as the blog window while it waits.
class BusyDialog : public ToolDialog {
public:
    using ToolDialog::ToolDialog;
    // Starts true so the first Escape is refused; the test clears it before the second Escape.
    bool busy = true;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Ignoring the event is what keeps the window shown; only when not busy does the base
        // class handle the close.
        if (busy)
            event->ignore();
        else
            ToolDialog::closeEvent(event);
    }
};

// The free screen area left of, right of, above and below a window.
QMargins gaps(const QWidget &window)
{
    // availableGeometry leaves out task bars and docks, so the gaps are measured against the free
    // area, not the whole screen.
    const QRect free = window.screen()->availableGeometry();
    const QRect placed = window.geometry();
    // QRect right() and bottom() are the last pixel inside, so both sides subtract like for like.
    return {placed.left() - free.left(), placed.top() - free.top(), free.right() - placed.right(),
            free.bottom() - placed.bottom()};
}

} // namespace

class tst_tooldialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameIsFixedInTwipsInTheWindowFont()
    {
        ToolDialog dialog(QStringLiteral("Velquin V7 输出配置"), 5460, 5130, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Velquin V7 输出配置"));
        // 5460 and 5130 twips, at 15 twips a pixel, give 364 by 342 pixels.
        QCOMPARE(dialog.size(), QSize(364, 342));
        // Equal minimum and maximum sizes mean the user cannot resize the frame.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.font(), FontDescription{}.toQFont());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void windowsSitInTheMiddleOfTheFreeScreen_data()
    {
        QTest::addColumn<QSize>("size");
        // The rows mix even and odd sizes, so the free space left over may not split evenly.
        QTest::newRow("even by even") << QSize(364, 342);
        QTest::newRow("odd by odd") << QSize(421, 259);
        QTest::newRow("even by odd") << QSize(466, 347);
    }
    void windowsSitInTheMiddleOfTheFreeScreen()
    {
        QFETCH(QSize, size);
        QWidget window(nullptr, Qt::Window);
        window.setFixedSize(size);
        centreOnScreen(&window);
        const QMargins around = gaps(window);
        // An odd leftover cannot split in two, so opposite gaps may differ by one pixel; the
        // message prints all four gaps when the check fails.
        QVERIFY2(qAbs(around.left() - around.right()) <= 1 && qAbs(around.top() - around.bottom()) <= 1,
                 qPrintable(QStringLiteral("gaps %1 %2 %3 %4")
                                .arg(around.left())
                                .arg(around.top())
                                .arg(around.right())
                                .arg(around.bottom())));
        // A negative gap would mean the window hangs off the free area.
        QVERIFY(around.left() >= 0 && around.top() >= 0);
    }

    void escapeClosesAsTheCloseBoxDoes()
    {
        // A window deleted on close is gone after Escape, not merely hidden.
        QPointer<ToolDialog> dialog = new ToolDialog(QStringLiteral("Velquin V7 推荐硬件"), 6765, 4920, nullptr);
        // With this attribute a closed window is deleted, so the QPointer turns null.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // QTRY_VERIFY waits, because deletion on close happens later through the event loop.
        QTRY_VERIFY(dialog.isNull());

        // A window that refuses its close box refuses Escape alike.
        BusyDialog busy(QStringLiteral("Velquin V7 Blog It!"), 6315, 3870, nullptr);
        busy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&busy));
        QTest::keyClick(&busy, Qt::Key_Escape);
        // The ignored close event leaves the window visible.
        QVERIFY(busy.isVisible());
        busy.busy = false;
        QTest::keyClick(&busy, Qt::Key_Escape);
        QVERIFY(!busy.isVisible());
    }
};

QTEST_MAIN(tst_tooldialog)
#include "tst_tooldialog.moc"
