/*
 * Checks TextFile. It splits text into lines at CR LF or a lone CR, converts between QString and
 * GBK bytes, reads a file up to a byte bound as text or lines, and writes text whole with a CR LF
 * added after it. Conversions must keep no state between calls and must work from several threads.
 * Reads decode the whole file before splitting it. A failed write leaves the old file and folder
 * as they were and reports a WriteFailure.
 */
#include "platform/textfile.h"
#include "support/oversizedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

class tst_textfile : public QObject {
    Q_OBJECT

    // Far above every file these tests read.
    static constexpr qint64 Bound = 1 << 20;

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // A marker unlike any expected content makes an unreadable file fail the comparison,
        // instead of matching an empty expectation.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private Q_SLOTS:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone cr ends a line") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("lone lf stays inside") << "a\nb\r\nc" << QStringList{"a\nb", "c"};
        QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
        // A final CR LF ends the last line without starting a new one: x\r\n\r\n gives x and one
        // empty line, and empty text gives no lines at all.
        QTest::newRow("trailing empty line") << "x\r\n\r\n" << QStringList{"x", ""};
        // The lone CR ends a, the CR LF then ends an empty line, and b follows.
        QTest::newRow("cr cr lf") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("only a line end") << "\r\n" << QStringList{""};
        QTest::newRow("empty text") << "" << QStringList{};
    }

    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(text), lines);
    }

    void codec_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Intel|i5" << QByteArray("Intel|i5");
        QTest::newRow("chinese") << QString::fromUtf8("主板") << QByteArray("\xd6\xf7\xb0\xe5");
        QTest::newRow("full-width bar") << QString::fromUtf8("｜") << QByteArray("\xa3\xfc");
        // € becomes the single byte 0x80, so the codec must handle it alongside the two-byte
        // characters.
        QTest::newRow("euro is 0x80") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("trail byte 0x7C") << QString::fromUtf8("亅") << QByteArray("\x81\x7c");
        // These trail bytes equal ASCII '|' and '\\', so splitting or scanning byte by byte would
        // cut these characters apart.
        QTest::newRow("trail byte 0x5C") << QString::fromUtf8("乗") << QByteArray("\x81\x5c");
    }

    void codec()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextFile::encode(text), bytes);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    void encodeReplacesWhatGbkCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The surrogate pair is one character and becomes one ?, not two.
        QTest::newRow("emoji pair") << QString::fromUtf8("a😀b") << QByteArray("a?b");
        QTest::newRow("korean") << QString::fromUtf8("한") << QByteArray("?");
        // An unpaired surrogate is replaced too, and the character after it is kept.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("?x");
    }

    void encodeReplacesWhatGbkCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextFile::encode(text), bytes);
    }

    void decodeMarksBrokenBytes()
    {
        // A lead byte at the very end has no second byte.
        QCOMPARE(TextFile::decode(QByteArray("a\xd6")), QString("a") + QChar::ReplacementCharacter);
    }

    // The converters are kept between calls: nothing of one call may reach the next, and threads
    // convert side by side.
    void eachConversionStartsAfresh()
    {
        // A lead byte is left over at the end of this call; it must not join the F7 in the next
        // call.
        QCOMPARE(TextFile::decode(QByteArray("a\xd6")), QString("a") + QChar::ReplacementCharacter);
        QCOMPARE(TextFile::decode(QByteArray("\xf7")), QString(QChar::ReplacementCharacter)); // not 主 (D6 F7)
        QCOMPARE(TextFile::decode(QByteArray("\xd6\xf7")), QString::fromUtf8("主"));
        TextFile::encode(QString(QChar(0xD83D))); // a high surrogate, held back for its partner
        // If the held-back surrogate carried over into this call, encoding x would give more than
        // the single byte x.
        QCOMPARE(TextFile::encode(QStringLiteral("x")), QByteArray("x"));
    }

    void convertsOnSeveralThreads()
    {
        const QString text = QString::fromUtf8("主板|英特尔|€");
        const QByteArray bytes = TextFile::encode(text);
        std::atomic<int> wrong = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 2000; ++i) {
                    // Each of the four threads converts both ways 2000 times, and any mismatch is
                    // counted.
                    if (TextFile::decode(bytes) != text || TextFile::encode(text) != bytes)
                        ++wrong;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
    }

    void readLinesDecodesBeforeSplitting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("corp.nte");
        // 0x81 0x7C is one character whose second byte looks like "|"; 0x0D 0x0A never occurs
        // inside a character.
        writeBytes(path, "\x81\x7c|Intel\r\n\xd6\xf7\xb0\xe5\r\nlast");
        const auto lines = TextFile::readLines(path, Bound);
        QVERIFY(lines);
        QCOMPARE(*lines, (QStringList{QString::fromUtf8("亅|Intel"), QString::fromUtf8("主板"), "last"}));
        // The 0x7C inside the first character must not act as a separator, so the line splits into
        // exactly two fields.
        QCOMPARE(lines->first().split('|').size(), 2);
    }

    void readLargeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // 65535 filler bytes put the lead byte at the last position of the first 65536-byte piece
        // and its trail byte at the start of the next piece.
        const QByteArray filler(65535, 'a');
        // Files are read in pieces of 64 KiB: this character's two bytes lie in two pieces.
        QTest::newRow("character across pieces")
            << filler + "\xd6\xf7\r\n" << QString(filler) + QString::fromUtf8("主\r\n");
        // Here the lead byte is the last byte of the file, so it is replaced, as decode does with
        // the same bytes.
        QTest::newRow("lead byte at the very end")
            << filler + "\xd6" << QString(filler) + QChar::ReplacementCharacter;
    }

    void readLargeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        writeBytes(dir.filePath("big.nte"), bytes);
        QCOMPARE(TextFile::readText(dir.filePath("big.nte"), Bound), text);
    }

    // A file is read only up to the bound its reader names: a larger one is not read at all.
    void readStopsAtItsBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << qint64(10) << true;
        QTest::newRow("one byte past it") << qint64(11) << false;
        // 4 << 30 bytes, about 4 GiB, written sparse: the size alone must refuse the file without
        // its content being read.
        QTest::newRow("a sparse file far past it") << (qint64(4) << 30) << false;
    }
    void readStopsAtItsBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("big.nte");
        QVERIFY(writeOversizedFile(path, "a\r\nb", size));
        // The bound of 10 is inclusive: a 10-byte file is read, an 11-byte one is not.
        const std::optional<QStringList> lines = TextFile::readLines(path, 10);
        QCOMPARE(lines.has_value(), read);
        if (read)
            QCOMPARE(lines->first(), QStringLiteral("a"));
    }

    void readMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(!TextFile::readLines(dir.filePath("absent.nte"), Bound));
        // A folder path yields no value rather than empty text.
        QVERIFY(!TextFile::readText(dir.path(), Bound)); // a folder is not a readable file
        writeBytes(dir.filePath("empty.nte"), "");
        // An empty file is read and gives an empty list, unlike an absent file, which gives no
        // value.
        QCOMPARE(TextFile::readLines(dir.filePath("empty.nte"), Bound), QStringList());
    }

    void writeWholeRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("price.nte");
        writeBytes(path, "old content that is longer than the new one");
        const QString text = QString::fromUtf8("英特尔|酷睿 i5｜盒装|1299|CPU|\r\n");
        // failure starts at something other than None, so the check proves that writeWhole set it.
        WriteFailure failure = WriteFailure::Other;
        QVERIFY(TextFile::writeWhole(path, text, &failure));
        QCOMPARE(failure, WriteFailure::None);
        // writeWhole adds a CR LF even though the text already ends in one, so the file ends with
        // two and reads back with a final empty line.
        QCOMPARE(fileBytes(path), TextFile::encode(text) + "\r\n");
        QCOMPARE(TextFile::readLines(path, Bound), (QStringList{QString::fromUtf8("英特尔|酷睿 i5｜盒装|1299|CPU|"), ""}));
        // Only the target file remains: no temporary file is left beside it, and the longer old
        // content is fully replaced.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"price.nte"});
    }

    void writeWholeFailureKeepsOldFile()
    {
        if (::geteuid() == 0)
            QSKIP("root may write into a read-only folder");
        QTemporaryDir dir;
        const QString path = dir.filePath("corp.nte");
        writeBytes(path, "Intel|AMD\r\n");
        // Without write permission on the folder, no new file can be created in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        WriteFailure failure = WriteFailure::None;
        const bool written = TextFile::writeWhole(dir.filePath("new.nte"), "new", &failure);
        // Write permission is restored before any check, so QTemporaryDir can still remove the
        // folder if a check fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(failure, WriteFailure::NoPermission);
        QCOMPARE(fileBytes(path), QByteArray("Intel|AMD\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"corp.nte"});
    }

    void writeWholeFailingMidwayKeepsOldFile()
    {
        // A file size limit makes the write itself fail, for root as well.
        QTemporaryDir dir;
        const QString path = dir.filePath("price.nte");
        writeBytes(path, "short\r\n");
        rlimit old {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // With SIGXFSZ ignored, going past the size limit makes the write return an error instead
        // of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // A limit of 4096 bytes is far below the 100,000 characters written, so the write fails
        // partway through.
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = TextFile::writeWhole(path, QString(100000, QChar(u'x')));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        QCOMPARE(fileBytes(path), QByteArray("short\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"price.nte"});
    }

    void writeWholeLeavesReadOnlyFileAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.VQC");
        writeBytes(path, "kept\r\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        WriteFailure failure = WriteFailure::None;
        // A file without owner write permission is refused with ReadOnly and left unchanged.
        QVERIFY(!TextFile::writeWhole(path, "new", &failure));
        QCOMPARE(failure, WriteFailure::ReadOnly);
        QCOMPARE(fileBytes(path), QByteArray("kept\r\n"));

        const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(path, shared));
        QVERIFY(TextFile::writeWhole(path, "new"));
        QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
        // The rewritten file keeps its owner, group and user permissions; ReadOther and WriteOther
        // are masked out of the comparison.
        QCOMPARE(QFile::permissions(path) & ~QFile::Permissions(QFile::ReadOther | QFile::WriteOther), shared);
    }

    void writeWholeIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        // Missing folders are not created, so this write fails.
        QVERIFY(!TextFile::writeWhole(dir.filePath("no/such/folder/x.nte"), "x"));
        QVERIFY(TextFile::writeWhole(dir.filePath("x.nte"), "x")); // error is optional
    }
};

QTEST_GUILESS_MAIN(tst_textfile)
#include "tst_textfile.moc"
