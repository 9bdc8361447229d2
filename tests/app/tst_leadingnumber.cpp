/*
 * Tests LeadingNumber, which turns the start of a string into a double. An optional sign, digits,
 * one decimal point and an E or D exponent are read. Blanks, tabs and line feeds inside the number
 * are skipped, while a carriage return, a comma or any other character ends it. A "&H" or "&O"
 * prefix reads hex or octal digits up to the first digit that does not belong. Text without a
 * number, and an '&' not followed by H or O, gives 0. A result too large for a double becomes
 * infinite.
 */
#include "app/leadingnumber.h"

#include <QTest>

#include <cmath>

class tst_leadingnumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "3500" << 3500.0;
        QTest::newRow("fraction") << "1200.5" << 1200.5;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("no leading zero") << ".5" << 0.5;
        QTest::newRow("negative fraction") << "-.25" << -0.25;
        QTest::newRow("blank inside") << "1 200" << 1200.0;
        // The tab and line feed are skipped, so the digits 1, 2 and 3 join into 123.
        QTest::newRow("tab and line feed inside") << "\t1\n2 3" << 123.0;
        QTest::newRow("blank after sign") << "- 5" << -5.0;
        QTest::newRow("unit after number") << QString::fromUtf8("1299元") << 1299.0;
        // The comma ends the number, leaving only 1.
        QTest::newRow("group separator stops") << "1,200" << 1.0;
        // The second point ends the number after 1.2.
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("exponent E") << "1e3" << 1000.0;
        QTest::newRow("exponent D") << "1D3" << 1000.0;
        // D works like E: 25 times ten to the power -1 gives 2.5.
        QTest::newRow("negative exponent") << "25d-1" << 2.5;
        // An exponent letter with no digits after it is ignored, and the mantissa stands alone.
        QTest::newRow("exponent without digits") << "12E" << 12.0;
        QTest::newRow("exponent sign without digits") << "12e+x" << 12.0;
        QTest::newRow("hex") << "&H10" << 16.0;
        QTest::newRow("hex lower case") << "&hff" << 255.0;
        QTest::newRow("hex stops") << "&H1G" << 1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // 1 is an octal digit but 8 is not, so the result is 1.
        QTest::newRow("octal stops at 8") << "&O18" << 1.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        // After '&' only H or O starts a number, so "&10" is 0 rather than 10.
        QTest::newRow("ampersand other") << "&10" << 0.0;
        QTest::newRow("text first") << "abc12" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        // Unlike the blanks above, a carriage return is not skipped.
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
        QTest::newRow("full-width digits are not digits") << QString::fromUtf8("１２") << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void overflowIsInfinite()
    {
        // 1e400 is beyond the double range and becomes infinite. The negative case is only checked
        // to stay below zero, and 1e-400 is too small for a double and gives 0.
        QVERIFY(std::isinf(LeadingNumber(u"1e400")));
        QVERIFY(LeadingNumber(u"-1e400") < 0);
        QCOMPARE(LeadingNumber(u"1e-400"), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_leadingnumber)
#include "tst_leadingnumber.moc"
