/*
 * Runs against a real Secret Service reached over the session bus. initTestCase stops at once when
 * no bus address is set, then redirects settings to a temporary file. The tests check that values
 * with non-ASCII and markup characters round-trip, that a second write replaces the first, and
 * that unknown keys read as nullopt. They also check that a password first found in the plain
 * settings file is returned by ReadBlogPassword and copied into the store. Once a new password is
 * kept, neither password remains in the file.
 */
#include "output/blogpassword.h"
#include "output/blogsettings.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The desktop's secret store for real: run with a Secret Service of its own
// (tests/support/with-secret-service.sh).
class tst_secretservice : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;

    static SecretStore &store() { return InstalledService<SecretStore>::get(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run under with-secret-service.sh");
        m_settingsFile.emplace(m_dir.filePath("Velquin.ini"));
    }

    void keptAndReplaced()
    {
        QCOMPARE(store().read("test/absent"), std::nullopt);
        QVERIFY(store().write("test/key", QStringLiteral("first 密码 <&>")));
        QCOMPARE(store().read("test/key"), QStringLiteral("first 密码 <&>"));
        // A second write under the same key must replace the value, so the following read gives
        // only "second".
        QVERIFY(store().write("test/key", QStringLiteral("second")));
        QCOMPARE(store().read("test/key"), QStringLiteral("second"));
        QCOMPARE(store().read("test/other"), std::nullopt);
    }

    void blogPasswordOutsideTheSettingsFile()
    {
        // A plain-text value under BlogIt/pass in the settings file, which ReadBlogPassword must
        // still find.
        SettingsStore::SaveSetting("BlogIt", "pass", "older-plain");
        QCOMPARE(ReadBlogPassword(), QStringLiteral("older-plain"));
        // Reading that password has also put it into the secret store under the same key.
        QCOMPARE(store().read("BlogIt/pass"), QStringLiteral("older-plain"));

        BlogSettings{QStringLiteral("http://blog.example.org/"), QStringLiteral("u"), {}}.write();
        QVERIFY(KeepBlogPassword(QStringLiteral("新的-secret")));
        QCOMPARE(ReadBlogPassword(), QStringLiteral("新的-secret"));
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        QVERIFY(ini.contains("blog.example.org"));
        QVERIFY(!ini.contains("older-plain"));
        // "secret" is the ASCII part of the new password; it must appear nowhere in the file.
        QVERIFY(!ini.contains("secret"));
    }
};

QTEST_GUILESS_MAIN(tst_secretservice)
#include "tst_secretservice.moc"
