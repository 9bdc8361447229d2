/*
 * Drives StartUp end to end against a temporary registry hive, settings file and program folder,
 * with a tool runner that does nothing. It checks which first window appears, that the first paint
 * comes before the price lists load, the messages shown for unreadable or truncated data files,
 * and the document type's registration. The scoped replacements sit in optionals so that a test
 * can emplace a different one, such as a pipe for a settings file or another data folder, and then
 * restore it. cleanup deletes any loaded form and empties CorpNames and PriceCatalog, so each
 * StartUp loads into empty tables.
 */
#include "app/catalog.h"
#include "app/clsRegistry.h"
#include "app/datafilesize.h"
#include "app/forms.h"
#include "startup/mdlVelquin.h"
#include "controls/partrow/editcombo.h"
#include "designer/frmDIY.h"
#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "support/hangwatchdog.h"
#include "support/oversizedfile.h"
#include "support/scopedfake.h"
#include "support/scriptedmessagebox.h"
#include "platform/textfile.h"
#include "platform/settingsstore.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

class tst_mdlVelquin : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_dir is declared before these, so it is destroyed after the scoped paths that point into
    // it.
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;
    std::optional<ProgramDir::ScopedDirectory> m_programDir;
    std::optional<Registry::ScopedHivePath> m_hive;
    std::optional<DesktopFileTypes::ScopedToolRunner> m_toolRunner;
    QString m_file; // a configuration in a folder whose name holds a blank

    // Sums Count over every manufacturer cell of every part, which gives 0 while the price lists
    // are not loaded.
    static int models()
    {
        int count = 0;
        for (const CatalogPart &part : PriceCatalog()) {
            for (const CatalogCorp &cell : part.Corp)
                count += cell.Count();
        }
        return count;
    }

    // What the catalogue held when a window was first painted.
    struct PaintWatch : QObject {
        bool painted = false;
        int modelsWhenPainted = -1;
        bool corpNamesWhenPainted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
                painted = true;
                modelsWhenPainted = models();
                // has_value means the first part's manufacturer list is already filled.
                corpNamesWhenPainted = CorpNames()[0].has_value();
            }
            // Returning false lets every event through unchanged.
            return false;
        }
    };

    template <class W>
    static void drop()
    {
        // Deletes a form only when one is loaded.
        if (Forms::isLoaded<W>())
            delete &Forms::get<W>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every command is ignored, so registering the desktop file types runs no outside tool.
        m_toolRunner.emplace([](const QString &, const QStringList &) {});
        m_hive.emplace(m_dir.filePath("hive.json"));
        m_settingsFile.emplace(m_dir.filePath("settings.ini"));
        m_programDir.emplace(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        // The folder name holds a blank, to test both a quoted path and a path split into several
        // arguments.
        QDir(m_dir.path()).mkpath("with blank");
        m_file = m_dir.filePath("with blank/a.VQC");
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Intel|Core i5|\xD2\xBB\xC4\xEA|2|1200\r\n");
        // A FIFO with the document's extension: opening it to read would block until a writer
        // appears.
        QCOMPARE(::mkfifo(qPrintable(m_dir.filePath("pipe.VQC")), 0600), 0);
    }

    void cleanup()
    {
        drop<frmSplash>();
        drop<frmDIY>();
        drop<frmMain>();
        // Every start loads the catalogue into empty tables, as the program's one start does.
        CorpNames() = CorpNameTable{};
        PriceCatalog() = std::move(*std::make_unique<PriceCatalogTable>());
    }

    // The first window is on the screen before the price lists load, with the manufacturer lists
    // the designer fills itself from already there; the price lists are loaded when StartUp ends.
    void firstWindowDrawnBeforeThePriceLists_data()
    {
        QTest::addColumn<QString>("showSplash");
        QTest::addColumn<QString>("showDIYForm");
        QTest::newRow("splash") << "" << "";
        QTest::newRow("start window") << "0" << "";
        QTest::newRow("designer") << "0" << "1";
    }
    void firstWindowDrawnBeforeThePriceLists()
    {
        QFETCH(QString, showSplash);
        QFETCH(QString, showDIYForm);
        SettingsStore::SaveSetting("Settings", "ShowSplash", showSplash);
        SettingsStore::SaveSetting("Settings", "ShowDIYForm", showDIYForm);
        // Taken before StartUp, so the paint check can compare against the count as it was then.
        const int modelsBefore = models();
        PaintWatch watch;
        qApp->installEventFilter(&watch);
        StartUp({"velquin"});
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.painted);
        // The price lists were still unloaded at the first paint.
        QCOMPARE(watch.modelsWhenPainted, modelsBefore);
        QVERIFY(watch.corpNamesWhenPainted);
        // Growth can be checked only when the tables began empty; once StartUp returns, the lists
        // are loaded.
        if (modelsBefore == 0)
            QVERIFY(models() > 0);
    }

    void firstWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("showSplash");
        QTest::addColumn<QString>("showDIYForm");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("withFile");
        // A quoted path with a blank opens as one file even with the splash off.
        QTest::newRow("file with blank, quoted") << QStringList{"\"" + m_file + "\""} << " 0" << "" << "designer" << true;
        // The path arrives in two pieces and must still be rejoined into the one file.
        QTest::newRow("file split by the shell") << m_file.split(' ') << "" << "" << "designer" << true;
        QTest::newRow("no arguments, absent settings") << QStringList{} << "" << "" << "splash" << false;
        QTest::newRow("splash off") << QStringList{} << " 0" << "" << "start" << false;
        QTest::newRow("splash off, designer on") << QStringList{} << " 0" << " 1" << "designer" << false;
        // A file that does not exist brings up the splash, even though the settings ask for the
        // designer.
        QTest::newRow("missing file shows the splash") << QStringList{m_dir.filePath("none.VQC")} << " 0" << " 1"
                                                      << "splash" << false;
        QTest::newRow("a named pipe shows the splash at once") << QStringList{m_dir.filePath("pipe.VQC")} << " 0"
                                                              << " 1" << "splash" << false;
        // A file of another type is not opened, so the settings pick the designer.
        QTest::newRow("other type goes by the settings") << QStringList{m_dir.filePath("settings.ini")} << "0" << "1"
                                                        << "designer" << false;
        // A file followed by another argument is not taken as a file to open.
        QTest::newRow("quoted path and more") << QStringList{m_file, "more"} << "0" << "" << "start" << false;
    }
    void firstWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, showSplash);
        QFETCH(QString, showDIYForm);
        QFETCH(QString, shown);
        QFETCH(bool, withFile);
        SettingsStore::SaveSetting("Settings", "ShowSplash", showSplash);
        SettingsStore::SaveSetting("Settings", "ShowDIYForm", showDIYForm);

        StartUp(QStringList{"velquin"} + arguments);

        // Guards against a null pointer before asking whether the window is visible.
        const auto visible = [](auto *window) { return window && window->isVisible(); };
        const bool splash = Forms::isLoaded<frmSplash>() && visible(&Forms::get<frmSplash>());
        const bool designer = Forms::isLoaded<frmDIY>() && visible(&Forms::get<frmDIY>());
        const bool start = Forms::isLoaded<frmMain>() && visible(&Forms::get<frmMain>());
        QCOMPARE(splash, shown == "splash");
        QCOMPARE(designer, shown == "designer");
        QCOMPARE(start, shown == "start");
        if (designer) {
            frmDIY &diy = Forms::get<frmDIY>();
            // UseFile holds the opened path, or an empty string when the designer started without
            // a file.
            QCOMPARE(diy.UseFile(), withFile ? m_file : QString());
            QCOMPARE(diy.windowTitle(), withFile ? QStringLiteral("Velquin V7 － 设计配置 － [a.VQC]")
                                                 : QStringLiteral("Velquin V7 － 设计配置"));
            if (withFile) {
                QCOMPARE(diy.cboCorp(0)->Text(), QStringLiteral("Intel"));
                // The file's row has quantity 2 at price 1200, so the total is 2 × 1200 = 2400.
                QCOMPARE(diy.lblPrice()->text(), QStringLiteral(" 2400元"));
                // A file that was just opened is not marked as needing a save.
                QVERIFY(!diy.IfSave());
            }
        }
    }

    void aPriceListThatStopsEarlySaysSo_data()
    {
        QTest::addColumn<QString>("showSplash");
        QTest::newRow("after the splash") << "";
        QTest::newRow("over the designer") << "0";
    }

    void aPriceListThatStopsEarlySaysSo()
    {
        QFETCH(QString, showSplash);
        const QString folder = m_dir.filePath("stopping");
        QDir().mkpath(folder);
        const auto put = [&](const char *name, const QString &text) {
            QFile file(folder + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Written through TextFile::encode so that the bytes are in the encoding the loader
            // reads.
            file.write(TextFile::encode(text));
        };
        put("corp.nte", "Intel|AMD\r\n");
        // The second row's price, 40000, is outside the range given in the expected message, so
        // reading stops at that row and rows b and c are not read.
        put("price.nte", QString::fromUtf8("Intel|a|1|CPU|\r\nIntel|b|40000|CPU|\r\nIntel|c|3|CPU|\r\n\r\n"));
        // The empty closing line here must not count as a stop, so only one message is expected.
        put("priceself.nte", "AMD|d|1|CPU|\r\n\r\n"); // the editors' closing line is no stop
        // Points the program at the test folder for this start only; the sample folder is restored
        // right after StartUp.
        m_programDir.emplace(folder);
        const ScopedFake<ScriptedMessageBox> box;
        const auto &shown = box->shown;
        SettingsStore::SaveSetting("Settings", "ShowSplash", showSplash);
        SettingsStore::SaveSetting("Settings", "ShowDIYForm", "1");
        StartUp({"velquin"});
        m_programDir.emplace(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        // Lets queued events run, so a message wrongly shown while the splash is up would already
        // be recorded.
        QTest::qWait(20);
        if (showSplash.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).text)); // not while the splash is up
            // Escape closes the splash, and only then may the message appear.
            QTest::keyClick(&Forms::get<frmSplash>(), Qt::Key_Escape);
            QTRY_VERIFY(!Forms::isLoaded<frmSplash>());
        }
        // The message comes later through the event loop, so the check waits for it.
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QString::fromUtf8("价格表 %1/price.nte 读到第 2 行停止：价格“40000”不是 -32768 到 "
                                                  "32767 之间的整数。从这一行起共有 2 行没有读入，这些型号不会出现在列表中。")
                                    .arg(folder));
        QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(Forms::get<frmDIY>().isVisible());
    }

    // A settings file that is a named pipe would block the start before any window: it is named
    // once, the program starts on the defaults (the splash first), keeps the values set for the
    // run, and leaves the pipe as it is.
    void aSettingsFileThatIsNotReadIsNamedOnce()
    {
        const QString pipe = m_dir.filePath("pipe.ini");
        // Opening a FIFO to read blocks until a writer appears; the watchdog below turns such a
        // hang into a failure.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        m_settingsFile.emplace(pipe);
        const ScopedFake<ScriptedMessageBox> box;
        QString kept;
        {
            // Covers StartUp and the settings calls; if they have not returned within 30 s, the
            // process ends with a failure.
            const HangWatchdog watchdog(std::chrono::seconds(30), "start-up with a named pipe for its settings file");
            StartUp({"velquin"});
            // The value is saved and read back within the same run, to show it is kept in memory
            // even though the file could not be read.
            SettingsStore::SaveSetting("Settings", "ShowSplash", " 0");
            kept = SettingsStore::GetSetting("Settings", "ShowSplash");
        }
        // Puts the normal settings file back before the checks, outside the watchdog's scope.
        m_settingsFile.emplace(m_dir.filePath("settings.ini"));

        QVERIFY(Forms::isLoaded<frmSplash>() && Forms::get<frmSplash>().isVisible());
        QCOMPARE(kept, QStringLiteral(" 0"));
        QCOMPARE(box->shown.size(), 1);
        QCOMPARE(box->shown[0].text,
                 QStringLiteral("设置文件 %1 无法读取（它不是可以读取的普通文件，或大于 64 MB），本次运行使用默认设置。\n"
                                "本次运行中更改的设置在程序退出后不会保留。")
                     .arg(pipe));
        QCOMPARE(box->shown[0].icon, MessageIcon::Exclamation);
        // The pipe is still there and still not a regular file, so nothing was written over it.
        QVERIFY(QFileInfo::exists(pipe) && !QFileInfo(pipe).isFile());
    }

    // Without corp.nte's rows no line of a price list finds its category: the start says that
    // corp.nte could not be read, not that it has no CPU row.
    void anUnreadableCorpNteIsToldAsSuch()
    {
        const QString folder = m_dir.filePath("large corp");
        QDir().mkpath(folder);
        // One byte over DataFileSizeLimit, so corp.nte is refused as too large.
        QVERIFY(writeOversizedFile(folder + "/corp.nte", "Intel|AMD\r\n", DataFileSizeLimit + 1));
        QFile price(folder + "/price.nte");
        QVERIFY(price.open(QIODevice::WriteOnly | QIODevice::Truncate));
        price.write("Intel|a|1|CPU|\r\nAMD|b|2|CPU|\r\n");
        price.close();
        m_programDir.emplace(folder);
        const ScopedFake<ScriptedMessageBox> box;
        const auto &shown = box->shown;
        SettingsStore::SaveSetting("Settings", "ShowSplash", "0");
        SettingsStore::SaveSetting("Settings", "ShowDIYForm", "1");
        StartUp({"velquin"});
        m_programDir.emplace(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QString::fromUtf8("品牌表 %1/corp.nte 无法读取（它不是可以读取的普通文件，或大于 64 MB），"
                                                  "各类配件都没有品牌，价格表中的型号都没有读入，不会出现在列表中。")
                                    .arg(folder));
        QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
        // Without manufacturer rows no price line finds a category, so no model loads.
        QCOMPARE(models(), 0);
    }

    void registersTheDocumentTypeAndLoadsTheCatalogue()
    {
        SettingsStore::SaveSetting("Settings", "ShowSplash", "0");
        StartUp({"velquin"});
        clsRegistry &registry = objRegistry();
        QCOMPARE(registry.GetRegistryValue(Registry::ClassesRoot, ".VQC", "").toString(), QStringLiteral("Velquin.Document"));
        QCOMPARE(registry.GetRegistryValue(Registry::ClassesRoot, "Velquin.Document", "").toString(),
                 QStringLiteral("Velquin配置文件"));
        // The open command quotes the application path and passes the document as %1.
        QCOMPARE(registry.GetRegistryValue(Registry::ClassesRoot, "Velquin.Document\\shell\\open\\command", "").toString(),
                 "\"" + QCoreApplication::applicationFilePath() + "\" %1");
        QVERIFY(CorpNames()[0] && !CorpNames()[0]->isEmpty());
        // The sample folder's catalogue is loaded once StartUp returns.
        QVERIFY(PriceCatalog()[0].Corp[0].Count() > 0);
    }
};

QTEST_MAIN(tst_mdlVelquin)
#include "tst_mdlVelquin.moc"
