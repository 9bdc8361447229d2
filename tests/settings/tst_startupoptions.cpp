/*
 * Tests how StartupOptions reads and writes its start-up boxes in the "Settings" section of the
 * settings store, and how AssociateImportedFormats adds and removes the document class on the
 * imported extensions in the registry. init builds a fresh SettingsSandbox before every test
 * function and data row, so no stored value reaches the next case. Each data table pairs a stored
 * string, or its absence, with the box state that load must give.
 */
#include "app/clsRegistry.h"
#include "platform/desktopfiletypes.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "settings/documentassociation.h"
#include "settings/startupoptions.h"

#include <QTest>

#include <optional>

#include "settings/settingsfixture.h"

class tst_startupoptions : public QObject {
    Q_OBJECT

    std::optional<SettingsSandbox<>> m_sandbox;

    // Reads the raw stored text, so save checks see the exact string with its leading blank; a key
    // never written reads back as an empty string.
    static QString stored(const QString &key) { return SettingsStore::GetSetting(QStringLiteral("Settings"), key); }

private Q_SLOTS:
    void init() { m_sandbox.emplace(); }

    // What a stored value does to its box (ShowDIYForm here; the others read alike).
    void loadTable_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("state");
        QTest::newRow("absent") << false << "" << 0;
        QTest::newRow("empty") << true << "" << 0;
        QTest::newRow("blank zero") << true << " 0" << 0;
        QTest::newRow("blank one") << true << " 1" << 1;
        QTest::newRow("one without blank") << true << "1" << 1;
        QTest::newRow("two greys") << true << "2" << 2;
        // A number is rounded half to even: 1.5 gives 2.
        QTest::newRow("half rounds to even") << true << "1.5" << 2;
        QTest::newRow("not a number") << true << "yes" << 0;
        // A number outside 0 to 2 gives 0, the unticked state this box also has when absent.
        QTest::newRow("three leaves the box") << true << "3" << 0;
    }
    void loadTable()
    {
        QFETCH(bool, present);
        QFETCH(QString, value);
        QFETCH(int, state);
        if (present)
            SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), value);
        StartupOptions options;
        options.load();
        // The states compare as plain ints; the save test shows Unchecked, Checked and Grayed
        // stored as " 0", " 1" and " 2".
        QCOMPARE(options.state(StartupOptions::ShowDIYForm), state);
    }

    void theSplashBoxIsTickedUnlessAValueSaysOtherwise_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("state");
        // An absent or empty value keeps the box ticked. Text that is not a number gives 0, while
        // an out-of-range number such as 7 keeps the ticked default.
        QTest::newRow("absent") << false << "" << 1;
        QTest::newRow("empty") << true << "" << 1;
        QTest::newRow("blank zero") << true << " 0" << 0;
        QTest::newRow("not a number") << true << "x" << 0;
        QTest::newRow("a number the box refuses") << true << "7" << 1;
    }
    void theSplashBoxIsTickedUnlessAValueSaysOtherwise()
    {
        QFETCH(bool, present);
        QFETCH(QString, value);
        QFETCH(int, state);
        if (present)
            SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowSplash"), value);
        StartupOptions options;
        options.load();
        QCOMPARE(options.state(StartupOptions::ShowSplash), state);
    }

    // Only the boxes that changed are written, each state with a leading blank: what another copy
    // of the program stored meanwhile under the others stays.
    void saveWritesTheChangedStatesWithALeadingBlank()
    {
        StartupOptions options;
        options.load();
        // Nothing has changed since load, so this save must leave all four keys unwritten.
        options.save();
        for (const char *key : {"ShowSplash", "ShowDIYForm", "DIYFile", "ShowDetail"})
            QCOMPARE(stored(key), QString());
        // Stands in for another running copy that writes behind this object's back; options never
        // changed this box, so its save must keep " 1".
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QStringLiteral(" 1"));
        options.setState(StartupOptions::ShowSplash, StartupOptions::Unchecked);
        options.setState(StartupOptions::ShowDetail, StartupOptions::Checked);
        options.setState(StartupOptions::DIYFile, StartupOptions::Grayed);
        options.save();
        QCOMPARE(stored("ShowSplash"), QStringLiteral(" 0"));
        QCOMPARE(stored("ShowDetail"), QStringLiteral(" 1"));
        QCOMPARE(stored("DIYFile"), QStringLiteral(" 2"));
        QCOMPARE(stored("ShowDIYForm"), QStringLiteral(" 1"));
    }

    void associationBothWays()
    {
        // A distinct default value tells a missing value apart from an empty one.
        const QVariant none = QStringLiteral("none");
        AssociateImportedFormats(true);
        for (const char *extension : {".DIY", ".DI4"})
            QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, extension, {}, none).toString(),
                     QStringLiteral("Velquin.Document"));
        AssociateImportedFormats(false);
        // After dissociation the default value is gone, but the extension key itself must still
        // open.
        for (const char *extension : {".DIY", ".DI4"}) {
            QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, extension, {}, none).toString(),
                     QStringLiteral("none"));
            Registry::Key key = 0;
            QCOMPARE(Registry::openKey(Registry::ClassesRoot, extension, Registry::AccessRead, &key), Registry::Success);
            Registry::closeKey(key);
        }
    }

    void dissociatingLeavesAnotherProgramsDefault()
    {
        // The default value names another program's class before dissociation runs.
        objRegistry().SetRegistryValue(Registry::ClassesRoot, QStringLiteral(".DIY"), {}, QStringLiteral("Rigmate.Config"), 8);
        AssociateImportedFormats(false);
        // Dissociation clears only the values that name this program's class.
        QCOMPARE(objRegistry().GetRegistryValue(Registry::ClassesRoot, QStringLiteral(".DIY"), {}).toString(),
                 QStringLiteral("Rigmate.Config"));
    }
};

QTEST_GUILESS_MAIN(tst_startupoptions)
#include "tst_startupoptions.moc"
