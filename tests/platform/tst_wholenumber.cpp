/*
 * Checks that roundedWholeNumber reads text to a whole number within given bounds, here the full
 * qint32 range. It gives nothing for text that is out of range, too long or not a number.
 */
#include "platform/wholenumber.h"

#include <QTest>

#include <limits>

// The decimal notation and its rounding are exercised through the price field's table; here the
// 32-bit range a tab width may take.
class tst_wholenumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thirtyTwoBitRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint32>("value");
        QTest::newRow("largest") << "2147483647" << true << std::numeric_limits<qint32>::max();
        QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<qint32>::min();
        QTest::newRow("one above") << "2147483648" << false << 0;
        QTest::newRow("one below") << "-2147483649" << false << 0;
        // A .5 after an odd number rounds up to even, so 2147483647.5 becomes 2147483648, one past
        // the maximum.
        QTest::newRow("rounds out of range") << "2147483647.5" << false << 0;
        // Surrounding spaces are allowed; 60 is even, so 60.5 rounds down to it.
        QTest::newRow("half to even") << " 60.5 " << true << 60;
        QTest::newRow("half up to even") << "61.5" << true << 62;
        QTest::newRow("many digits") << "123456789012345678901234567890" << false << 0;
        QTest::newRow("not a number") << "sixty" << false << 0;
    }
    void thirtyTwoBitRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint32, value);
        const std::optional<qint32> number =
            roundedWholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        QCOMPARE(number.has_value(), valid);
        if (valid)
            QCOMPARE(*number, value);
    }
};

QTEST_APPLESS_MAIN(tst_wholenumber)
#include "tst_wholenumber.moc"
