/*
 * Checks layoutText, which splits text into TextLines by the TextFormat flags, drops access-key
 * ampersands and records which positions are underlined. Widths come from the supplied cells
 * function, so every width in the table is a count of 6-pixel cells. Each row checks the line
 * texts, that every line's width matches its final text, and the underlined positions of the first
 * line.
 */
#include "platform/gdi/textformat.h"
#include "platform/gdi/textlayout.h"

#include <QTest>

using namespace Gdi;

namespace {

// Fixed cells: 6 pixels a character, 12 a wide one.
int cells(const QString &run)
{
    int w = 0;
    for (QChar c : run)
        w += isWideCharacter(c) ? 12 : 6;
    return w;
}

} // namespace

class tst_textlayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAndUnderlines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("underlinedInFirstLine");

        const unsigned single = TextFormat::SingleLine;
        QTest::newRow("access key") << "&File" << single << 100 << QStringList{"File"} << QList<int>{0};
        QTest::newRow("later access key") << "Save &As" << single << 100 << QStringList{"Save As"} << QList<int>{5};
        QTest::newRow("double ampersand") << "Tom&&Jerry" << single << 100 << QStringList{"Tom&Jerry"} << QList<int>{};
        // "&&" gives one ampersand and the following "&B" marks B, which sits at index 2 of "A&B".
        QTest::newRow("ampersand pair then key") << "A&&&B" << single << 100 << QStringList{"A&B"} << QList<int>{2};
        // A trailing ampersand with nothing to mark is dropped.
        QTest::newRow("lone ampersand at the end") << "A&" << single << 100 << QStringList{"A"} << QList<int>{};
        QTest::newRow("no prefix") << "&File" << (single | TextFormat::NoPrefix) << 100 << QStringList{"&File"} << QList<int>{};
        // In single-line mode the breaks are removed, not turned into blanks.
        QTest::newRow("single line drops breaks") << "a\r\nb" << single << 100 << QStringList{"ab"} << QList<int>{};
        QTest::newRow("breaks: CR LF, LF, CR") << "a\r\nbb\nc\rd" << 0u << 100 << QStringList{"a", "bb", "c", "d"} << QList<int>{};
        // Twelve pixels hold only two cells, yet without WordBreak the text stays on one line.
        QTest::newRow("no word break keeps long lines") << "aa bb cc" << 0u << 12 << QStringList{"aa bb cc"} << QList<int>{};
        // Thirty pixels are five cells, so "aa bb" just fits and "cc" moves to the next line.
        QTest::newRow("word break") << "aa bb cc" << unsigned(TextFormat::WordBreak) << 30
                                    << QStringList{"aa bb", "cc"} << QList<int>{};
        // Eighteen pixels are three cells; the run of blanks at the break belongs to neither line.
        QTest::newRow("word break, blanks at the break dropped")
            << "aa   bb" << unsigned(TextFormat::WordBreak) << 18 << QStringList{"aa", "bb"} << QList<int>{};
        // A word wider than the line keeps a line of its own rather than being split.
        QTest::newRow("word wider than the line keeps it")
            << "abcdefgh ij" << unsigned(TextFormat::WordBreak) << 12 << QStringList{"abcdefgh", "ij"} << QList<int>{};
        // Each wide character is 12 pixels, so two fit in 24 and no blank is needed to break.
        QTest::newRow("wide characters break anywhere")
            << "常规设置" << unsigned(TextFormat::WordBreak) << 24 << QStringList{"常规", "设置"} << QList<int>{};
        // After removing the ampersand, b sits at index 2 of "a bc".
        QTest::newRow("access key survives the break")
            << "a &bc" << unsigned(TextFormat::WordBreak) << 100 << QStringList{"a bc"} << QList<int>{2};
        // Five cells hold two letters and the three dots.
        QTest::newRow("end ellipsis") << "abcdefgh" << (single | TextFormat::EndEllipsis) << 30
                                      << QStringList{"ab..."} << QList<int>{};
        // One extra pixel is not a sixth cell, so the result matches the 30-pixel case.
        QTest::newRow("word ellipsis") << "abcdefgh" << unsigned(TextFormat::WordEllipsis) << 31
                                       << QStringList{"ab..."} << QList<int>{};
        QTest::newRow("ellipsis not needed") << "abcde" << unsigned(TextFormat::WordEllipsis) << 30
                                             << QStringList{"abcde"} << QList<int>{};
        // Six cells give "abc..."; the marked e lies past the cut, so nothing is underlined.
        QTest::newRow("ellipsis drops a cut access key")
            << "abcd&efgh" << unsigned(TextFormat::WordEllipsis) << 36 << QStringList{"abc..."} << QList<int>{};
        QTest::newRow("ellipsis keeps an access key before the cut")
            << "a&bcdefgh" << unsigned(TextFormat::WordEllipsis) << 36 << QStringList{"abc..."} << QList<int>{1};
        // Even when not one cell fits, the line is the three dots, and its width is reported as
        // theirs (18), not as the limit.
        QTest::newRow("nothing fits but the dots")
            << "abcdefgh" << unsigned(TextFormat::WordEllipsis) << 5 << QStringList{"..."} << QList<int>{};
        // Empty text gives no lines, so the underline check below is skipped.
        QTest::newRow("empty") << "" << single << 100 << QStringList{} << QList<int>{};
    }
    void linesAndUnderlines()
    {
        QFETCH(QString, text);
        QFETCH(unsigned, format);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, underlinedInFirstLine);
        const QList<TextLine> laid = layoutText(text, format, width, cells);
        QStringList texts;
        for (const TextLine &line : laid) {
            texts.append(line.text);
            // The width must match the text as finally laid out, ellipsis included.
            QCOMPARE(line.width, cells(line.text));
        }
        QCOMPARE(texts, lines);
        if (!laid.isEmpty())
            QCOMPARE(laid.first().underlined, underlinedInFirstLine);
    }
};

QTEST_APPLESS_MAIN(tst_textlayout)
#include "tst_textlayout.moc"
