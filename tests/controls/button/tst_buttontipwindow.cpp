/*
 * Drives skinButton's tip window through a fake host. Each test places a running button read from
 * a property bag, then sends enter, leave, tooltip help and mouse events. It then checks three
 * things: whether the button owns a ButtonTipWindow, what text the host holds, and the tip
 * window's settings and colours. While the pointer is inside, the button takes the tip text and
 * leaves the host's tip empty; leaving or hiding hands the text back. The tip window is created
 * hidden on entry, is shown by a help event or after the resting delay, and is gone after leave.
 */
#include "controls/button/buttontipwindow.h"
#include "controls/button/skinbutton.h"
#include "buttonevents.h"
#include "fakebuttonhost.h"
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>

using Gdi::rgb;

class tst_buttontipwindow : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    // The window owns the button as its Qt child, and the button owns the host moved into it, so
    // host and button are raw views that live only as long as window.
    struct Placed {
        std::unique_ptr<QWidget> window;
        FakeButtonHost *host;
        skinButton *button;
    };

    // Style 8 is written after the caller's entries, so it overrides any Style in bag; the 75 by
    // 25 geometry is what shapeTitleAndColours expects back as the tool rectangle.
    static Placed place(PropertyBag bag)
    {
        auto window = std::make_unique<QWidget>();
        auto host = std::make_unique<FakeButtonHost>();
        FakeButtonHost *raw = host.get();
        auto *button = new skinButton(std::move(host), window.get());
        button->setGeometry(10, 10, 75, 25);
        bag.write<qint32>("Style", 8);
        button->ReadProperties(bag);
        window->show();
        return {std::move(window), raw, button};
    }

    static PropertyBag withTip(const QString &text)
    {
        PropertyBag bag;
        bag.write<QString>("ToolTipText", text);
        return bag;
    }

    // Sends a QEvent::ToolTip help event synchronously at a local point, with the global position
    // mapped from it, in place of the pointer resting over the button.
    static void rest(QWidget *b, QPoint at = QPoint(5, 5))
    {
        QHelpEvent e(QEvent::ToolTip, at, b->mapToGlobal(at));
        QCoreApplication::sendEvent(b, &e);
    }

    // Counts every live ButtonTipWindow in the application, shown or hidden, so a window that was
    // only hidden still counts.
    static int tipWindows()
    {
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            n += qobject_cast<ButtonTipWindow *>(w) != nullptr;
        return n;
    }

private Q_SLOTS:

    void theButtonHoldsTheTextWhileThePointerIsInside()
    {
        Placed p = place(withTip("保存配置"));
        QCOMPARE(p.host->tip, QString("保存配置"));
        // No tip window exists before entry, even though the text was already read.
        QVERIFY(!p.button->tipWindow());
        ButtonEvents::enter(p.button);
        QVERIFY(p.button->tipWindow());
        QCOMPARE(p.button->tipWindow()->settings().text, QString("保存配置"));
        QCOMPARE(p.host->tip, QString()); // the container's own tip stays silent
        // Entry creates the window hidden; only the help event sent by rest shows it.
        QVERIFY(!p.button->tipWindow()->isVisible());
        rest(p.button);
        QVERIFY(p.button->tipWindow()->isVisible());
        ButtonEvents::leave(p.button);
        // Leaving drops the button's tip window and returns the text to the host.
        QVERIFY(!p.button->tipWindow());
        QCOMPARE(p.host->tip, QString("保存配置"));
    }

    // The tip also comes up by itself once the pointer has rested for the tip delay, whether or
    // not the window is active.
    void restingPointerShowsTheTip()
    {
        Placed p = place(withTip("打印"));
        // Sets Qt::WA_UnderMouse, as a real pointer over the button would, before entry starts the
        // delay; the wait below allows up to 3000 ms.
        p.button->setAttribute(Qt::WA_UnderMouse);
        ButtonEvents::enter(p.button);
        ButtonTipWindow *tip = p.button->tipWindow();
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 3000);
        // No colours stored: the system's tip text on the system's tip background.
        QCOMPARE(tip->textColor(), QApplication::palette().color(QPalette::ToolTipText));
        QCOMPARE(tip->backColor(), QApplication::palette().color(QPalette::ToolTipBase));
        const QImage shown = tip->grab().toImage();
        bool textDrawn = false; // inside the balloon's outline
        // The scan starts 14 rows down and 8 columns in, and stops 4 rows and 8 columns short of
        // the edges, looking for any pixel exactly in the text colour.
        for (int y = 14; y < shown.height() - 4 && !textDrawn; ++y)
            for (int x = 8; x < shown.width() - 8 && !textDrawn; ++x)
                textDrawn = shown.pixelColor(x, y) == tip->textColor();
        QVERIFY(textDrawn);
        ButtonEvents::leave(p.button);
        QVERIFY(!p.button->tipWindow());
    }

    void manyVisitsLeaveNothingBehind()
    {
        Placed p = place(withTip("打开"));
        for (int i = 0; i < 20; ++i) {
            ButtonEvents::enter(p.button);
            rest(p.button);
            ButtonEvents::leave(p.button);
        }
        // Flushing pending DeferredDelete events first means any window released through
        // deleteLater is gone before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tipWindows(), 0);
        // After 20 rounds, the host and the button both still hold the original text.
        QCOMPARE(p.host->tip, QString("打开"));
        QCOMPARE(p.button->ToolTipText(), QString("打开"));
    }

    // The text assigned is held once: the pointer entering afterwards does not lose it.
    void assignedTextSurvivesTheNextEntry()
    {
        Placed p = place(PropertyBag{});
        // Assigning text to a button the pointer never entered already creates a tip window
        // carrying it.
        p.button->setToolTipText("新建");
        QVERIFY(p.button->tipWindow());
        QCOMPARE(p.button->tipWindow()->settings().text, QString("新建"));
        ButtonEvents::enter(p.button);
        QCOMPARE(p.button->tipWindow()->settings().text, QString("新建"));
        QCOMPARE(p.button->ToolTipText(), QString("新建"));
        ButtonEvents::leave(p.button);
        QCOMPARE(p.host->tip, QString("新建"));
        ButtonEvents::enter(p.button);
        p.button->setToolTipText("另存为"); // assigned while the button holds the text
        ButtonEvents::leave(p.button);
        // On leave the host receives the latest assigned text, not the one taken on entry.
        QCOMPARE(p.host->tip, QString("另存为"));
    }

    void hidingGivesTheTextBack()
    {
        Placed p = place(withTip("退出"));
        ButtonEvents::enter(p.button);
        QCOMPARE(p.host->tip, QString());
        // Hiding while the pointer is inside returns the text to the host at once, with no leave
        // event.
        p.button->hide();
        QCOMPARE(p.host->tip, QString("退出"));
        QVERIFY(p.button->tipWindow()); // the tip window is left as it is
    }

    // Rows vary tip type, title, icon and stored colours. Type 1 alone gives a balloon, while 0
    // and 2 give rectangles. A stored colour of 0 falls back to the palette's tooltip colours. An
    // icon with an empty title still sets the title flag.
    void shapeTitleAndColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<bool>("balloon");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<QColor>("backColour");
        const QPalette palette = QApplication::palette();
        const QColor sysText = palette.color(QPalette::ToolTipText), sysBack = palette.color(QPalette::ToolTipBase);
        QTest::newRow("balloon") << 1 << QString() << 0 << 0u << 0u << true << false << sysText << sysBack;
        QTest::newRow("type 0 is rectangular") << 0 << QString() << 0 << 0u << 0u << false << false << sysText << sysBack;
        QTest::newRow("type 2 is rectangular") << 2 << QString() << 0 << 0u << 0u << false << false << sysText << sysBack;
        QTest::newRow("title") << 1 << QString("提示") << 0 << 0u << 0u << true << true << sysText << sysBack;
        QTest::newRow("icon alone sets a title") << 1 << QString() << 2 << 0u << 0u << true << true << sysText << sysBack;
        QTest::newRow("own colours") << 1 << QString() << 0 << quint32(rgb(200, 0, 0)) << quint32(rgb(0, 0, 90))
                                     << true << false << QColor(200, 0, 0) << QColor(0, 0, 90);
        // Here fore holds the InfoBk value and back the InfoText value, and the tip still resolves
        // to the palette's tooltip text on tooltip base.
        QTest::newRow("the stored defaults are the system's tip, text readable")
            << 1 << QString() << 0 << quint32(*Gdi::systemColor(Gdi::SystemColor::InfoBk))
            << quint32(*Gdi::systemColor(Gdi::SystemColor::InfoText)) << true << false << sysText << sysBack;
        // Values from systemColorValue are expected back as the concrete colours listed, not as
        // the stored numbers.
        QTest::newRow("system colour values")
            << 0 << QString() << 0 << Gdi::systemColorValue(Gdi::SystemColor::Highlight)
            << Gdi::systemColorValue(Gdi::SystemColor::InfoBk) << false << false << QColor(10, 36, 106)
            << QColor(255, 255, 225);
    }
    void shapeTitleAndColours()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(quint32, fore);
        QFETCH(quint32, back);
        QFETCH(bool, balloon);
        QFETCH(bool, hasTitle);
        QFETCH(QColor, textColour);
        QFETCH(QColor, backColour);
        PropertyBag bag = withTip("删除这一行");
        bag.write<qint32>("ToolTipType", type);
        // The key is spelled Tooltiptitle, the same spelling commandButtonProperties writes.
        bag.write<QString>("Tooltiptitle", title);
        bag.write<qint32>("ToolTipIcon", icon);
        bag.write<Gdi::ColorRef>("ttForeColor", fore);
        bag.write<Gdi::ColorRef>("ttBackColor", back);
        Placed p = place(bag);
        ButtonEvents::enter(p.button);
        ButtonTipWindow *tip = p.button->tipWindow();
        QVERIFY(tip);
        QCOMPARE(tip->settings().balloon, balloon);
        QCOMPARE(tip->settings().setTitle, hasTitle);
        QCOMPARE(tip->settings().title, title);
        QCOMPARE(tip->settings().titleIcon, icon);
        QCOMPARE(tip->textColor(), textColour);
        QCOMPARE(tip->backColor(), backColour);
        // The tool rectangle is the button's whole client area, 75 by 25 as set in place.
        QCOMPARE(tip->settings().toolRect, (Gdi::Rect{0, 0, 75, 25}));
        rest(p.button);
        QVERIFY(tip->isVisible());
        // A balloon tip carries a window mask; a rectangular tip has an empty one.
        QCOMPARE(tip->mask().isEmpty(), !balloon);
        // A press on the button hides a visible tip.
        QTest::mousePress(p.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!tip->isVisible());
    }

    // Built without place, so there is no Style 8 and no geometry; with running false, entry
    // creates no tip window and the host keeps its text.
    void designingHostShowsNoTipOfItsOwn()
    {
        auto window = std::make_unique<QWidget>();
        auto host = std::make_unique<FakeButtonHost>();
        host->running = false;
        FakeButtonHost *raw = host.get();
        auto *b = new skinButton(std::move(host), window.get());
        b->ReadProperties(withTip("帮助"));
        window->show();
        ButtonEvents::enter(b);
        QVERIFY(!b->tipWindow());
        QCOMPARE(raw->tip, QString("帮助"));
    }
};

QTEST_MAIN(tst_buttontipwindow)
#include "tst_buttontipwindow.moc"
