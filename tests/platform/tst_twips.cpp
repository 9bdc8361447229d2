/*
 * Checks that rectangles in twips become pixels at 15 twips a pixel, with each of the four values
 * rounded to the nearest whole pixel, through both the QRect overload and the four-number overload
 * of Twips::rect.
 */
#include "platform/twips.h"

#include <QTest>

class tst_twips : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rectangles_data()
    {
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("designer's save button") << QRect(120, 300, 1095, 435) << QRect(8, 20, 73, 29);
        QTest::newRow("start window button") << QRect(1860, 3180, 1215, 375) << QRect(124, 212, 81, 25);
        QTest::newRow("below a half") << QRect(7, 22, 15, 37) << QRect(0, 1, 1, 2); // 0.47, 1.47, 1, 2.47
        QTest::newRow("above a half") << QRect(8, 23, 380, 38) << QRect(1, 2, 25, 3); // 0.53, 1.53, 25.3, 2.53
        // -7 twips is -0.47 pixels and rounds to 0, while -8 is -0.53 and rounds to -1.
        QTest::newRow("negative") << QRect(-7, -8, 0, 0) << QRect(0, -1, 0, 0);
    }

    void rectangles()
    {
        QFETCH(QRect, twips);
        QFETCH(QRect, pixels);
        QCOMPARE(Twips::rect(twips), pixels);
        QCOMPARE(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
    }
};

QTEST_GUILESS_MAIN(tst_twips)
#include "tst_twips.moc"
