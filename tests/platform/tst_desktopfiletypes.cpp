/*
 * Tests that registry writes under ClassesRoot for a document type keep three desktop files in
 * step: a shared-mime-info package, a desktop entry, and a default in the shared mimeapps.list.
 * The desktop tools they need are only recorded. No test calls a sync before reading the files, so
 * the registry writes alone bring them up to date. init gives every test a fresh hive file and
 * deletes the three files. Other cases check how registry and list faults are kept byte for byte,
 * and that files which are not regular are never read.
 */
#include "platform/datafilesize.h"
#include "platform/desktopfiletypes.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "support/faultyfolder.h"
#include "support/filereplacements.h"
#include "support/hangwatchdog.h"
#include "support/oversizedfile.h"
#include "support/scopedfake.h"
#include "support/scriptedmessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

#include <sys/stat.h>

using namespace Registry;

class tst_desktopfiletypes : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held in an optional so that each emplace drops the previous hive path and points the
    // registry at a new file.
    std::optional<Registry::ScopedHivePath> m_hive;
    // Records tool runs instead of starting them; set up once in initTestCase.
    std::optional<DesktopFileTypes::ScopedToolRunner> m_toolRunner;
    // Numbers the hive files, so each test and the fault test's second half get a file never used
    // before.
    int m_round = 0;
    QStringList m_tools;

    // Creates the key if needed and writes its default (unnamed) value as text, with the
    // terminating NUL the registry text type carries.
    static void setDefault(const QString &key, const QString &text)
    {
        Key handle;
        QCOMPARE(createKey(ClassesRoot, key, AccessWrite, &handle), Success);
        QCOMPARE(setValue(handle, {}, TypeText, TextFile::encode(text) + '\0'), Success);
        closeKey(handle);
    }

    // The key must already exist; only its default value is deleted.
    static void removeDefault(const QString &key)
    {
        Key handle;
        QCOMPARE(openKey(ClassesRoot, key, AccessWrite, &handle), Success);
        QCOMPARE(deleteValue(handle, {}), Success);
        closeKey(handle);
    }

    // The extension points at the document class, the class's default is its description, and the
    // open command quotes the program and passes %1. The command comes last, and
    // incompleteRegistrationWritesNothing shows that nothing is written before it.
    static void registerDocumentType(const QString &program)
    {
        setDefault(".VQC", "Velquin.Document");
        setDefault("Velquin.Document", QStringLiteral("Velquin配置文件"));
        setDefault("Velquin.Document\\shell\\open\\command", "\"" + program + "\" %1");
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so the contains checks fail instead of
        // erroring.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QString dataFile(const QString &relative)
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + relative;
    }
    static QString package() { return dataFile("mime/packages/velquin-document.xml"); }
    static QString entry() { return dataFile("applications/velquin-document.desktop"); }
    static QString mimeApps()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
    }

    // The desktop's shared list as another program left it.
    static bool writeMimeApps(const QByteArray &bytes)
    {
        // The configuration folder may not exist yet in a fresh environment.
        QDir().mkpath(QFileInfo(mimeApps()).absolutePath());
        QFile file(mimeApps());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Each run is kept as one string of the program and its arguments joined by blanks.
        m_toolRunner.emplace([this](const QString &program, const QStringList &arguments) {
            m_tools.append(program + ' ' + arguments.join(' '));
        });
    }

    void init()
    {
        m_hive.emplace(m_dir.filePath(QStringLiteral("hive%1.json").arg(++m_round)));
        // Each test starts with none of the three files, so earlier registrations cannot satisfy
        // its checks.
        QFile::remove(package());
        QFile::remove(entry());
        QFile::remove(mimeApps());
        m_tools.clear();
    }

    void execLineQuotesByTheDesktopEntryRules_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("exec");
        // The Windows %1 becomes %f, and quotes that nothing needs are dropped.
        QTest::newRow("plain") << "\"/usr/bin/velquin\" %1" << "/usr/bin/velquin %f";
        QTest::newRow("unquoted program") << "/usr/bin/velquin %1" << "/usr/bin/velquin %f";
        // A blank makes the program quoted.
        QTest::newRow("blank") << "\"/home/a b/velquin\" %1" << "\"/home/a b/velquin\" %f";
        // Inside quotes, a quote and a dollar get a backslash, and that backslash is doubled again
        // by the entry's own string escaping, giving \\" and \\$.
        QTest::newRow("quote, blank and dollar") << "\"/home/x\"y $z/velquin\" %1"
                                                 << "\"/home/x\\\\\"y \\\\$z/velquin\" %f";
        QTest::newRow("dollar") << "\"/opt/$HOME/velquin\" %1" << "\"/opt/\\\\$HOME/velquin\" %f";
        // A backslash alone forces quoting and becomes four backslashes.
        QTest::newRow("backslash") << "\"/opt/a\\b/velquin\" %1" << "\"/opt/a\\\\\\\\b/velquin\" %f";
        // A percent is doubled and does not force quoting.
        QTest::newRow("percent") << "\"/opt/100%/velquin\" %1" << "/opt/100%%/velquin %f";
        // Backticks are escaped like dollars; the semicolon is left as it is.
        QTest::newRow("backtick and semicolon") << "\"/opt/`x`;rm/velquin\" %1" << "\"/opt/\\\\`x\\\\`;rm/velquin\" %f";
    }
    void execLineQuotesByTheDesktopEntryRules()
    {
        QFETCH(QString, command);
        QFETCH(QString, exec);
        QCOMPARE(DesktopFileTypes::execValue(command), exec);
    }

    void registeredPathWithBlankQuoteAndDollar()
    {
        registerDocumentType(QStringLiteral("/tmp/my \"apps\" $1/velquin"));
        // The same escaping reaches the Exec line that a real registration writes.
        QVERIFY(read(entry()).contains("\nExec=\"/tmp/my \\\\\"apps\\\\\" \\\\$1/velquin\" %f\n"));
    }

    void completeRegistrationWritesBothFilesAndRunsTheTools()
    {
        // A full registration: the package takes the MIME type, the description as comment, and
        // the extension in lower case. The entry and the list name it, and each tool runs once on
        // its folder.
        registerDocumentType("/opt/velquin/velquin");
        const QString xml = read(package());
        QVERIFY(xml.contains("<mime-type type=\"application/x-velquin-document\">"));
        QVERIFY(xml.contains(QStringLiteral("<comment>Velquin配置文件</comment>")));
        QVERIFY(xml.contains("<glob pattern=\"*.vqc\"/>"));
        // Only extensions that point at the class appear as globs.
        QVERIFY(!xml.contains("*.diy") && !xml.contains("*.di4"));
        const QString desktop = read(entry());
        QVERIFY(desktop.startsWith("[Desktop Entry]\n"));
        QVERIFY(desktop.contains("\nExec=/opt/velquin/velquin %f\n"));
        QVERIFY(desktop.contains("\nMimeType=application/x-velquin-document;\n"));
        QVERIFY(read(mimeApps()).contains("[Default Applications]\napplication/x-velquin-document=velquin-document.desktop\n"));
        QCOMPARE(m_tools, QStringList({"update-mime-database " + dataFile("mime"),
                                       "update-desktop-database " + dataFile("applications")}));
    }

    void incompleteRegistrationWritesNothing()
    {
        // The open command is never written, so no file appears and no tool runs.
        setDefault(".VQC", "Velquin.Document");
        setDefault("Velquin.Document", QStringLiteral("Velquin配置文件"));
        QVERIFY(!QFile::exists(package()));
        QVERIFY(!QFile::exists(entry()));
        QVERIFY(m_tools.isEmpty());
    }

    void registeringTwiceChangesNothing()
    {
        registerDocumentType("/opt/velquin/velquin");
        const QDateTime written = QFileInfo(package()).lastModified();
        m_tools.clear();
        registerDocumentType("/opt/velquin/velquin");
        // With everything already in place, sync reports no change, runs no tool and does not
        // rewrite the package.
        QVERIFY(!DesktopFileTypes::sync());
        QVERIFY(m_tools.isEmpty());
        QCOMPARE(QFileInfo(package()).lastModified(), written);
    }

    // Registering at every start also mends the desktop's files when they went missing meanwhile.
    void registeringAgainRestoresMissingFiles()
    {
        registerDocumentType("/opt/velquin/velquin");
        // Only the entry is deleted, so only it is written again and only update-desktop-database
        // runs.
        QVERIFY(QFile::remove(entry()));
        m_tools.clear();
        registerDocumentType("/opt/velquin/velquin");
        QVERIFY(read(entry()).contains("Exec=/opt/velquin/velquin %f"));
        QCOMPARE(m_tools, QStringList{"update-desktop-database " + QFileInfo(entry()).absolutePath()});
    }

    void associationFollowsTheExtensions()
    {
        registerDocumentType("/opt/velquin/velquin");
        m_tools.clear();
        // Each added extension rewrites the package once, giving two update-mime-database runs.
        setDefault(".DIY", "Velquin.Document");
        setDefault(".DI4", "Velquin.Document");
        QVERIFY(read(package()).contains("<glob pattern=\"*.diy\"/>"));
        QVERIFY(read(package()).contains("<glob pattern=\"*.di4\"/>"));
        QCOMPARE(m_tools.size(), 2); // the package changed twice; the entry did not
        // Removing the extra extensions takes their globs out but keeps the class's own.
        removeDefault(".DIY");
        removeDefault(".DI4");
        QVERIFY(!read(package()).contains("*.diy"));
        QVERIFY(read(package()).contains("*.vqc"));
    }

    void dissociationLeavesForeignDefaultsIntact()
    {
        // The list already names another program as default for this type; registering keeps that
        // choice, and dissociating deletes our files without touching the list.
        const QByteArray foreign = "[Added Associations]\ntext/plain=gedit.desktop;\n"
                                   "[Default Applications]\ntext/plain=gedit.desktop\n"
                                   "application/x-velquin-document=other.desktop\n";
        QVERIFY(writeMimeApps(foreign));

        registerDocumentType("/opt/velquin/velquin");
        QCOMPARE(read(mimeApps()).toUtf8(), foreign); // the user's choice stays
        removeDefault(".VQC");
        QVERIFY(!QFile::exists(package()));
        QVERIFY(!QFile::exists(entry()));
        QCOMPARE(read(mimeApps()).toUtf8(), foreign);
    }

    void dissociationRemovesOnlyOurDefault()
    {
        // Our default is added after the lines already there, and dissociating removes exactly
        // that line.
        QVERIFY(writeMimeApps("[Default Applications]\ntext/plain=gedit.desktop\n"));
        registerDocumentType("/opt/velquin/velquin");
        QCOMPARE(read(mimeApps()), QString("[Default Applications]\ntext/plain=gedit.desktop\n"
                                           "application/x-velquin-document=velquin-document.desktop\n"));
        removeDefault(".VQC");
        QCOMPARE(read(mimeApps()), QString("[Default Applications]\ntext/plain=gedit.desktop\n"));
    }

    void otherLinesOfTheListKeepTheirBytes()
    {
        // CR LF endings and a byte that is not UTF-8 must survive; our line is appended with LF.
        const QByteArray foreign = "[Default Applications]\r\ntext/plain=gedit.desktop\r\nx/y=caf\xe9.desktop\n";
        QVERIFY(writeMimeApps(foreign));
        registerDocumentType("/opt/velquin/velquin");
        QFile file(mimeApps());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), foreign + "application/x-velquin-document=velquin-document.desktop\n");
    }

    // The registry file and the desktop's shared list where they cannot be written: both kept byte
    // for byte, and the registry call fails instead of reporting success. (A vanished folder of
    // the program's own is made again.)
    void aFaultKeepsTheRegistryAndTheSharedList_data() { addFaultRows(); }
    // Rows come from addFaultRows. After a normal registration the hive bytes are copied into a
    // faulty folder and the hive is pointed there. A key is then created there, and the fault is
    // released before checking. Only a vanished folder lets the call succeed, since the folder is
    // made again; every other fault must fail and leave the bytes as they were.
    void aFaultKeepsTheRegistryAndTheSharedList()
    {
        QFETCH(Fault, fault);
        registerDocumentType("/opt/velquin/velquin");
        QFile hive(hivePath());
        QVERIFY(hive.open(QIODevice::ReadOnly));
        const QByteArray oldHive = hive.readAll();
        hive.close();
        const QByteArray oldList = "[Default Applications]\ntext/plain=gedit.desktop\n";

        FaultyFolder registryFolder(fault, QStringLiteral("registry.json"), oldHive);
        // Some faults cannot be set up without root, and the case is skipped then.
        if (!registryFolder.available())
            QSKIP("this fault needs root (a mount or another user)");
        m_hive.emplace(registryFolder.filePath());
        Key handle;
        const long created = createKey(ClassesRoot, QStringLiteral(".DIY"), AccessWrite, &handle);
        registryFolder.release();
        if (fault == Fault::VanishedFolder) {
            QCOMPARE(created, Success);
            closeKey(handle);
        } else {
            QVERIFY(created != Success);
            QCOMPARE(registryFolder.bytes(), std::optional<QByteArray>(oldHive));
        }

        // A fresh, working hive for the second half, which puts the shared list under the same
        // fault.
        m_hive.emplace(m_dir.filePath(QStringLiteral("hive%1.json").arg(++m_round)));
        registerDocumentType("/opt/velquin/velquin");
        // The registry stays readable to the other user of the no-permission row.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::ExeOther);
        FaultyFolder configFolder(fault, QStringLiteral("mimeapps.list"), oldList);
        if (!configFolder.available())
            QSKIP("this fault needs root (a mount or another user)");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        // Points the configuration home at the faulty folder, so mimeapps.list resolves inside it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.folder()));
        // Deleting the package gives sync a change to make.
        QFile::remove(package());
        DesktopFileTypes::sync();
        // Restored before releasing the fault, so later tests use the normal configuration home.
        qputenv("XDG_CONFIG_HOME", configHome);
        configFolder.release();
        if (fault != Fault::VanishedFolder)
            QCOMPARE(configFolder.bytes(), std::optional<QByteArray>(oldList));
    }

    // A registry file that is no regular file is not read: every call fails at once (instead of
    // blocking start-up on a pipe or filling memory from a device), and the file stays.
    void aRegistryFileThatNeverEndsIsNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void aRegistryFileThatNeverEndsIsNotRead()
    {
        QFETCH(QString, kind);
        // Both a named pipe and a link to /dev/zero never end; each is refused with AccessDenied,
        // and the path is still not a regular file afterwards.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(hivePath()).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), hivePath()));
        Key handle;
        QCOMPARE(createKey(ClassesRoot, ".VQC", AccessWrite, &handle), AccessDenied);
        QCOMPARE(openKey(ClassesRoot, ".VQC", AccessRead, &handle), AccessDenied);
        QVERIFY(!QFileInfo(hivePath()).isFile());
        QFile::remove(hivePath());
    }

    // A shared list that is there but is not read (a named pipe, a file past the size bound) is
    // never written over: our own files are written all the same, and the list is named once.
    void aSharedListThatIsNotReadIsNamedOnceAndKept_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("past the size bound") << false;
    }
    void aSharedListThatIsNotReadIsNamedOnceAndKept()
    {
        QFETCH(bool, pipe);
        QTemporaryDir configFolder; // a list of its own: each is named once a run
        const QString list = configFolder.filePath("mimeapps.list");
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
        else
            QVERIFY(writeOversizedFile(list, "[Default Applications]\n", DataFileSizeLimit + 1));
        struct stat before {};
        // The inode, mode and size taken here must be the same at the end, showing the list was
        // neither replaced nor changed.
        QCOMPARE(::lstat(QFile::encodeName(list).constData(), &before), 0);
        FileReplacements writes(list);
        // The replacement count below only means something if the watch is active.
        QVERIFY(writes.watching());
        // Captures message boxes instead of showing them, so their text and icon can be checked.
        const ScopedFake<ScriptedMessageBox> box;
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
        bool packageWritten = false;
        {
            // A read that blocked on the pipe would hang here; the watchdog bounds both
            // registration and removal.
            const HangWatchdog watchdog(std::chrono::seconds(10), "a shared list that is not read");
            registerDocumentType("/opt/velquin/velquin");
            // Checked before removeDefault deletes the two files again.
            packageWritten = QFile::exists(package()) && QFile::exists(entry());
            removeDefault(".VQC");
        }
        qputenv("XDG_CONFIG_HOME", configHome);

        QVERIFY(packageWritten);
        QVERIFY(!QFile::exists(package()));
        // Registering and removing each meet the unreadable list, but only one message is shown.
        QCOMPARE(box->shown.size(), 1);
        QCOMPARE(box->shown[0].text, QStringLiteral("桌面的文件类型设置 %1 无法读取（它不是可以读取的普通文件，或大于 64 MB），"
                                                    "其中 Velquin 配置文件的默认打开程序没有更改。")
                                         .arg(list));
        QCOMPARE(box->shown[0].icon, MessageIcon::Exclamation);
        // No write may have replaced the list during either step.
        QCOMPARE(writes.count(), 0);
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(list).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
    }

    void anEmptyRegistryFileIsAnEmptyRegistry()
    {
        // A zero-length hive file counts as an empty registry, so registration proceeds as on a
        // new one.
        QFile hive(hivePath());
        QVERIFY(hive.open(QIODevice::WriteOnly));
        hive.close();
        registerDocumentType("/opt/velquin/velquin");
        QVERIFY(QFile::exists(package()));
        QVERIFY(read(mimeApps()).contains("velquin-document.desktop"));
    }
};

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_desktopfiletypes)
#include "tst_desktopfiletypes.moc"
