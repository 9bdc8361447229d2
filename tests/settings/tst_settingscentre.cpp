#include "app/catalogfiles.h"
#include "app/clsRegistry.h"
#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/documentassociation.h"
#include "settings/settingscentre.h"
#include "support/faultyfolder.h"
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

    // The files are written again; the settings, which another copy of the program may have changed
    // meanwhile, only where this window changed them.
    void okWithoutAChangeWritesTheFilesAndSaysNothing()
    {
        SettingsCentre centre(m_table);
        centre.load();
        QCOMPARE(centre.manufacturers().intCorpKind(), 0);
        QVERIFY(!centre.ifChanged());
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(result.closes());
        QVERIFY(!result.showChangesMessage);
        QVERIFY(!QFile::exists(SettingsStore::filePath()));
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
        centre.pricePages().chooseOwnAddresses();
        centre.pricePages().setAddress(8, QStringLiteral("http://example.com/9.htm"));
        FileReplacements writes(SettingsStore::filePath());
        QVERIFY(writes.watching());
        QVERIFY(ok(centre).closes());
        QCOMPARE(writes.count(), 1);
        const QSettings written(SettingsStore::filePath(), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("Settings/ShowDIYForm")).toString(), QStringLiteral(" 1"));
        QCOMPARE(written.value(QStringLiteral("SetBJ/A 8")).toString(), QStringLiteral("http://example.com/9.htm"));
        QCOMPARE(written.value(QStringLiteral("SetBJ/IfYes")).toString(), QStringLiteral("2"));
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
    // (The files the window read are gone with it, which counts as a change made elsewhere: the
    // unedited lists are not written again.)
    void aVanishedFolderIsToldAsGone()
    {
        SettingsCentre centre(m_table);
        centre.load();
        centre.manufacturers().add(QStringLiteral("VIA"));
        const QString folder = m_sandbox->folder();
        QVERIFY(QDir(folder).removeRecursively());
        const SettingsCentre::OkResult result = ok(centre);
        QVERIFY(!result.closes());
        QCOMPARE(result.failures.size(), 2); // down.htm, which was not there, and the edited corp.nte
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

    // A corp.nte with bytes GBK cannot read: after an edit on the manufacturer page, OK asks as for
    // the price lists, naming the file and the lines. Yes writes them with "?"; No leaves the file
    // byte for byte and puts the table in memory back as it was read, rows stored back included.
    void anEditedManufacturerPageOverUnreadableBytesAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes writes") << true;
        QTest::newRow("no keeps the file and the table") << false;
    }
    void anEditedManufacturerPageOverUnreadableBytesAsksFirst()
    {
        QFETCH(bool, answer);
        const QByteArray bytes = "Intel|AMD\r\n\r\nAsus\r\nKingston\r\nWD\r\nATI|Bad\x81\x7fName\r\n";
        writeBytes(file("corp.nte"), bytes);
        LoadCorpNames(file("corp.nte"), m_table);
        const CorpNameTable asRead = m_table;
        SettingsCentre centre(m_table);
        centre.load();
        ManufacturerPage &page = centre.manufacturers();
        page.add(QStringLiteral("VIA"));
        page.ShowCorpList(5); // stores category 0 back
        page.add(QStringLiteral("Matrox"));
        m_answer = answer;
        QVERIFY(ok(centre).closes());
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(m_asked[0].contains(file("corp.nte")));
        QVERIFY2(m_asked[0].contains(QStringLiteral(" 1 行")), qPrintable(m_asked[0]));
        if (answer) {
            QVERIFY(readBytes(file("corp.nte")).startsWith("Intel|AMD|VIA\r\n\r\nAsus\r\nKingston\r\nWD\r\nATI|Bad?\x7fName|Matrox\r\n"));
        } else {
            QCOMPARE(readBytes(file("corp.nte")), bytes);
            QVERIFY(m_table == asRead);
            QCOMPARE(page.names()->stringList(), asRead[5].value());
        }
        QVERIFY(ok(centre).closes()); // asked once: the file and the table now agree
        QCOMPARE(m_asked.size(), 1);
    }

    // Two copies of the program on one folder, both with the settings centre open: what the first
    // saved survives the second's OK, where the second did not edit the same thing. The
    // association follows the option as the settings file holds it.
    void twoCopiesKeepEachOthersChanges()
    {
        SettingsCentre first(m_table);
        first.load();
        CorpNameTable secondTable = m_table;
        SettingsCentre second(secondTable);
        second.load();

        first.setOption(StartupOptions::DIYFile, StartupOptions::Checked);
        first.setOption(StartupOptions::ShowDIYForm, StartupOptions::Checked);
        first.systemList().setModel(QStringLiteral("i7"));
        first.systemList().setPrice(QStringLiteral("2100"));
        QCOMPARE(first.systemList().add(), PriceListPage::EditResult::Done);
        first.manufacturers().add(QStringLiteral("VIA"));
        first.pricePages().chooseOwnAddresses();
        first.pricePages().setAddress(3, QStringLiteral("http://a.example/4.htm"));
        QVERIFY(ok(first).closes());
        const QByteArray price = readBytes(file("price.nte"));
        const QByteArray corp = readBytes(file("corp.nte"));
        const QByteArray navPage = readBytes(file("down.htm"));
        QVERIFY(price.contains("|i7|2100|"));

        second.setOption(StartupOptions::ShowDetail, StartupOptions::Checked);
        second.selfList().setModel(QStringLiteral("mine"));
        second.selfList().setPrice(QStringLiteral("1"));
        QCOMPARE(second.selfList().add(), PriceListPage::EditResult::Done);
        const SettingsCentre::OkResult result = ok(second);
        QVERIFY(result.closes());
        QVERIFY2(m_asked.isEmpty(), qPrintable(m_asked.join(QLatin1Char('\n'))));
        QCOMPARE(readBytes(file("price.nte")), price);
        QCOMPARE(readBytes(file("corp.nte")), corp);
        QCOMPARE(readBytes(file("down.htm")), navPage);
        QVERIFY(readBytes(file("priceself.nte")).contains("|mine|1|"));
        const auto stored = [](const char *section, const char *key) {
            return SettingsStore::GetSetting(QString::fromLatin1(section), QString::fromLatin1(key));
        };
        QCOMPARE(stored("Settings", "ShowDIYForm"), QStringLiteral(" 1"));
        QCOMPARE(stored("Settings", "DIYFile"), QStringLiteral(" 1"));
        QCOMPARE(stored("Settings", "ShowDetail"), QStringLiteral(" 1"));
        QCOMPARE(stored("SetBJ", "A 3"), QStringLiteral("http://a.example/4.htm"));
        QCOMPARE(stored("SetBJ", "IfYes"), QStringLiteral("2"));
        QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, QStringLiteral(".DIY"), {}).toString(),
                 QStringLiteral("Velquin.Document"));
        QCOMPARE(secondTable[0], QStringList({"Intel", "AMD"})); // the second took the file as it is
    }

    // Both copies edited the same page: the second's OK asks, naming the file. Yes writes the
    // second's version; No keeps the first's byte for byte and the second's page takes it.
    void aFileChangedSinceReadAsksBeforeItIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answer");
        for (const char *name : {"down.htm", "price.nte", "priceself.nte", "corp.nte"}) {
            QTest::addRow("%s, yes writes", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s, no keeps the file", name) << QString::fromLatin1(name) << false;
        }
    }
    void aFileChangedSinceReadAsksBeforeItIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(bool, answer);
        // The page of `name` gets `mark` into its file.
        const auto edit = [&name](SettingsCentre &centre, const QString &mark) {
            if (name == QLatin1String("down.htm")) {
                centre.pricePages().chooseOwnAddresses();
                centre.pricePages().setAddress(0, QStringLiteral("http://") + mark + QStringLiteral(".example/"));
            } else if (name == QLatin1String("corp.nte")) {
                centre.manufacturers().add(mark);
            } else {
                PriceListPage &page = name == QLatin1String("price.nte") ? centre.systemList() : centre.selfList();
                page.setModel(mark);
                page.setPrice(QStringLiteral("1"));
                QCOMPARE(page.add(), PriceListPage::EditResult::Done);
            }
        };
        SettingsCentre first(m_table);
        first.load();
        CorpNameTable secondTable = m_table;
        SettingsCentre second(secondTable);
        second.load();
        edit(first, QStringLiteral("FromFirst"));
        QVERIFY(ok(first).closes());
        const QByteArray firsts = readBytes(file(qPrintable(name)));
        QVERIFY(firsts.contains("FromFirst"));

        edit(second, QStringLiteral("FromSecond"));
        m_answer = answer;
        QVERIFY(ok(second).closes());
        QCOMPARE(m_asked.size(), 1);
        QVERIFY2(m_asked[0].contains(file(qPrintable(name))) && m_asked[0].contains(QStringLiteral("已被修改")),
                 qPrintable(m_asked[0]));
        if (answer) {
            const QByteArray seconds = readBytes(file(qPrintable(name)));
            QVERIFY(seconds.contains("FromSecond"));
            QVERIFY(!seconds.contains("FromFirst"));
        } else {
            QCOMPARE(readBytes(file(qPrintable(name))), firsts);
            QVERIFY(!second.ifChanged());
            if (name == QLatin1String("down.htm"))
                QCOMPARE(second.pricePages().addresses()[0], QStringLiteral("http://FromFirst.example/"));
            if (name == QLatin1String("corp.nte"))
                QCOMPARE(secondTable[0], QStringList({"Intel", "AMD"}));
        }
        QVERIFY(ok(second).closes()); // asked once: the page and the file now agree
        QCOMPARE(m_asked.size(), 1);
    }

    // The desktop follows the option only once the settings file kept it (here a full disk, a
    // read-only file system or file): otherwise the association stays the one the stored option
    // names, and the two agree from the next start on.
    void theAssociationFollowsOnlyAKeptOption_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("associate");
        for (const FaultCase &c : faultCases()) {
            if (c.fault != Fault::FullDisk && c.fault != Fault::ReadOnlyFileSystem && c.fault != Fault::ReadOnlyFile)
                continue; // the settings file's folder is made again, or the registry is refused too
            QTest::addRow("%s, ticked", c.name) << c.fault << true;
            QTest::addRow("%s, unticked", c.name) << c.fault << false;
        }
    }
    void theAssociationFollowsOnlyAKeptOption()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, associate);
        AssociateImportedFormats(!associate);
        SettingsStore::SaveSetting(QStringLiteral("Settings"), StartupOptions::key(StartupOptions::DIYFile),
                                   associate ? QStringLiteral(" 0") : QStringLiteral(" 1"));
        const QByteArray stored = readBytes(SettingsStore::filePath());
        FaultyFolder folder(fault, QStringLiteral("Velquin.ini"), stored);
        if (!folder.available())
            QSKIP("this fault needs root (a mount)");
        const SettingsStore::ScopedFilePath settingsFile(folder.filePath());
        SettingsCentre centre(m_table);
        centre.load();
        QCOMPARE(centre.options().state(StartupOptions::DIYFile) == StartupOptions::Checked, !associate);
        centre.setOption(StartupOptions::DIYFile, associate ? StartupOptions::Checked : StartupOptions::Unchecked);
        ok(centre);
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(stored));
        QVERIFY(!StartupOptions::isKept(StartupOptions::DIYFile));
        for (const QString &extension : {QStringLiteral(".DIY"), QStringLiteral(".DI4")}) {
            const bool associated = objRegistry().GetRegistryValue(Registry::ClassesRoot, extension, {})
                                    == QStringLiteral("Velquin.Document");
            QVERIFY2(associated != associate, qPrintable(extension));
        }
    }
};

QTEST_GUILESS_MAIN(tst_settingscentre)
#include "tst_settingscentre.moc"
