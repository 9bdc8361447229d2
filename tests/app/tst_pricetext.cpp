/*
 * Table-driven test of ParsePriceText, which turns price text into an optional qint16. Valid rows
 * must give the stated value. Rows marked invalid must give an empty optional, and their price
 * column is ignored. The rows accept blanks around the number and one leading sign, and they round
 * a fraction half to even before the range check. Units, exponents, grouping, inner blanks, hex
 * prefixes, repeated signs and repeated points are all rejected.
 */
#include "app/pricetext.h"

#include <QTest>

class tst_pricetext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsePriceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("price");
        QTest::newRow("whole") << "1299" << true << 1299;
        QTest::newRow("blanks around") << "  1299 " << true << 1299;
        QTest::newRow("plus") << "+30" << true << 30;
        QTest::newRow("negative") << "-5" << true << -5;
        // The qint16 limits, 32767 and -32768, are the edges of what parses.
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("smallest") << "-32768" << true << -32768;
        QTest::newRow("leading zeros") << "000012" << true << 12;
        // Half to even: 1200.5 goes down to the even 1200 and 1201.5 goes up to 1202; only an
        // exact half is a tie, so 1200.5000001 rounds up to 1201.
        QTest::newRow("half to even, down") << "1200.5" << true << 1200;
        QTest::newRow("half to even, up") << "1201.5" << true << 1202;
        QTest::newRow("just above half") << "1200.5000001" << true << 1201;
        QTest::newRow("below half") << "1200.4999" << true << 1200;
        // Negative halves also go to the even neighbour: -0.5 gives 0 and -1.5 gives -2.
        QTest::newRow("negative half") << "-0.5" << true << 0;
        QTest::newRow("negative one and a half") << "-1.5" << true << -2;
        // A missing integer part or a trailing point still makes a number: .7 rounds to 1 and 5.
        // reads as 5.
        QTest::newRow("fraction only") << ".7" << true << 1;
        QTest::newRow("point at end") << "5." << true << 5;
        // The range check applies to the rounded value: 32767.4 rounds to 32767 and passes,
        // 32767.5 ties up to 32768 and fails, and -32768.5 ties to the even -32768 and passes.
        QTest::newRow("rounds into range") << "32767.4" << true << 32767;
        QTest::newRow("negative half at the edge") << "-32768.5" << true << -32768;
        QTest::newRow("too large") << "32768" << false << 0;
        QTest::newRow("too small") << "-32769" << false << 0;
        QTest::newRow("rounds out of range") << "32767.5" << false << 0;
        // Twenty digits exceed any 64-bit integer, so this must be rejected rather than wrap
        // round.
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("point only") << "." << false << 0;
        QTest::newRow("text") << QString::fromUtf8("面议") << false << 0;
        QTest::newRow("unit after") << QString::fromUtf8("1299元") << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("group separator") << "1,200" << false << 0;
        QTest::newRow("blank inside") << "1 200" << false << 0;
        QTest::newRow("hex") << "&H10" << false << 0;
        QTest::newRow("two signs") << "--5" << false << 0;
        QTest::newRow("two points") << "1.2.3" << false << 0;
    }

    void parsePriceText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, price);
        const std::optional<qint16> parsed = ParsePriceText(text);
        QCOMPARE(parsed.has_value(), valid);
        // The value is read only for valid rows, since the optional is empty otherwise.
        if (valid)
            QCOMPARE(int(*parsed), price);
    }
};

QTEST_GUILESS_MAIN(tst_pricetext)
#include "tst_pricetext.moc"
