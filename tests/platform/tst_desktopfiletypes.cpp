#include "platform/desktopfiletypes.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Registry;

class tst_desktopfiletypes : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_round = 0;
    QStringList m_tools;

    static void setDefault(const QString &key, const QString &text)
    {
        Key handle;
        QCOMPARE(createKey(ClassesRoot, key, AccessWrite, &handle), Success);
        QCOMPARE(setValue(handle, {}, TypeText, TextFile::encode(text) + '\0'), Success);
        closeKey(handle);
    }

    static void removeDefault(const QString &key)
    {
        Key handle;
        QCOMPARE(openKey(ClassesRoot, key, AccessWrite, &handle), Success);
        QCOMPARE(deleteValue(handle, {}), Success);
        closeKey(handle);
    }

    static void registerDocumentType(const QString &program)
    {
        setDefault(".VQC", "Velquin.Document");
        setDefault("Velquin.Document", QStringLiteral("Velquin配置文件"));
        setDefault("Velquin.Document\\shell\\open\\command", "\"" + program + "\" %1");
    }

    static QString read(const QString &path)
    {
        QFile file(path);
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

private Q_SLOTS:
    void initTestCase()
    {
        DesktopFileTypes::setToolRunner([this](const QString &program, const QStringList &arguments) {
            m_tools.append(program + ' ' + arguments.join(' '));
        });
    }

    void init()
    {
        setHivePath(m_dir.filePath(QStringLiteral("hive%1.json").arg(++m_round)));
        QFile::remove(package());
        QFile::remove(entry());
        QFile::remove(mimeApps());
        m_tools.clear();
    }

    void execLineQuotesByTheDesktopEntryRules_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "\"/usr/bin/velquin\" %1" << "/usr/bin/velquin %f";
        QTest::newRow("unquoted program") << "/usr/bin/velquin %1" << "/usr/bin/velquin %f";
        QTest::newRow("blank") << "\"/home/a b/velquin\" %1" << "\"/home/a b/velquin\" %f";
        QTest::newRow("quote, blank and dollar") << "\"/home/x\"y $z/velquin\" %1"
                                                 << "\"/home/x\\\\\"y \\\\$z/velquin\" %f";
        QTest::newRow("dollar") << "\"/opt/$HOME/velquin\" %1" << "\"/opt/\\\\$HOME/velquin\" %f";
        QTest::newRow("backslash") << "\"/opt/a\\b/velquin\" %1" << "\"/opt/a\\\\\\\\b/velquin\" %f";
        QTest::newRow("percent") << "\"/opt/100%/velquin\" %1" << "/opt/100%%/velquin %f";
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
        QVERIFY(read(entry()).contains("\nExec=\"/tmp/my \\\\\"apps\\\\\" \\\\$1/velquin\" %f\n"));
    }

    void completeRegistrationWritesBothFilesAndRunsTheTools()
    {
        registerDocumentType("/opt/velquin/velquin");
        const QString xml = read(package());
        QVERIFY(xml.contains("<mime-type type=\"application/x-velquin-document\">"));
        QVERIFY(xml.contains(QStringLiteral("<comment>Velquin配置文件</comment>")));
        QVERIFY(xml.contains("<glob pattern=\"*.vqc\"/>"));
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
        QVERIFY(!DesktopFileTypes::sync());
        QVERIFY(m_tools.isEmpty());
        QCOMPARE(QFileInfo(package()).lastModified(), written);
    }

    // Registering at every start also mends the desktop's files when they went missing meanwhile.
    void registeringAgainRestoresMissingFiles()
    {
        registerDocumentType("/opt/velquin/velquin");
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
        setDefault(".DIY", "Velquin.Document");
        setDefault(".DI4", "Velquin.Document");
        QVERIFY(read(package()).contains("<glob pattern=\"*.diy\"/>"));
        QVERIFY(read(package()).contains("<glob pattern=\"*.di4\"/>"));
        QCOMPARE(m_tools.size(), 2); // the package changed twice; the entry did not
        removeDefault(".DIY");
        removeDefault(".DI4");
        QVERIFY(!read(package()).contains("*.diy"));
        QVERIFY(read(package()).contains("*.vqc"));
    }

    void dissociationLeavesForeignDefaultsIntact()
    {
        const QByteArray foreign = "[Added Associations]\ntext/plain=gedit.desktop;\n"
                                   "[Default Applications]\ntext/plain=gedit.desktop\n"
                                   "application/x-velquin-document=other.desktop\n";
        QDir().mkpath(QFileInfo(mimeApps()).absolutePath());
        QFile file(mimeApps());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(foreign);
        file.close();

        registerDocumentType("/opt/velquin/velquin");
        QCOMPARE(read(mimeApps()).toUtf8(), foreign); // the user's choice stays
        removeDefault(".VQC");
        QVERIFY(!QFile::exists(package()));
        QVERIFY(!QFile::exists(entry()));
        QCOMPARE(read(mimeApps()).toUtf8(), foreign);
    }

    void dissociationRemovesOnlyOurDefault()
    {
        QDir().mkpath(QFileInfo(mimeApps()).absolutePath());
        QFile file(mimeApps());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Default Applications]\ntext/plain=gedit.desktop\n");
        file.close();
        registerDocumentType("/opt/velquin/velquin");
        QCOMPARE(read(mimeApps()), QString("[Default Applications]\ntext/plain=gedit.desktop\n"
                                           "application/x-velquin-document=velquin-document.desktop\n"));
        removeDefault(".VQC");
        QCOMPARE(read(mimeApps()), QString("[Default Applications]\ntext/plain=gedit.desktop\n"));
    }
};

QTEST_GUILESS_MAIN(tst_desktopfiletypes)
#include "tst_desktopfiletypes.moc"
