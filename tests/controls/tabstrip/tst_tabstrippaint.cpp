#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/xpkestreltab.h"

#include "support/blocktextengine.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/surfacepng.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {

// The look the tests give the strip; every colour differs, so each pixel names its source.
const Gdi::ColorRef Back = Gdi::rgb(236, 233, 216);
const Gdi::ColorRef Frame = Gdi::rgb(196, 193, 176);
const Gdi::ColorRef Fore = Gdi::rgb(0, 0, 0);
const Gdi::ColorRef Active = Gdi::rgb(56, 80, 152);
const Gdi::ColorRef Hot = Gdi::rgb(0, 0, 255);
const Gdi::ColorRef Disabled = Gdi::rgb(128, 128, 128);
const Gdi::ColorRef Strip = Gdi::rgb(232, 144, 40);
const Gdi::ColorRef Arrow = Gdi::rgb(176, 173, 156);

// A colour of the ramp from Back - 20 (bottom) towards Back + 20 over `length`, for band k
// counted from the bottom band 0: bands 0 and 1 are the start colour, band k the start plus
// (k - 1) / length of the difference, rounded half to even.
Gdi::ColorRef ramp(Gdi::ColorRef base, int offset, int length, int k)
{
    const Gdi::ColorRef s = Gdi::AddToChannels(base, -offset);
    const Gdi::ColorRef e = Gdi::AddToChannels(base, offset);
    const int step = std::max(k - 1, 0);
    const auto ch = [&](int a, int b) { return int(std::nearbyint(a + double(step * (b - a)) / length)); };
    return Gdi::rgb(ch(Gdi::redOf(s), Gdi::redOf(e)), ch(Gdi::greenOf(s), Gdi::greenOf(e)),
                    ch(Gdi::blueOf(s), Gdi::blueOf(e)));
}

Gdi::ColorRef named(const QString &name)
{
    if (name == "F") return Frame;
    if (name == "B") return Back;
    if (name == "T") return Fore;
    if (name == "A") return Active;
    if (name == "H") return Hot;
    if (name == "D") return Disabled;
    if (name == "s0") return Strip;
    if (name == "s1") return Gdi::AddToChannels(Strip, 20);
    if (name == "s2") return Gdi::AddToChannels(Strip, 40);
    if (name == "R") return Arrow;
    if (name.startsWith('#')) {
        const uint v = name.mid(1).toUInt(nullptr, 16);
        return Gdi::rgb(int(v >> 16), int((v >> 8) & 255), int(v & 255));
    }
    // g<length>:<band>: a band of a tab's background; r<length>:<band>: of a scroll button.
    if (name.startsWith('g') || name.startsWith('r')) {
        const QStringList parts = name.mid(1).split(':');
        return ramp(Back, name.startsWith('g') ? 20 : 30, parts[0].toInt(), parts[1].toInt());
    }
    qFatal("unknown colour name %s", qPrintable(name));
}

QByteArray hex(Gdi::ColorRef c)
{
    return QByteArray::number(Gdi::redOf(c)) + "," + QByteArray::number(Gdi::greenOf(c)) + ","
           + QByteArray::number(Gdi::blueOf(c));
}

// Checks "x,y=name" probes, separated by blanks, on the image.
void checkProbes(const QImage &image, const QString &probes)
{
    QImage copy = image;
    const Gdi::DeviceContext dc(copy);
    for (const QString &probe : probes.split(' ', Qt::SkipEmptyParts)) {
        const QStringList sides = probe.split('=');
        const QStringList xy = sides[0].split(',');
        const int x = xy[0].toInt(), y = xy[1].toInt();
        const Gdi::ColorRef actual = dc.pixel(x, y);
        const Gdi::ColorRef expected = named(sides[1]);
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2 where %3 (%4) belongs")
                                 .arg(sides[0], QString::fromLatin1(hex(actual)), sides[1],
                                      QString::fromLatin1(hex(expected)))));
    }
}

// Three fixed-width tabs "A", "B", "C"; the third disabled, the first selected.
std::unique_ptr<xpKestrelTab> makeStrip(int alignment, QSize size, int tabWidth)
{
    auto strip = std::make_unique<xpKestrelTab>();
    strip->resize(size);
    strip->setBackColor(Back);
    strip->setBackColorScroll(Back);
    strip->setFrameColor(Frame);
    strip->setForeColor(Fore);
    strip->setForeColorActive(Active);
    strip->setForeColorHot(Hot);
    strip->setForeColorDisabled(Disabled);
    strip->setTabHotStripColor(Strip);
    strip->setScrollArrowColor(Arrow);
    strip->setTabCaption(1, "A");
    strip->AddTab(tabWidth, "B", true, false);
    strip->AddTab(tabWidth, "C", false, false);
    strip->setAutoSize(1, false);
    strip->setTabWidth(1, tabWidth);
    strip->setAlignment(alignment);
    strip->setSelectedTab(1);
    return strip;
}

void moveTo(QWidget *widget, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void focusIn(QWidget *widget)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(widget, &in);
}

} // namespace

class tst_tabstrippaint : public QObject {
    Q_OBJECT
    const Gdi::ScopedTextEngine m_textEngine{std::make_shared<Gdi::BlockTextEngine>(6, 12)};

private Q_SLOTS:

    void tabs_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<QString>("state");   // normal, hover (tab 2), focus, hot-then-disabled
        QTest::addColumn<QString>("probes");

        // Top, W 100, H 50: tabs (2,2,22,22), (24,2,44,22), (46,2,66,22); body (0,22,100,50).
        const QString topCommon =
            // body frame; the selected tab's joining line erases it under the tab (x 1..23)
            "0,22=F 24,22=F 99,22=F 0,49=F 99,49=F 50,49=F 1,22=B 23,22=B "
            // selected tab 1: sides x 0 and 24 from row 2, corners (1,1) (23,1)
            "0,2=F 0,21=F 0,1=B 0,0=B 1,1=F 23,1=F 24,2=F 24,3=F 23,0=B 15,10=B "
            // tab 2 outline: x 24 and 44 from row 4, top row 2 x 26..42, corners (25,3) (43,3)
            "24,21=F 44,4=F 44,21=F 44,3=B 45,10=B 25,3=F 43,3=F "
            // tab 2 background: rows 3..21, columns 25..43, length 18
            "30,21=g18:0 30,20=g18:1 30,19=g18:2 35,12=g18:9 27,5=g18:16 "
            // captions: A at (6,5) selected, B at (28,6), C at (50,6) disabled
            "6,5=A 10,14=A 11,5=B 6,15=B 5,5=B 33,6=g18:15 50,6=D 54,15=D ";
        QTest::newRow("top, normal") << 0 << QSize(100, 50) << 20 << "normal"
            << topCommon + "30,4=g18:17 2,0=F 22,0=F 26,2=F 42,2=F 43,2=B 25,2=B 28,6=T 32,15=T 1,2=B";
        QTest::newRow("top, hover") << 0 << QSize(100, 50) << 20 << "hover"
            << topCommon + "26,2=s0 42,2=s0 43,2=B 26,3=s1 42,3=s1 25,4=s2 43,4=s2 24,4=F 28,6=H";
        QTest::newRow("top, focus") << 0 << QSize(100, 50) << 20 << "focus"
            << topCommon + "2,0=s0 22,0=s0 2,1=s1 22,1=s1 1,2=s2 23,2=s2 28,6=T";
        QTest::newRow("top, hot tab disabled") << 0 << QSize(100, 50) << 20 << "hot-then-disabled"
            << "26,2=s0 28,6=D";

        // Left, W 100, H 90: tabs (2,2,30,24), (2,25,30,47), (2,48,30,70); body (30,0,100,90).
        const QString leftCommon =
            "30,0=F 30,25=F 30,89=F 99,0=F 30,1=B 30,24=B "
            // selected tab 1: x 0 rows 2..23, rows 0 and 25 x 2..29, corners (1,1) (1,24)
            "0,24=B 2,0=F 29,0=F 1,1=F 1,24=F 29,25=F "
            // tab 2: x 2 rows 27..44, rows 25 and 46 x 4..29, corners (3,26) (3,45)
            "2,45=B 4,46=F 29,46=F 3,26=F 3,45=F "
            // tab 2 background: columns 3..29, rows 26..46, length 20
            "10,45=g20:1 20,26=g20:20 29,40=g20:6 "
            // captions: A at (4,7) selected, B at (6,30)
            "4,7=A 8,16=A 9,7=B 3,7=B ";
        QTest::newRow("left, normal") << 1 << QSize(100, 90) << 30 << "normal"
            << leftCommon + "0,2=F 0,23=F 2,27=F 2,44=F 3,27=g20:19 4,27=g20:19 6,30=T";
        QTest::newRow("left, hover") << 1 << QSize(100, 90) << 30 << "hover"
            << leftCommon + "0,2=F 2,27=s0 2,44=s0 3,27=s1 3,44=s1 4,26=s2 4,45=s2 6,30=H";
        QTest::newRow("left, focus") << 1 << QSize(100, 90) << 30 << "focus"
            << leftCommon + "0,2=s0 0,23=s0 1,2=s1 1,23=s1 2,1=s2 2,24=s2";

        // Right, W 100, H 90: tabs (70,2,98,24), (70,25,98,47); body (0,0,70,90).
        const QString rightCommon =
            "69,0=F 69,25=F 0,0=F 0,89=F 69,1=B 69,24=B "
            // selected tab 1: x 99 rows 2..23, rows 0 and 25 x 70..97, corners (98,1) (98,24)
            "70,0=F 97,0=F 98,0=B 98,1=F 98,24=F 97,25=F 98,25=B "
            // tab 2: x 97 rows 27..44, rows 25 and 46 x 70..95, corners (96,26) (96,45)
            "95,46=F 96,26=F 96,45=F 96,46=g20:0 "
            // tab 2 background: columns 70..97, rows 26..46, length 20
            "70,45=g20:1 80,26=g20:20 "
            // captions: A at (74,7) selected, B at (72,30)
            "74,7=A 79,7=B 73,7=B ";
        QTest::newRow("right, normal") << 2 << QSize(100, 90) << 30 << "normal"
            << rightCommon + "99,2=F 99,23=F 97,27=F 97,44=F 72,30=T";
        QTest::newRow("right, hover") << 2 << QSize(100, 90) << 30 << "hover"
            << rightCommon + "99,2=F 97,27=s0 97,44=s0 96,27=s1 96,44=s1 95,26=s2 95,45=s2 72,30=H";
        QTest::newRow("right, focus") << 2 << QSize(100, 90) << 30 << "focus"
            << rightCommon + "99,2=s0 99,23=s0 98,2=s1 98,23=s1 97,1=s2 97,24=s2";

        // Bottom, W 100, H 50: tabs (2,26,22,48), (24,26,44,48); body (0,0,100,28).
        const QString bottomCommon =
            "0,27=F 24,27=F 30,27=F 0,0=F 1,27=B 23,27=B "
            // selected tab 1: x 0 and 24 rows 28..47, row 49 x 2..22, corners (1,48) (23,48)
            "0,28=F 0,47=F 24,47=F 1,48=F 23,48=F 23,49=B "
            // tab 2: x 24 and 44 rows 28..45, row 47 x 26..42, corners (25,46) (43,46)
            "44,28=F 44,45=F 44,46=B 25,46=F 43,46=F "
            // tab 2 background: columns 25..43, rows 28..47, length 19
            "30,28=g19:19 35,40=g19:7 "
            // captions: A at (6,33) selected, B at (28,31)
            "6,33=A 10,42=A 6,32=B ";
        QTest::newRow("bottom, normal") << 3 << QSize(100, 50) << 20 << "normal"
            << bottomCommon + "2,49=F 22,49=F 26,47=F 42,47=F 25,47=g19:0 28,31=T";
        QTest::newRow("bottom, hover") << 3 << QSize(100, 50) << 20 << "hover"
            << bottomCommon + "2,49=F 26,47=s0 42,47=s0 26,46=s1 42,46=s1 25,45=s2 43,45=s2 28,31=H";
        QTest::newRow("bottom, focus") << 3 << QSize(100, 50) << 20 << "focus"
            << bottomCommon + "2,49=s0 22,49=s0 2,48=s1 22,48=s1 1,47=s2 23,47=s2";
    }

    void tabs()
    {
        QFETCH(int, alignment);
        QFETCH(QSize, size);
        QFETCH(int, tabWidth);
        QFETCH(QString, state);
        QFETCH(QString, probes);
        auto strip = makeStrip(alignment, size, tabWidth);
        const Gdi::Rect tab2 = strip->tabRect(2);
        const QPoint inTab2((tab2.left + tab2.right) / 2, (tab2.top + tab2.bottom) / 2);
        if (state == "hover") {
            moveTo(strip.get(), inTab2);
        } else if (state == "focus") {
            focusIn(strip.get());
        } else if (state == "hot-then-disabled") {
            moveTo(strip.get(), inTab2);
            strip->setTabEnabled(2, false);
        }
        Gdi::writeSurfaceForReview(strip->image(), QStringLiteral("tabstrip %1").arg(QTest::currentDataTag()));
        checkProbes(strip->image(), probes);
    }

    void noPanelWhileTheTabsFit()
    {
        auto strip = makeStrip(0, QSize(100, 50), 20);
        QVERIFY(strip->scrollPanel()->isHidden());
    }

    void scrollButtons_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("hoverRight");
        QTest::addColumn<QString>("leftProbes");
        QTest::addColumn<QString>("rightProbes");

        // Ramp of the buttons: Back - 30 at the bottom towards Back + 30 over 18 rows.
        // Top: buttons 18 x 18, m = 9.
        QTest::newRow("top") << 0 << false
            << "0,0=F 17,17=F 17,0=F 6,9=R 7,9=R 8,9=R 9,9=r18:8 7,8=R 9,6=R 11,6=R 12,5=r18:12 "
               "10,5=R 10,13=R 9,12=R 11,12=R 11,5=r18:12 5,16=r18:1 1,1=r18:16"
            << "12,9=R 11,9=R 10,9=R 9,6=R 7,6=R 8,5=R 8,13=R 6,5=r18:12 1,1=r18:16";
        QTest::newRow("top, pointer over the right button") << 0 << true
            << "1,1=r18:16"
            << "0,0=F 1,1=s0 16,16=s0 1,8=s0 2,2=r18:15 12,9=R";
        // Left, widest tab 90: buttons 86 x 20, m = 43.
        QTest::newRow("left") << 1 << false
            << "0,0=F 85,19=F 39,9=R 42,6=R 40,10=R 43,7=R 45,9=R 45,11=R 38,10=R 46,10=R 43,5=r20:14"
            << "39,7=R 42,10=R 42,12=R 45,7=R 38,8=R 46,8=R 43,11=R 43,12=r20:7";
    }

    void scrollButtons()
    {
        QFETCH(int, alignment);
        QFETCH(bool, hoverRight);
        QFETCH(QString, leftProbes);
        QFETCH(QString, rightProbes);
        const bool vertical = alignment == 1;
        auto strip = makeStrip(alignment, vertical ? QSize(300, 60) : QSize(60, 50), vertical ? 90 : 20);
        QVERIFY(!strip->scrollPanel()->isHidden());
        if (hoverRight)
            moveTo(strip->rightDownButton(), QPoint(5, 5));
        Gdi::writeSurfaceForReview(strip->leftUpButton()->image(),
                                   QStringLiteral("scroll left %1").arg(QTest::currentDataTag()));
        Gdi::writeSurfaceForReview(strip->rightDownButton()->image(),
                                   QStringLiteral("scroll right %1").arg(QTest::currentDataTag()));
        checkProbes(strip->leftUpButton()->image(), leftProbes);
        checkProbes(strip->rightDownButton()->image(), rightProbes);
        if (hoverRight) {
            moveTo(strip->rightDownButton(), QPoint(40, 40));
            checkProbes(strip->rightDownButton()->image(), "1,1=r18:16 0,0=F");
        }
    }

    void pictureBesideTheCaption()
    {
        auto strip = makeStrip(0, QSize(100, 50), 20);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                image.setPixel(x, y, qRgb(0, 200, 0));
        strip->setTabPicture(2, Picture{Picture::Kind::Bitmap, image});
        // Tab 2 (24,2,44,22): the picture at (26, 2 + 10 - 4) = (26, 8), the caption after it at x 36.
        checkProbes(strip->image(), "26,8=g18:13 28,10=#00c800 31,13=#00c800 32,13=g18:8 "
                                    "33,15=g18:6 36,6=T 28,6=g18:15");
    }

    void longCaptionEndsAtTheTabEdge()
    {
        auto strip = makeStrip(0, QSize(200, 50), 20);
        strip->setTabWidth(2, 60);
        strip->setTabCaption(2, "ABCDEFGHIJKL");  // 72 wide
        // Tab 2 (24,2,84,22): the caption starts at x 28 and stops before the tab's edge.
        QImage copy = strip->image();
        const Gdi::DeviceContext dc(copy);
        QCOMPARE(dc.pixel(28, 6), Fore);
        for (int y = 6; y < 16; ++y)
            for (int x = 84; x < 90; ++x)
                QVERIFY2(dc.pixel(x, y) != Fore, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void autoSizedWidth()
    {
        auto strip = makeStrip(0, QSize(300, 50), 20);
        strip->setTabCaption(2, "ABCDEFGH");  // 48 wide
        strip->setTabPicture(2, Picture{Picture::Kind::Bitmap, QImage(16, 16, QImage::Format_RGB32)});
        strip->setAutoSize(2, true);
        QCOMPARE(strip->tabRect(2).width(), 74);
    }
};

QTEST_MAIN(tst_tabstrippaint)
#include "tst_tabstrippaint.moc"
