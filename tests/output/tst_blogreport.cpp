/*
 * Checks the text BlogReport builds from a Configuration: an HTML fragment inside a font element,
 * already escaped for XML so it holds no raw angle brackets. decoded() undoes that outer escaping
 * the way the XML reader at the blog would. The fragment test compares one whole report, and the
 * other tests fix how the report ends and that typed field text stays HTML-escaped exactly once.
 */
#include "output/blogreport.h"
#include "reportfixture.h"

#include <QTest>

namespace {
// This is the separator line of 56 hyphens that comes before and after the list of parts.
const QString Rule = QString(56, QLatin1Char('-'));

// What the blog peer sees after reading the request: the entities of the last step undone.
QString decoded(QString text)
{
    // &amp; is undone last, so "&amp;lt;" becomes "&lt;" and not "<", which keeps the inner HTML
    // escaping intact.
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}
} // namespace

class tst_blogreport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fragment()
    {
        Configuration configuration = ExampleConfiguration();
        configuration.sellName = QStringLiteral("东方电脑");
        configuration.about = QStringLiteral("一\r\n二");
        const QString report = BlogReport(configuration, QStringLiteral(" 2000元"));
        // With no raw '<' or '>' anywhere, every tag has to arrive XML-escaped.
        QVERIFY(!report.contains(QLatin1Char('<')));
        QVERIFY(!report.contains(QLatin1Char('>')));
        // The two part rows are padded by different counts, 22 and 23 spaces, and the about text's
        // "\r\n" stays as it is rather than becoming "<br>".
        const QString expected = QStringLiteral("<font face=\"宋体\">") + Rule + QStringLiteral("<br>")
            + QStringLiteral("CPU：Intel P4 2.4G") + QString(22, QLatin1Char(' ')) + QStringLiteral("1    1200元<br>")
            + QStringLiteral("主板：华硕 P4P800") + QString(23, QLatin1Char(' ')) + QStringLiteral("1    800元<br>")
            + QStringLiteral("总计：  2000元<br>") + Rule + QStringLiteral("<br>")
            + QStringLiteral("经销商名称： 东方电脑<br>备注： 一\r\n二</font>");
        QCOMPARE(decoded(report), expected);
    }

    void lastPartyLineEndsWithoutBreak_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("tail");
        // The phone line keeps its <br> even when it is the last line; only the notes line runs
        // straight into </font>, and with neither line the report ends right after the second
        // rule.
        QTest::newRow("phone last") << "1" << "" << QStringLiteral("客户电话： 1<br></font>");
        QTest::newRow("notes last") << "1" << "n" << QStringLiteral("客户电话： 1<br>备注： n</font>");
        QTest::newRow("none") << "" << "" << Rule + QStringLiteral("<br></font>");
    }
    void lastPartyLineEndsWithoutBreak()
    {
        QFETCH(QString, phone);
        QFETCH(QString, notes);
        QFETCH(QString, tail);
        Configuration configuration = ResetConfiguration();
        configuration.ownPhone = phone;
        configuration.about = notes;
        QVERIFY(decoded(BlogReport(configuration, QStringLiteral("0元"))).endsWith(tail));
    }

    void fieldTextsArriveAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("angle brackets") << QStringLiteral("<script>alert(1)</script>");
        QTest::newRow("ampersand") << QStringLiteral("R&D");
        QTest::newRow("entity-like") << QStringLiteral("&lt;b&gt;");
        QTest::newRow("quote") << QStringLiteral("19\" 显示器");
    }
    void fieldTextsArriveAsTyped()
    {
        QFETCH(QString, typed);
        Configuration configuration = ResetConfiguration();
        // Row 6 is the part labelled 显示器, as the check below shows; the same text also goes into
        // the customer name.
        configuration.rows[6].hardware = typed;
        configuration.ownName = typed;
        const QString html = decoded(BlogReport(configuration, QStringLiteral("0元")));
        // The peer's HTML holds the text escaped once, so the page shows exactly what was typed.
        QVERIFY(html.contains(QStringLiteral("显示器： ") + typed.toHtmlEscaped()));
        // For the "&lt;b&gt;" row, the expected text is "&amp;lt;b&amp;gt;", because the
        // already-entity-like input is escaped once more, not passed through.
        QVERIFY(html.contains(QStringLiteral("客户名称： ") + typed.toHtmlEscaped()));
        QVERIFY(!html.contains(QStringLiteral("<script>")));
    }
};

QTEST_APPLESS_MAIN(tst_blogreport)
#include "tst_blogreport.moc"
