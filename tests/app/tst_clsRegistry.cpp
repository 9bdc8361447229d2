/*
 * Tests how clsRegistry writes values into a registry hive and reads them back. Each test gets a
 * fresh hive file in a temporary folder. Values are written through SetRegistryValue and then
 * checked at byte level with the platform calls openKey, queryValue and closeKey, so the stored
 * type and exact bytes are verified, not just a round trip. Further tests cover reading each
 * stored type, how deletion behaves, and what happens when a hive cannot be written or a hive file
 * is damaged.
 */
#include "app/clsRegistry.h"
#include "platform/desktopfiletypes.h"
#include "platform/registry.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <optional>

using namespace Registry;

// The bytes of a literal, NULs included (without the literal's own terminator).
template <std::size_t N>
static QByteArray raw(const char (&text)[N])
{
    // N counts the literal's terminator, so N - 1 keeps every byte before it; for example
    // raw("a\0") has N = 3 and yields the two bytes 'a' and NUL.
    return QByteArray(text, N - 1);
}

// The test fields hold per-run state. The hive path is replaced before every test. The tool runner
// is set once with a lambda that does nothing. m_registry is the single object under test across
// all tests.
class tst_clsRegistry : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Emplacing a new ScopedHivePath destroys the one held before it, so only the newest path is
    // live.
    std::optional<Registry::ScopedHivePath> m_hivePath;
    // Stays empty until initTestCase and then lasts for the whole run.
    std::optional<DesktopFileTypes::ScopedToolRunner> m_toolRunner;
    // Incremented before use, so the first test's hive is hive1.json, the next is hive2.json, and
    // so on.
    int m_hive = 0;
    clsRegistry m_registry;

    // The stored type and bytes of a value, or type TypeNone when it cannot be read.
    static std::pair<quint32, QByteArray> stored(Key root, const QString &key, const QString &name)
    {
        // Filled by openKey only on success; the early return leaves it unused.
        Key handle;
        if (openKey(root, key, AccessRead, &handle) != Success)
            return {TypeNone, {}};
        quint32 type = TypeNone, size = 0;
        QByteArray data;
        // The first query passes no buffer and only learns the type and byte size. The second
        // query then fills a buffer resized to exactly that size.
        if (queryValue(handle, name, &type, nullptr, &size) == Success) {
            data.resize(size);
            queryValue(handle, name, &type, data.data(), &size);
        } else {
            // A value that cannot be queried reports TypeNone with empty data, the same as a key
            // that cannot be opened.
            type = TypeNone;
        }
        // The handle is closed only after both queries, and only on the path where openKey
        // succeeded.
        closeKey(handle);
        return {type, data};
    }

    // Always looks under ClassesRoot and treats any failure to open the key as absence.
    static bool keyExists(const QString &key)
    {
        Key handle;
        if (openKey(ClassesRoot, key, AccessRead, &handle) != Success)
            return false;
        closeKey(handle);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests; the lambda ignores its program and argument list.
        m_toolRunner.emplace([](const QString &, const QStringList &) {});
    }

    // Runs before each test function and before each data row.
    void init()
    {
        // Each test starts from an empty hive of its own.
        m_hivePath.emplace(m_dir.filePath(QStringLiteral("hive%1.json").arg(++m_hive)));
    }

    void textIsStoredInGbkWithItsTerminators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Velquin.Document" << 0 << TypeText << QByteArray("Velquin.Document\0", 17);
        // "Velquin" is 7 bytes and the four Chinese characters are 2 bytes each, so with the
        // terminator the total is 7 + 8 + 1 = 16.
        QTest::newRow("chinese: two bytes each") << "Velquin配置文件" << 0 << TypeText
                                                 << QByteArray("Velquin\xC5\xE4\xD6\xC3\xCE\xC4\xBC\xFE\0", 16);
        // Even an empty string is stored as one terminating NUL, not as zero bytes.
        QTest::newRow("empty") << "" << 0 << TypeText << QByteArray("\0", 1);
        QTest::newRow("expand flag") << "%HOME%" << 1 << TypeExpandText << QByteArray("%HOME%\0", 7);
        // Flag 2 stores 'a' followed by two NULs, 3 bytes in all: one ends the text and one more
        // follows it.
        QTest::newRow("multi flag") << "a" << 2 << TypeMultiText << QByteArray("a\0\0", 3);
        // Flags other than 1 and 2, such as 5, fall back to plain text like flag 0.
        QTest::newRow("other flag is plain text") << "a" << 5 << TypeText << QByteArray("a\0", 2);
        // U+0E01 has no GBK encoding, so it is written as '?', giving 'a', '?' and the terminator.
        QTest::newRow("outside GBK becomes ?") << "a\u0E01" << 0 << TypeText << QByteArray("a?\0", 3);
    }
    void textIsStoredInGbkWithItsTerminators()
    {
        QFETCH(QString, text);
        QFETCH(int, flag);
        QFETCH(quint32, type);
        QFETCH(QByteArray, bytes);
        // The 8 passed here is the same in every write in this file.
        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, ".VQC", "", text, 8, flag));
        const auto [storedType, data] = stored(ClassesRoot, ".VQC", "");
        QCOMPARE(storedType, type);
        QCOMPARE(data, bytes);
        // The round trip is checked only for plain text that GBK can hold. The '?' row loses its
        // character, and the other flags change how the text reads back; an expand-flag value, for
        // example, is expanded on read.
        if (flag == 0 && !text.contains(QChar(0x0E01)))
            QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, ".VQC", "").toString(), text);
    }

    void writingCreatesEveryKeyOnThePath()
    {
        QVERIFY(!keyExists("Velquin.Document"));
        // Writes four levels deep into a hive where none of the keys exist yet.
        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, "Velquin.Document\\shell\\open\\command", "",
                                            QStringLiteral("\"/opt/velquin\" %1"), 8));
        // The mixed-case path still finds the key created with different case, so key lookups here
        // ignore case.
        for (const char *key : {"Velquin.Document", "Velquin.Document\\shell", "velquin.document\\SHELL\\open",
                                "Velquin.Document\\shell\\open\\command"})
            QVERIFY2(keyExists(key), key);
        QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, "Velquin.Document\\shell\\open\\command", "").toString(),
                 QStringLiteral("\"/opt/velquin\" %1"));
    }

    void valueKinds_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("bytes");
        // The value is stored low byte first: 0x01020304 becomes 04 03 02 01.
        QTest::newRow("32-bit") << QVariant(qint32(0x01020304)) << TypeDword << QByteArray("\x04\x03\x02\x01", 4);
        // A 16-bit -2 is widened with its sign to a 32-bit value, so all four bytes carry the
        // sign.
        QTest::newRow("16-bit") << QVariant::fromValue(qint16(-2)) << TypeDword << QByteArray("\xFE\xFF\xFF\xFF", 4);
        // 200 is 0xC8, widened to four bytes with zeros above it.
        QTest::newRow("byte") << QVariant::fromValue(uchar(200)) << TypeDword << QByteArray("\xC8\0\0\0", 4);
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x00\x02", 3)) << TypeBinary << QByteArray("\x01\x00\x02", 3);
        // This row and the three below it are kinds SetRegistryValue does not store. No value
        // results, so stored() reports TypeNone.
        QTest::newRow("double") << QVariant(1.5) << TypeNone << QByteArray();
        QTest::newRow("boolean") << QVariant(true) << TypeNone << QByteArray();
        QTest::newRow("date") << QVariant(QDate(2006, 1, 2)) << TypeNone << QByteArray();
        QTest::newRow("empty") << QVariant() << TypeNone << QByteArray();
    }
    void valueKinds()
    {
        QFETCH(QVariant, value);
        QFETCH(quint32, type);
        QFETCH(QByteArray, bytes);
        // Kinds that write nothing still create the key and report success.
        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, "Kinds\\Sub", "v", value, 8));
        QVERIFY(keyExists("Kinds\\Sub"));
        const auto [storedType, data] = stored(ClassesRoot, "Kinds\\Sub", "v");
        QCOMPARE(storedType, type);
        QCOMPARE(data, bytes);
    }

    void emptyByteArrayIsAnError()
    {
        // An empty QByteArray throws, while an empty QVariant in valueKinds succeeds and writes
        // nothing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 m_registry.SetRegistryValue(ClassesRoot, "Bin", "", QByteArray(), 8));
    }

    void readingConvertsByType_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("expected");
        // Set while the data rows are built, so the variable exists when readingConvertsByType
        // reads the rows.
        qputenv("VELQUIN_TEST_PLACE", "/srv/v");
        // Five bytes: two two-byte GBK characters and the terminator, which is dropped on read.
        QTest::newRow("text") << TypeText << QByteArray("\xD6\xF7\xB0\xE5\0", 5) << QVariant(QStringLiteral("主板"));
        // The known name is replaced. The unknown %VELQUIN_NO_SUCH% is kept as written, and so is
        // the lone % after 5.
        QTest::newRow("expanded") << TypeExpandText << raw("%VELQUIN_TEST_PLACE%\\x %VELQUIN_NO_SUCH% 5%\0")
                                  << QVariant(QStringLiteral("/srv/v\\x %VELQUIN_NO_SUCH% 5%"));
        // "%NO_SUCH_X%" is not a known name, so its closing % is reused as the opening of
        // %VELQUIN_TEST_PLACE%. That leaves "%NO_SUCH_X" followed by "/srv/v".
        QTest::newRow("unknown before known") << TypeExpandText << raw("%NO_SUCH_X%VELQUIN_TEST_PLACE%\0")
                                              << QVariant(QStringLiteral("%NO_SUCH_X/srv/v"));
        QTest::newRow("dword") << TypeDword << QByteArray("\x04\x03\x02\x01", 4) << QVariant(qint32(0x01020304));
        // The same four bytes read high byte first give 0x04030201.
        QTest::newRow("dword big endian") << TypeDwordBigEndian << QByteArray("\x04\x03\x02\x01", 4)
                                          << QVariant(qint32(0x04030201));
        // The two trailing NULs are dropped, but the NUL between the strings stays, leaving the 3
        // characters 'a', NUL and 'b'.
        QTest::newRow("multi") << TypeMultiText << QByteArray("a\0b\0\0", 5) << QVariant(QString::fromLatin1("a\0b", 3));
        QTest::newRow("binary") << TypeBinary << QByteArray("\x01\x02", 2) << QVariant(QByteArray("\x01\x02"));
    }
    void readingConvertsByType()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, expected);
        Key key;
        // The raw bytes are written with the platform calls under CurrentUser, so reading is
        // tested without going through SetRegistryValue.
        QCOMPARE(createKey(CurrentUser, "Read", AccessWrite, &key), Success);
        QCOMPARE(setValue(key, "v", type, bytes), Success);
        closeKey(key);
        QCOMPARE(m_registry.GetRegistryValue(CurrentUser, "Read", "v"), expected);
    }

    void longTextIsReadWhole()
    {
        // Stored as 1400 bytes plus the terminator; the read must return all 700 characters.
        const QString text = QString(700, QChar(0x4E2D)); // 1400 bytes in GBK
        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, "Long", "", text, 8));
        QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, "Long", "").toString(), text);
    }

    void missingKeyGivesTheDefault()
    {
        QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, "Nowhere", ""), QVariant());
        // A missing key returns the fourth argument, or an invalid QVariant when it is left out.
        QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, "Nowhere", "", QStringLiteral("x")), QVariant("x"));
    }

    void deletingRemovesTheValueNeverTheKey()
    {
        // Deleting under a key that does not exist fails and does not create the key.
        QVERIFY(!m_registry.DeleteRegistryValueOrKey(ClassesRoot, ".DIY", ""));
        QVERIFY(!keyExists(".DIY"));

        // Adding a value named "other" creates the key, but the empty-named value is still absent,
        // so the delete below also fails.
        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, ".DIY", "other", 1, 8));
        QVERIFY(!m_registry.DeleteRegistryValueOrKey(ClassesRoot, ".DIY", ""));
        QVERIFY(keyExists(".DIY"));

        QVERIFY(m_registry.SetRegistryValue(ClassesRoot, ".DIY", "", QStringLiteral("Velquin.Document"), 8));
        // The lower-case path still matches ".DIY". Only the empty-named value goes away, while
        // the key and the value "other" remain.
        QVERIFY(m_registry.DeleteRegistryValueOrKey(ClassesRoot, ".diy", ""));
        QCOMPARE(stored(ClassesRoot, ".DIY", "").first, TypeNone);
        // The int 1 was stored as a 32-bit value, as in the valueKinds rows.
        QCOMPARE(stored(ClassesRoot, ".DIY", "other").first, TypeDword);
        QVERIFY(keyExists(".DIY"));
    }

    void hiveThatCannotBeWrittenFailsQuietly()
    {
        // The hive path points inside "not-a-folder", which is then created as a plain file, so
        // the hive file cannot be created there.
        m_hivePath.emplace(m_dir.filePath(QStringLiteral("not-a-folder/hive.json")));
        QFile blocker(m_dir.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        // The failure is reported through the return value rather than an exception, and reading
        // then falls back to the given default.
        QVERIFY(!m_registry.SetRegistryValue(ClassesRoot, ".VQC", "", QStringLiteral("x"), 8));
        QCOMPARE(m_registry.GetRegistryValue(ClassesRoot, ".VQC", "", QStringLiteral("d")), QVariant("d"));
    }

    void aDamagedHiveIsNeverOverwritten()
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged.json"));
        m_hivePath.emplace(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Truncated JSON, cut off in the middle of the first key.
        file.write("{\"keys\": [ {\"root\":");
        file.close();
        QVERIFY(!m_registry.SetRegistryValue(ClassesRoot, ".VQC", "", QStringLiteral("x"), 8));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The failed write leaves the damaged file byte for byte as it was.
        QCOMPARE(file.readAll(), QByteArray("{\"keys\": [ {\"root\":"));
    }

    void oneSharedInstance()
    {
        // objRegistry hands back the same object on every call.
        QCOMPARE(&objRegistry(), &objRegistry());
    }
};

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_clsRegistry)
#include "tst_clsRegistry.moc"
