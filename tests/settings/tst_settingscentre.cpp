#include "app/clsRegistry.h"
#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/settingscentre.h"
#include "support/filereplacements.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <optional>

#include "settings/settingsfixture.h"

class tst_settingscentre : public QObject {
    Q_OBJECT

    std::optional<SettingsSandbox<>> m_sandbox;
    CorpNameTable m_table;

    QStringList m_asked; // the questions OK asked, answered with m_answer
    bool m_answer = true;

    QString file(const char *name) const { return m_sandbox->path(QString::fromLatin1(name)); }

    SettingsCentre::OkResult ok(SettingsCentre &centre)
    {
        return centre.ok([this](const QString &question) {
            m_asked << question;
            return m_answer;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_sandbox.emplace();
        m_asked.clear();
        m_answer = true;
        m_table = {};
        m_table[0] = QStringList{"Intel", "AMD"};
        TextFile::writeWhole(file("corp.nte"), QStringLiteral("Intel|AMD"));
        TextFile::writeWhole(file("price.nte"), QStringLiteral("Intel|i5|1200|CPU|\r\n"));
        TextFile::writeWhole(file("priceself.nte"), QString());
    }

    void okWithoutAChangeWritesEverythingAndSaysNothing()
    {
        SettingsCentre centre(m_table);
        centre.load();
        QCOMPARE(centre.manufacturers().intCorpKind(), 0);
        QVERIFY(!centre.ifChanged());
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(result.closes());
        QVERIFY(!result.showChangesMessage);
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowSplash")), QStringLiteral(" 1"));
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes")), QStringLiteral("1"));
        QCOMPARE(readBytes(file("price.nte")), QByteArray("Intel|i5|1200|CPU|\r\n\r\n"));
        QCOMPARE(readBytes(file("priceself.nte")), QByteArray("\r\n"));
        QCOMPARE(readBytes(file("corp.nte")).count("\r\n"), 20);
        QVERIFY(QFile::exists(file("down.htm")));
        QVERIFY(m_asked.isEmpty());
    }

    // OK keeps its fourteen settings with one write of the settings file.
    void okWritesTheSettingsFileOnce()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.setOption(StartupOptions::ShowDIYForm, StartupOptions::Checked);
        centre.pricePages().setAddress(8, QStringLiteral("http://example.com/9.htm"));
        FileReplacements writes(SettingsStore::filePath());
        QVERIFY(writes.watching());
        QVERIFY(ok(centre).closes());
        QCOMPARE(writes.count(), 1);
        const QSettings written(SettingsStore::filePath(), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("Settings/ShowDIYForm")).toString(), QStringLiteral(" 1"));
        QCOMPARE(written.value(QStringLiteral("SetBJ/A 8")).toString(), QStringLiteral("http://example.com/9.htm"));
        QCOMPARE(written.value(QStringLiteral("SetBJ/IfYes")).toString(), QStringLiteral("1"));
    }

    void aBoxTickedAndUntickedStillCounts()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.setOption(StartupOptions::ShowDetail, StartupOptions::Checked);
        centre.setOption(StartupOptions::ShowDetail, StartupOptions::Unchecked);
        QVERIFY(centre.ifChanged());
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(result.closes());
        QVERIFY(result.showChangesMessage);
        QVERIFY(!centre.ifChanged());
    }

    void manufacturerAndPricePageEditsAskNothing()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.manufacturers().add(QStringLiteral("VIA"));
        centre.manufacturers().ShowCorpList(2);
        centre.pricePages().chooseOwnAddresses();
        QVERIFY(!centre.ifChanged());
        QCOMPARE(m_table[0], QStringList({"Intel", "AMD", "VIA"})); // stored back, whatever follows
        QVERIFY(!ok(centre).showChangesMessage);
    }

    void aPriceListEditCounts()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.selfList().clickRow(-1);
        centre.systemList().clickRow(0);
        QCOMPARE(centre.systemList().remove(), PriceListPage::EditResult::Done);
        QVERIFY(centre.ifChanged());
    }

    // A failed write is named, the later steps still run, and the window stays for another try.
    void aFailedWriteIsReportedAndTheRestStillRuns()
    {
        QFile::remove(file("down.htm"));
        QVERIFY(QDir().mkpath(file("down.htm"))); // a folder where the page should go
        SettingsCentre centre(m_table);
        centre.load();
        centre.setOption(StartupOptions::DIYFile, StartupOptions::Checked);
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(!result.closes());
        QCOMPARE(result.failures.size(), 1);
        QVERIFY(result.failures[0].contains(file("down.htm")));
        QVERIFY(!result.showChangesMessage);
        QVERIFY(centre.ifChanged());
        QCOMPARE(readBytes(file("price.nte")), QByteArray("Intel|i5|1200|CPU|\r\n\r\n"));
        QCOMPARE(readBytes(file("corp.nte")).count("\r\n"), 20);
        QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, QStringLiteral(".DI4"), {}).toString(),
                 QStringLiteral("Velquin.Document"));

        QVERIFY(QDir(file("down.htm")).removeRecursively());
        const SettingsCentre::OkResult again = ok(centre);
        QVERIFY(again.closes());
        QVERIFY(again.showChangesMessage);
    }

    // With the program's folder gone, no file is said to stay as it was: the folder is named gone.
    void aVanishedFolderIsToldAsGone()
    {
        SettingsCentre centre(m_table);
        centre.load();
        const QString folder = m_sandbox->folder();
        QVERIFY(QDir(folder).removeRecursively());
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(!result.closes());
        QCOMPARE(result.failures.size(), 4);
        for (const QString &failure : result.failures) {
            QVERIFY2(!failure.contains(QStringLiteral("保持原样")), qPrintable(failure));
            QVERIFY2(failure.contains(QStringLiteral("文件夹 %1 已不存在").arg(folder)), qPrintable(failure));
        }
    }

    void aPriceListWithABadLineIsLeftByteForByte()
    {
        const QByteArray bytes = "Intel|i5|1200|CPU|\r\n|||\r\nAMD|\x81 9|9|CPU|\r\n\r\nVIA|C3|1|CPU|";
        writeBytes(file("price.nte"), bytes);
        SettingsCentre centre(m_table);
        centre.load();
        QVERIFY(ok(centre).closes());
        QCOMPARE(readBytes(file("price.nte")), bytes);
        QVERIFY(m_asked.isEmpty());
    }

    // After an edit, OK first asks whether to write over the lines it could not read: Yes writes
    // them with "?", No leaves the file byte for byte and drops the page's edits.
    void anEditedListWithUnreadableLinesAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes writes") << true;
        QTest::newRow("no keeps the file") << false;
    }
    void anEditedListWithUnreadableLinesAsksFirst()
    {
        QFETCH(bool, answer);
        const QByteArray bytes = "Intel|i5|1200|CPU|\r\nAMD|\x81 9|9|CPU|\r\nVIA|C\x81 |1|CPU|\r\n";
        writeBytes(file("priceself.nte"), bytes);
        SettingsCentre centre(m_table);
        centre.load();
        PriceListPage &page = centre.selfList();
        page.clickRow(0);
        page.setModel(QStringLiteral("i7"));
        QCOMPARE(page.add(), PriceListPage::EditResult::Done);
        m_answer = answer;
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(result.closes());
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(m_asked[0].contains(file("priceself.nte")));
        QVERIFY2(m_asked[0].contains(QStringLiteral(" 2 行")), qPrintable(m_asked[0]));
        QCOMPARE(result.showChangesMessage, answer); // the dropped edit was the only change
        if (answer) {
            QCOMPARE(readBytes(file("priceself.nte")),
                     QByteArray("Intel|i5|1200|CPU|\r\nAMD|? 9|9|CPU|\r\nVIA|C? |1|CPU|\r\nIntel|i7|1200|CPU|\r\n\r\n"));
        } else {
            QCOMPARE(readBytes(file("priceself.nte")), bytes);
            QCOMPARE(page.list()->rowCount(), 3); // the edit is dropped
            QVERIFY(!page.list()->isEdited());
        }
        QCOMPARE(readBytes(file("price.nte")), QByteArray("Intel|i5|1200|CPU|\r\n\r\n")); // read whole: no question
        QVERIFY(ok(centre).closes()); // asked once: the file and the list now agree
        QCOMPARE(m_asked.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_settingscentre)
#include "tst_settingscentre.moc"
