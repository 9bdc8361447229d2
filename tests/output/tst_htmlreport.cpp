/*
 * Checks the HTML report built from a configuration and from head lines placed before its rows,
 * and the reading of htmlout/top.htm from the program directory. Each head line is followed by
 * CRLF. The used rows, then a lone <tr>, the dealer and remarks rows and the closing tags follow
 * with no line breaks between them. Field texts are escaped. A head file that is missing or over
 * the data file size limit reads as absent.
 */
#include "app/datafilesize.h"
#include "output/htmlreport.h"
#include "output/reportheadfile.h"
#include "platform/programdir.h"
#include "reportfixture.h"
#include "support/oversizedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_htmlreport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void page()
    {
        Configuration configuration = ExampleConfiguration();
        configuration.sellName = QStringLiteral("东方");
        configuration.about = QStringLiteral("一\r\n二");
        configuration.rows[5].number = QStringLiteral("2"); // quantity alone: not a used row
        const QString html = HtmlReport(configuration, {QStringLiteral("<html><body>"), QStringLiteral("<table>")});
        // Remarks keep their own CRLF inside the cell; the dealer and remarks cells span the five
        // data columns.
        QCOMPARE(html,
                 QStringLiteral("<html><body>\r\n<table>\r\n"
                                "<tr><td>CPU：</td><td>Intel</td><td>P4 2.4G</td><td>一年</td><td>1</td><td>1200</td></tr>"
                                "<tr><td>主板：</td><td>华硕</td><td>P4P800</td><td>三年</td><td>1</td><td>800</td></tr>"
                                "<tr>"
                                "<tr><td>经销商名称：</td><td colspan=5>东方</td></tr>"
                                "<tr><td>备注：</td><td colspan=5>一\r\n二</td></tr>"
                                "</table></body></html>"));
    }

    void priceAsTypedAndNoRows()
    {
        Configuration configuration = ResetConfiguration();
        // Even with no rows and no head, the lone <tr> and the closing tags are written.
        QCOMPARE(HtmlReport(configuration, {}), QStringLiteral("<tr></table></body></html>"));
        // A row with only a price is listed, with the price as typed, grouping comma included, and
        // the warranty and quantity the reset configuration holds.
        configuration.rows[1].price = QStringLiteral("1,200");
        QVERIFY(HtmlReport(configuration, {}).startsWith(
            QStringLiteral("<tr><td>CPU 风扇：</td><td></td><td></td><td>一年</td><td>1</td><td>1,200</td></tr><tr>")));
    }

    void fieldTextsAreEscaped()
    {
        Configuration configuration = ResetConfiguration();
        configuration.rows[0].corp = QStringLiteral("<script>alert(\"x\")</script>");
        configuration.rows[0].price = QStringLiteral("1&2");
        configuration.about = QStringLiteral("<b>");
        const QString html = HtmlReport(configuration, {});
        // Markup in fields must not survive; quotes, angle brackets and ampersands all become
        // entities.
        QVERIFY(!html.contains(QStringLiteral("<script>")));
        QVERIFY(html.contains(QStringLiteral("<td>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>1&amp;2</td>")));
        QVERIFY(html.contains(QStringLiteral("<td colspan=5>&lt;b&gt;</td>")));
    }

    void headFile_data()
    {
        // How the file's bytes split into lines: a bare LF does not end a line, a lone CR does,
        // and each line then gains CRLF in the page; an empty file gives no lines.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("head");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("LF only is one line") << QByteArray("<html>\n<table>\n")
                                             << QStringLiteral("<html>\n<table>\n\r\n");
        QTest::newRow("lone CR ends a line") << QByteArray("<html>\r<table>") << QStringLiteral("<html>\r\n<table>\r\n");
        // GBK bytes are decoded into the title's text.
        QTest::newRow("GBK, CR LF") << QByteArray("<title>\xc5\xe4\xd6\xc3</title>\r\n")
                                    << QStringLiteral("<title>配置</title>\r\n");
    }
    void headFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, head);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("htmlout"));
        QFile file(dir.filePath(QStringLiteral("htmlout/top.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Points the program directory at the temporary folder while it lives, which is where
        // ReadReportHeadFile looks for htmlout/top.htm.
        const ProgramDir::ScopedDirectory programDir(dir.path());
        const std::optional<QStringList> lines = ReadReportHeadFile();
        QVERIFY(lines);
        QCOMPARE(HtmlReport(ResetConfiguration(), *lines), head + QStringLiteral("<tr></table></body></html>"));
    }

    void missingHeadFile()
    {
        QTemporaryDir dir;
        const ProgramDir::ScopedDirectory programDir(dir.path());
        // With no head file the read gives no value, not an empty list.
        QVERIFY(!ReadReportHeadFile());
    }

    // A head past the bound of the files beside the program is not read: as if it were missing.
    void headFilePastTheSizeLimit()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("htmlout"));
        // The file is one byte past the limit.
        QVERIFY(writeOversizedFile(dir.filePath(QStringLiteral("htmlout/top.htm")), "<html>\r\n<table>\r\n",
                                   DataFileSizeLimit + 1));
        const ProgramDir::ScopedDirectory programDir(dir.path());
        QVERIFY(!ReadReportHeadFile());
    }

    // The sample head must declare the gbk charset, end with a table left open and hold the unit
    // price heading.
    void shippedHeadFileDeclaresGbkAndOpensTable()
    {
        const ProgramDir::ScopedDirectory programDir(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        const std::optional<QStringList> lines = ReadReportHeadFile();
        QVERIFY(lines);
        const QString head = lines->join(QLatin1Char('\n'));
        QVERIFY(head.contains(QStringLiteral("charset=gbk"), Qt::CaseInsensitive));
        // The last <table comes after the last </table, so the rows that follow land inside an
        // open table.
        QVERIFY(head.lastIndexOf(QStringLiteral("<table")) > head.lastIndexOf(QStringLiteral("</table")));
        QVERIFY(head.contains(QStringLiteral("单价")));
    }
};

QTEST_APPLESS_MAIN(tst_htmlreport)
#include "tst_htmlreport.moc"
