/*
 * Tests GetField and GetFieldView, which take the n-th field of text split by a separator,
 * counting from 1. Both must agree on every row. A number outside the fields, including 0 and
 * negatives, gives an empty field. Neighbouring separators, or one at either end, give empty
 * fields. A separator of several characters must match as a whole. An empty separator makes the
 * whole text the only field.
 */
#include "app/getfield.h"

#include <QTest>

class tst_getfield : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void getField_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        QTest::newRow("first") << "|" << "Intel|i5|1299" << 1 << "Intel";
        QTest::newRow("middle") << "|" << "Intel|i5|1299" << 2 << "i5";
        QTest::newRow("last") << "|" << "Intel|i5|1299" << 3 << "1299";
        QTest::newRow("beyond last") << "|" << "Intel|i5|1299" << 4 << "";
        QTest::newRow("n = 0") << "|" << "Intel|i5" << 0 << "";
        QTest::newRow("negative n") << "|" << "Intel|i5" << -1 << "";
        QTest::newRow("side by side: empty") << "|" << "a||c" << 2 << "";
        QTest::newRow("side by side: after") << "|" << "a||c" << 3 << "c";
        QTest::newRow("ending in separator") << "|" << "a|" << 2 << "";
        // A leading separator makes the first field empty, so "b" is field 2.
        QTest::newRow("leading separator") << "|" << "|b" << 1 << "";
        QTest::newRow("no separator") << "|" << "whole" << 1 << "whole";
        QTest::newRow("empty text") << "|" << "" << 1 << "";
        // The full-width bar U+FF5C is a different character from the ASCII '|' separator, so it
        // stays inside the field.
        QTest::newRow("full-width bar is not one") << "|" << QString::fromUtf8("a｜b|c") << 1
                                                   << QString::fromUtf8("a｜b");
        // Only the full "::" splits; the single ':' inside "b:c" does not, so the fields are "a",
        // "b:c" and "d".
        QTest::newRow("long separator") << "::" << "a::b:c::d" << 2 << "b:c";
        QTest::newRow("empty separator") << "" << "a|b" << 1 << "a|b";
        QTest::newRow("empty separator, n = 2") << "" << "a|b" << 2 << "";
    }

    void getField()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(GetField(separator, text, n), field);
        // The view must return the same text as the copying version.
        QCOMPARE(GetFieldView(separator, text, n).toString(), field);
    }
};

QTEST_GUILESS_MAIN(tst_getfield)
#include "tst_getfield.moc"
