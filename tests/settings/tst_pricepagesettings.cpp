/*
 * Tests for the price navigation page settings. PriceNavPage builds the page's HTML from a mode
 * string and the nine addresses. PricePageSettings reads the mode and addresses from the "SetBJ"
 * settings section, lets them be changed, and SavePrice writes back the changed values and the
 * page file. Each test gets a fresh sandbox, so no settings are stored and no down.htm exists at
 * its start. The generated pages are compared in full against Head, nine table cells and Tail.
 */
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/pricepagesettings.h"

#include <QFile>
#include <QTest>

#include <optional>

#include "settings/settingsfixture.h"

namespace {

// The fixed opening every generated page starts with; theHeadIsThePagesOwn pins its length at 299
// characters.
const QString Head = QStringLiteral(
    "<base target=main><style><!-- a{text-decoration:none;color:#000066}  .11p{font-size:11pt}td{font-size:9pt}"
    "a:hover{color:#FF0000;text-decoration:underline}body{font-size:9pt}--></style></head>  <body topmargin=0 "
    "bgcolor=#FFE6FF><table border=0 width=100% cellpadding=0 cellspacing=0 height=100%><tr> ");
const QString Tail = QStringLiteral("</tr></table></body></html>");
const QStringList Captions = {"CPU", "主板", "内存", "硬盘", "显卡", "显示器", "光驱", "移动存储", "其他"};

// Returns "(absent)" when SetBJ has no such key, so a test can tell a missing key from an empty
// value.
QString stored(const QString &key)
{
    return SettingsStore::GetSetting(QStringLiteral("SetBJ"), key, QStringLiteral("(absent)"));
}


} // namespace

class tst_pricepagesettings : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<>> m_sandbox;
    QString page() const { return m_sandbox->path(QStringLiteral("down.htm")); }

private Q_SLOTS:
    // emplace replaces the previous test's sandbox, discarding its settings and page file.
    void init() { m_sandbox.emplace(); }

    void theHeadIsThePagesOwn()
    {
        QCOMPARE(Head.size(), 299);
    }

    void defaultPagesByteForByte()
    {
        QString expected = Head;
        // Mode "1" links each caption to bj/bjN.htm, unquoted, with N from 1 to 9; the address set
        // at index 0 does not appear.
        for (int n = 1; n <= 9; ++n)
            expected += QStringLiteral("<td width=12% align=center><a href=bj/bj%1.htm>%2</a></td>").arg(n).arg(Captions[n - 1]);
        expected += Tail;
        std::array<QString, PricePageCount> addresses;
        addresses[0] = QStringLiteral("http://ignored.example/");
        QCOMPARE(PriceNavPage(QStringLiteral("1"), addresses), expected);
    }

    void ownAddressesByteForByte()
    {
        std::array<QString, PricePageCount> addresses;
        for (int i = 0; i < PricePageCount; ++i)
            addresses[i] = QStringLiteral("http://shop.example/hard/bj/%1.htm").arg(i + 1);
        // Mode "2" puts each address in quotes, so an empty address becomes href="".
        addresses[4] = QString();                                            // two quotes, nothing between
        addresses[8] = QStringLiteral("http://x.example/?a=1&b=\"2\"><script>"); // escaped as an attribute
        QString expected = Head;
        for (int i = 0; i < PricePageCount; ++i) {
            QString href = addresses[i];
            if (i == 8)
                href = QStringLiteral("http://x.example/?a=1&amp;b=&quot;2&quot;&gt;&lt;script&gt;");
            expected += QStringLiteral("<td width=12% align=center><a href=\"%1\">%2</a></td>").arg(href, Captions[i]);
        }
        expected += Tail;
        QCOMPARE(PriceNavPage(QStringLiteral("2"), addresses), expected);
    }

    void firstUse()
    {
        PricePageSettings settings;
        settings.LoadPrice();
        QCOMPARE(settings.strBJMode(), QStringLiteral("1"));
        QVERIFY(!settings.ownAddresses());
        // Saving with no changes still writes the mode "1" page, plus CRLF, in TextFile's
        // encoding.
        QVERIFY(settings.SavePrice(page()));
        for (int i = 0; i < PricePageCount; ++i) // nothing changed, nothing written
            QCOMPARE(stored(QStringLiteral("A %1").arg(i)), QStringLiteral("(absent)"));
        QCOMPARE(stored("IfYes"), QStringLiteral("(absent)"));
        QCOMPARE(readBytes(page()), TextFile::encode(PriceNavPage(QStringLiteral("1"), {}) + QStringLiteral("\r\n")));
    }

    void addressesAreKeptInEitherMode()
    {
        PricePageSettings settings;
        settings.LoadPrice();
        settings.chooseOwnAddresses();
        settings.setAddress(3, QStringLiteral("http://a.example/4.htm"));
        // Switching back to default pages keeps the typed address: it is stored and read again by
        // the next instance.
        settings.chooseDefaultPages();
        QVERIFY(settings.SavePrice(page()));
        QCOMPARE(stored("A 3"), QStringLiteral("http://a.example/4.htm"));
        PricePageSettings again;
        again.LoadPrice();
        QCOMPARE(again.addresses()[3], QStringLiteral("http://a.example/4.htm"));
        QVERIFY(!again.ownAddresses());
        again.chooseOwnAddresses();
        QVERIFY(again.SavePrice(page()));
        PricePageSettings third;
        third.LoadPrice();
        QVERIFY(third.ownAddresses());
        QCOMPARE(third.strBJMode(), QStringLiteral("2"));
    }

    void anUnknownModeIsWrittenBackAndWritesNoPage()
    {
        // A mode other than "1" or "2" counts as not using own addresses, is saved back unchanged,
        // and produces no page file.
        SettingsStore::SaveSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes"), QStringLiteral("3"));
        PricePageSettings settings;
        settings.LoadPrice();
        QVERIFY(!settings.ownAddresses());
        QCOMPARE(settings.strBJMode(), QStringLiteral("3"));
        QVERIFY(settings.SavePrice(page()));
        QCOMPARE(stored("IfYes"), QStringLiteral("3"));
        QVERIFY(!QFile::exists(page()));
    }
};

QTEST_GUILESS_MAIN(tst_pricepagesettings)
#include "tst_pricepagesettings.moc"
