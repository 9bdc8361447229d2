/*
 * Table-driven test of SignedNumberText, which formats a double as text. The rows fix its form: a
 * leading blank for zero and positive values, a minus sign for negative ones, and no zero before
 * the point. There is no digit grouping, and at most 15 significant digits are shown. Exponent
 * form such as E+15 or E-05 appears once a value needs more than 15 digits before the point or is
 * smaller than 0.0001.
 */
#include "app/signednumbertext.h"

#include <QTest>

#include <limits>

class tst_signednumbertext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signedNumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3500.0 << " 3500";
        QTest::newRow("zero") << 0.0 << " 0";
        // Negative zero prints as zero, with the blank rather than a minus sign.
        QTest::newRow("negative zero") << -0.0 << " 0";
        QTest::newRow("half") << 0.5 << " .5";
        QTest::newRow("negative half") << -0.5 << "-.5";
        QTest::newRow("fraction") << 1200.5 << " 1200.5";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("no grouping") << 1234567.0 << " 1234567";
        // As a double, 0.1 + 0.2 is slightly above 0.3, but rounding to 15 significant digits
        // gives .3.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << " .3";
        QTest::newRow("15 digits") << 123456789012345.0 << " 123456789012345";
        QTest::newRow("rounded to 15 digits") << 1234.56789012345678 << " 1234.56789012346";
        // Sixteen digits before the point no longer fit in 15, so the value is shown in exponent
        // form.
        QTest::newRow("16 digits") << 1234567890123456.0 << " 1.23456789012346E+15";
        QTest::newRow("small") << 0.0001 << " .0001";
        QTest::newRow("very small") << 0.00001 << " 1E-05";
        // 15 digits round the largest doubles up, past the range: the text reads back as infinite.
        QTest::newRow("largest") << std::numeric_limits<double>::max() << " 1.79769313486232E+308";
        QTest::newRow("most negative") << std::numeric_limits<double>::lowest() << "-1.79769313486232E+308";
    }

    void signedNumberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(SignedNumberText(value), text);
    }
};

QTEST_GUILESS_MAIN(tst_signednumbertext)
#include "tst_signednumbertext.moc"
