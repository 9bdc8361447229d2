/*
 * Feeds the configuration readers, chosen by file ending, inputs that would block or grow without
 * end. These are a named pipe with no writer, a link to /dev/zero, and a file of repeated lines
 * past twice ConfigFileSizeLimit, and each must give an empty optional. A last case checks the
 * limit is not too tight: a file a little under it still reads, and its long final line becomes
 * the about text in full.
 */
#include "designer/configfilekind.h"
#include "designer/di4configfile.h"
#include "designer/rigmateconfigfile.h"
#include "designer/vqcconfigfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The configuration readers on files that never end or are far too large: each gives up at once
// instead of waiting or filling the memory.
class tst_configfilelimits : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Dispatches as the program does: DI4 and Rigmate kinds go to their own readers, and any other
    // kind to the VQC reader.
    static std::optional<Configuration> read(const QString &path)
    {
        switch (ConfigFileKindOf(path)) {
        case ConfigFileKind::DI4: return DI4ConfigFile::Read(path);
        case ConfigFileKind::Rigmate: return RigmateConfigFile::Read(path);
        default: return VQCConfigFile::Read(path);
        }
    }

private Q_SLOTS:
    void readersGiveUp_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ending");
        // Both non-regular sources run under each ending, so every reader meets them; the DIY
        // ending routes to RigmateConfigFile.
        for (const char *ending : {"VQC", "DI4", "DIY"}) {
            QTest::addRow("named pipe, %s", ending) << "pipe" << ending;
            QTest::addRow("link to /dev/zero, %s", ending) << "zero" << ending;
        }
        QTest::newRow("2 MiB of lines, VQC") << "large" << "VQC";
        QTest::newRow("2 MiB of lines, DI4") << "large" << "DI4";
    }
    void readersGiveUp()
    {
        QFETCH(QString, source);
        QFETCH(QString, ending);
        const QString path = m_dir.filePath(source + QLatin1Char('.') + ending);
        if (source == QLatin1String("pipe")) {
            // Opening a FIFO that has no writer for reading can block, so the reader has to refuse
            // it instead of waiting.
            QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
        } else if (source == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line("Intel|Core|1|1|1\r\n");
            // Writing goes on until the count passes twice the limit, so the file is well over it
            // and not merely one line past.
            for (qint64 written = 0; written <= 2 * ConfigFileSizeLimit; written += line.size())
                file.write(line);
        }
        QVERIFY(!read(path));
    }

    void aFileJustUnderTheLimitIsRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("notes.VQC"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 24 empty CRLF lines make 48 bytes, and the long line follows, for ConfigFileSizeLimit -
        // 52 bytes in all, just under the limit.
        file.write(QByteArray(24, '\n').replace('\n', "\r\n"));
        file.write(QByteArray(ConfigFileSizeLimit - 100, 'x'));
        file.close();
        const std::optional<Configuration> configuration = read(path);
        QVERIFY(configuration);
        QCOMPARE(configuration->about.size(), ConfigFileSizeLimit - 100);
    }
};

QTEST_GUILESS_MAIN(tst_configfilelimits)
#include "tst_configfilelimits.moc"
