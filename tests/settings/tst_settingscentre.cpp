#include "app/clsRegistry.h"
#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/settingscentre.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "settings/settingsfixture.h"

class tst_settingscentre : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::optional<FreshSettings> m_settings;
    std::optional<ProgramDir::ScopedDirectory> m_programDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    CorpNameTable m_table;
    int m_round = 0;

    QString file(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void init()
    {
        m_settings.emplace(QDir(m_home.path()), ++m_round);
        m_dir = std::make_unique<QTemporaryDir>();
        m_programDir.emplace(m_dir->path());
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
        QVERIFY(!centre.asksBeforeClosing());
        const SettingsCentre::OkResult result = centre.ok();
        QVERIFY(result.closes());
        QVERIFY(!result.showChangesMessage);
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowSplash")), QStringLiteral(" 1"));
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes")), QStringLiteral("1"));
        QCOMPARE(readBytes(file("price.nte")), QByteArray("Intel|i5|1200|CPU|\r\n\r\n"));
        QCOMPARE(readBytes(file("priceself.nte")), QByteArray("\r\n"));
        QCOMPARE(readBytes(file("corp.nte")).count("\r\n"), 20);
        QVERIFY(QFile::exists(file("down.htm")));
    }

    void aBoxTickedAndUntickedStillCounts()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.setOption(StartupOptions::ShowDetail, StartupOptions::Checked);
        centre.setOption(StartupOptions::ShowDetail, StartupOptions::Unchecked);
        QVERIFY(centre.asksBeforeClosing());
        const SettingsCentre::OkResult result = centre.ok();
        QVERIFY(result.closes());
        QVERIFY(result.showChangesMessage);
        QVERIFY(!centre.asksBeforeClosing());
    }

    void manufacturerAndPricePageEditsAskNothing()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.manufacturers().add(QStringLiteral("VIA"));
        centre.manufacturers().ShowCorpList(2);
        centre.pricePages().chooseOwnAddresses();
        QVERIFY(!centre.asksBeforeClosing());
        QCOMPARE(m_table[0], QStringList({"Intel", "AMD", "VIA"})); // stored back, whatever follows
        QVERIFY(!centre.ok().showChangesMessage);
    }

    void aPriceListEditCounts()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.selfList().clickRow(-1);
        centre.systemList().clickRow(0);
        QCOMPARE(centre.systemList().remove(), PriceListPage::EditResult::Done);
        QVERIFY(centre.asksBeforeClosing());
    }

    // A failed write is named, the later steps still run, and the window stays for another try.
    void aFailedWriteIsReportedAndTheRestStillRuns()
    {
        QFile::remove(file("down.htm"));
        QVERIFY(QDir().mkpath(file("down.htm"))); // a folder where the page should go
        SettingsCentre centre(m_table);
        centre.load();
        centre.setOption(StartupOptions::DIYFile, StartupOptions::Checked);
        const SettingsCentre::OkResult result = centre.ok();
        QVERIFY(!result.closes());
        QCOMPARE(result.failures.size(), 1);
        QVERIFY(result.failures[0].contains(file("down.htm")));
        QVERIFY(!result.showChangesMessage);
        QVERIFY(centre.asksBeforeClosing());
        QCOMPARE(readBytes(file("price.nte")), QByteArray("Intel|i5|1200|CPU|\r\n\r\n"));
        QCOMPARE(readBytes(file("corp.nte")).count("\r\n"), 20);
        QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, QStringLiteral(".DI4"), {}).toString(),
                 QStringLiteral("Velquin.Document"));

        QVERIFY(QDir(file("down.htm")).removeRecursively());
        const SettingsCentre::OkResult again = centre.ok();
        QVERIFY(again.closes());
        QVERIFY(again.showChangesMessage);
    }

    // With the program's folder gone, no file is said to stay as it was: the folder is named gone.
    void aVanishedFolderIsToldAsGone()
    {
        SettingsCentre centre(m_table);
        centre.load();
        const QString folder = m_dir->path();
        QVERIFY(QDir(folder).removeRecursively());
        const SettingsCentre::OkResult result = centre.ok();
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
        QVERIFY(centre.ok().closes());
        QCOMPARE(readBytes(file("price.nte")), bytes);
    }
};

QTEST_GUILESS_MAIN(tst_settingscentre)
#include "tst_settingscentre.moc"
