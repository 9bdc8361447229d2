/*
 * Checks what happens when the session bus address points at a socket that was never created in a
 * fresh temporary directory. The installed secret store must refuse writes, read nothing back, and
 * answer within ten seconds. The blog password helpers must then keep no password, while the blog
 * address and user still reach the settings file. initTestCase must run first, because it sets the
 * bus address and redirects settings before any store call.
 */
#include "output/blogpassword.h"
#include "output/blogsettings.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The real secret store on a desktop without one: the session bus address leads nowhere.
class tst_nosecretstore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;

    static SecretStore &store() { return InstalledService<SecretStore>::get(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The "no-bus" path lies inside the empty temporary directory, so nothing listens there
        // and every connection attempt fails.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir.filePath("no-bus").toUtf8());
        // Emplaced here so the settings redirect starts with the test case and stays alive until
        // the test object is destroyed.
        m_settingsFile.emplace(m_dir.filePath("Velquin.ini"));
    }

    void nothingIsKept()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!store().write("BlogIt/pass", QStringLiteral("typed-secret")));
        QCOMPARE(store().read("BlogIt/pass"), std::nullopt);
        // The ten-second bound fails a store that waits out a timeout instead of giving up at
        // once.
        QVERIFY2(clock.elapsed() < 10000, "a missing store answers at once");
    }

    void blogPasswordIsTypedEachTime()
    {
        BlogSettings{QStringLiteral("http://blog.example.org/"), QStringLiteral("u"), {}}.write();
        QVERIFY(!KeepBlogPassword(QStringLiteral("typed-secret")));
        QCOMPARE(BlogSettings::read().user, QStringLiteral("u"));
        // Nothing readable may be left behind after the refused keep.
        QCOMPARE(ReadBlogPassword(), QString());
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        QVERIFY(ini.contains("blog.example.org"));
        // The refused password must not fall back into the plain settings file.
        QVERIFY(!ini.contains("typed-secret"));
    }
};

QTEST_GUILESS_MAIN(tst_nosecretstore)
#include "tst_nosecretstore.moc"
