/*
 * Checks PriceListLines, the one-pass reader, against a reference built from TextFile::forEachLine
 * and FieldReader on the same text. Each helper flattens every line to its text, a colon and five
 * fields, each followed by a slash. One QCOMPARE on the two lists then catches any difference in
 * line breaks, field boundaries or line count. The reader's side also marks any field view that
 * points outside its line's view. A separate test steps the reader and checks fromLastLine, which
 * returns the text from the start of the most recently read line onward.
 */
#include "app/getfield.h"
#include "app/pricelistlines.h"
#include "platform/textfile.h"

#include <QTest>

// The one-pass reader must find the lines and fields the line splitter and the field reader find.
class tst_pricelistlines : public QObject {
    Q_OBJECT

    // Every line and its five fields, from the reader; each field must lie in its line.
    static QStringList read(const QString &text)
    {
        QStringList out;
        PriceListLines lines(text);
        PriceListLines::Line line;
        while (lines.next(line)) {
            // The five fields are listed in the order FieldReader yields them, so the joined
            // strings line up with those from expected().
            const QStringView fields[] = {line.corp, line.model, line.price, line.category, line.note};
            QString joined = line.text.toString() + QLatin1Char(':');
            for (QStringView field : fields) {
                // A field counts as inside its line when its first character and its one-past-last
                // position both fall within the line's span, so a field ending exactly at the
                // line's end passes.
                const bool inLine = field.data() >= line.text.data()
                    && field.data() + field.size() <= line.text.data() + line.text.size();
                joined += field.toString() + QLatin1String(inLine ? "/" : "(outside its line)/");
            }
            out << joined;
        }
        return out;
    }

    // The same from TextFile::forEachLine and FieldReader.
    static QStringList expected(const QString &text)
    {
        QStringList out;
        TextFile::forEachLine(text, [&](QStringView line) {
            FieldReader fields(u"|", line);
            QString joined = line.toString() + QLatin1Char(':');
            // Exactly five pieces are taken whatever the line holds, so fields past the fifth
            // never enter the comparison.
            for (int i = 0; i < 5; ++i)
                joined += fields.next().toString() + QLatin1Char('/');
            out << joined;
            return true;
        });
        return out;
    }

private Q_SLOTS:
    void sameAsSplittingLinesAndFields_data()
    {
        QTest::addColumn<QString>("text");
        // Sixteen characters fill two eight-character blocks, so the fields built from this string
        // start and end at shifting offsets within blocks.
        const QString long16 = QStringLiteral("abcdefghijklmnop");
        QTest::newRow("line") << QString::fromUtf8("Intel|i5-12400|1299|CPU|盒装");
        QTest::newRow("CR LF, lone CR, lone LF") << QStringLiteral("a|b|1|CPU|n\r\nc|d\re|f\ng|2|CPU|x\r\n");
        QTest::newRow("empty lines") << QStringLiteral("\r\n\r\na|b|1|CPU|\r\n\r\n");
        QTest::newRow("fewer fields") << QStringLiteral("a\r\na|\r\na|b|c\r\n|||\r\n||||");
        QTest::newRow("more fields") << QStringLiteral("a|b|1|CPU|note|sixth|seventh\r\na|b|1|CPU|n|\r\n");
        QTest::newRow("CR at the very end") << QStringLiteral("a|b|1|CPU|n\r");
        // For example, the first line's first field and separator take 17 characters, so its
        // second field starts one character into the third block.
        QTest::newRow("fields across eight-character blocks")
            << long16 + "|" + long16 + long16 + "|12345|" + long16 + "|" + long16 + "|" + long16 + "\r\n"
                   + "x|" + long16 + "\r" + long16 + "|" + long16.left(7) + "|\r\n" + long16.left(6) + "\r\n";
        // Twelve separators, then lone CRs and a CR LF, put many empty fields and empty lines in
        // one block; the last '|' has no line break after it.
        QTest::newRow("separators side by side in one block") << QStringLiteral("||||||||||||\r\r\r||\r\n|");
        // A null string: both sides must agree on how many lines, if any, it gives.
        QTest::newRow("empty text") << QString();
    }

    void sameAsSplittingLinesAndFields()
    {
        QFETCH(QString, text);
        QCOMPARE(read(text), expected(text));
    }

    void fromLastLine()
    {
        const QString text = QStringLiteral("a|b\r\nc|d\r\ne");
        PriceListLines lines(text);
        PriceListLines::Line line;
        // Before any call to next(), the last line starts where the text starts, so the whole text
        // comes back.
        QCOMPARE(lines.fromLastLine(), QStringView(text));
        QVERIFY(lines.next(line));
        QVERIFY(lines.next(line));
        // After the second line is read, the view starts at that line and runs to the end of the
        // text, line breaks included.
        QCOMPARE(lines.fromLastLine(), u"c|d\r\ne");
        QVERIFY(lines.next(line));
        // A failed next() after the last line leaves fromLastLine at that last line.
        QVERIFY(!lines.next(line));
        QCOMPARE(lines.fromLastLine(), u"e");
    }
};

QTEST_GUILESS_MAIN(tst_pricelistlines)
#include "tst_pricelistlines.moc"
