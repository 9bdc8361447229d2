/*
 * Checks Gdi::roundHalfEven: exact halves go to the even neighbour, other values go to the nearest
 * integer, results beyond int clamp to INT_MAX or INT_MIN, and NaN gives 0.
 */
#include "platform/gdi/rounding.h"

#include <QTest>

#include <climits>
#include <cmath>

class tst_rounding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void halvesGoToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        // 128 is the even neighbour of 127.5; 63.75 and 191.25 are not halves and simply go to the
        // nearest integer.
        QTest::newRow("127.5 (ramp middle)") << 127.5 << 128;
        QTest::newRow("63.75") << 63.75 << 64;
        QTest::newRow("191.25") << 191.25 << 191;
        // Values a hair from a half show that only an exact half takes the even rule.
        QTest::newRow("just below a half") << 2.4999999 << 2;
        QTest::newRow("just above a half") << 2.5000001 << 3;
        QTest::newRow("negative, not a half") << -1.6 << -2;
        QTest::newRow("whole") << -7.0 << -7;
        // Out-of-range values clamp rather than wrap.
        QTest::newRow("beyond int, high") << 1e12 << INT_MAX;
        QTest::newRow("beyond int, low") << -1e12 << INT_MIN;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void halvesGoToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(Gdi::roundHalfEven(value), expected);
    }
};

QTEST_APPLESS_MAIN(tst_rounding)
#include "tst_rounding.moc"
