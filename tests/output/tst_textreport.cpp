/*
 * Checks the plain-text report of a configuration. It is a 56-dash rule, then one line per used
 * part row, a total line and another rule, then seller, phone and notes lines, each ended by CRLF.
 * The total string is inserted verbatim, so a caller's leading space shows in the output.
 * ForumReport is checked to be exactly that text wrapped in an opening and closing tag chosen by
 * the markup value.
 */
#include "output/forumreport.h"
#include "output/textreport.h"
#include "reportfixture.h"

#include <QTest>

// Registered so PartRow and ForumMarkup can be columns of QTest data tables.
Q_DECLARE_METATYPE(PartRow)
Q_DECLARE_METATYPE(ForumMarkup)

namespace {
// The 56-hyphen line drawn above and below the part lines.
const QString Rule = QString(56, QLatin1Char('-'));
const QString CrLf = QStringLiteral("\r\n");
} // namespace

class tst_textreport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyConfigurationGivesThreeLines_data()
    {
        QTest::addColumn<QString>("total");
        QTest::newRow("at load") << QStringLiteral("0元");
        // The total is copied as given, so " 0元" gives two spaces after "总计："; an empty
        // configuration gives only rule, total and rule.
        QTest::newRow("after a change") << QStringLiteral(" 0元");
    }
    void emptyConfigurationGivesThreeLines()
    {
        QFETCH(QString, total);
        QCOMPARE(TextReport(ResetConfiguration(), total),
                 Rule + CrLf + QStringLiteral("总计： ") + total + CrLf + Rule + CrLf);
    }

    void usedRowRule_data()
    {
        QTest::addColumn<PartRow>("row");
        QTest::addColumn<bool>("written");
        // Warranty and quantity alone do not make a row used, even together; price, model or even
        // a blank manufacturer does.
        QTest::newRow("quantity only") << PartRow{{}, {}, QStringLiteral("一年"), QStringLiteral("5"), {}} << false;
        QTest::newRow("warranty only") << PartRow{{}, {}, QStringLiteral("三年"), {}, {}} << false;
        QTest::newRow("price only") << PartRow{{}, {}, {}, {}, QStringLiteral("10")} << true;
        QTest::newRow("model only") << PartRow{{}, QStringLiteral("X"), {}, {}, {}} << true;
        QTest::newRow("blank manufacturer") << PartRow{QStringLiteral(" "), {}, {}, {}, {}} << true;
    }
    void usedRowRule()
    {
        QFETCH(PartRow, row);
        QFETCH(bool, written);
        Configuration configuration;
        // Row 19 is the one printed as "DV 机：", which the check below looks for.
        configuration.rows[19] = row;
        const QString report = TextReport(configuration, QStringLiteral("0元"));
        QCOMPARE(report.contains(QStringLiteral("DV 机：")), written);
    }

    void fullReport()
    {
        Configuration configuration = ExampleConfiguration();
        // A price of "0" is enough to make row 19 used; its expected line shows no model and no
        // amount after the quantity.
        configuration.rows[19].price = QStringLiteral("0");
        configuration.sellName = QStringLiteral("东方电脑");
        configuration.ownPhone = QStringLiteral("12345");
        // The notes keep their own inner CRLF, and the report adds one more at the end.
        configuration.about = QStringLiteral("第一行\r\n第二行");
        // Padding counts each Chinese character as two columns so name and model fill 40. For
        // example, "CPU：Intel P4 2.4G" counts 18 plus 22 spaces, and "主板：华硕 P4P800" counts 17 plus
        // 23.
        const QString expected = Rule + CrLf
            + QStringLiteral("CPU：Intel P4 2.4G") + QString(22, QLatin1Char(' ')) + QStringLiteral("1    1200元") + CrLf
            + QStringLiteral("主板：华硕 P4P800") + QString(23, QLatin1Char(' ')) + QStringLiteral("1    800元") + CrLf
            + QStringLiteral("DV 机： ") + QString(32, QLatin1Char(' ')) + QStringLiteral("1   ") + CrLf
            + QStringLiteral("总计：  2000元") + CrLf + Rule + CrLf
            + QStringLiteral("经销商名称： 东方电脑") + CrLf
            + QStringLiteral("客户电话： 12345") + CrLf
            + QStringLiteral("备注： 第一行\r\n第二行") + CrLf;
        QCOMPARE(TextReport(configuration, QStringLiteral(" 2000元")), expected);
    }

    void forumMarkup_data()
    {
        QTest::addColumn<ForumMarkup>("markup");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("none") << ForumMarkup::None << QString() << QString();
        QTest::newRow("BMB") << ForumMarkup::Bmb << QStringLiteral("[font=宋体]") << QStringLiteral("[/font]");
        QTest::newRow("UBB") << ForumMarkup::Ubb << QStringLiteral("[face=宋体]") << QStringLiteral("[/face]");
    }
    void forumMarkup()
    {
        QFETCH(ForumMarkup, markup);
        QFETCH(QString, open);
        QFETCH(QString, close);
        const Configuration configuration = ExampleConfiguration();
        const QString text = TextReport(configuration, QStringLiteral(" 2000元"));
        // With None both tags are empty strings, so the forum text equals the plain report.
        QCOMPARE(ForumReport(configuration, QStringLiteral(" 2000元"), markup), open + text + close);
    }
};

QTEST_APPLESS_MAIN(tst_textreport)
#include "tst_textreport.moc"
