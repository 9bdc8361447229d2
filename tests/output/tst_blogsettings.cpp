#include "output/blogsettings.h"
#include "platform/settingsstore.h"
#include "support/memorysecretstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_blogsettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;
    std::unique_ptr<ScopedService<SecretStore>> m_store;

    MemorySecretStore &store() { return static_cast<MemorySecretStore &>(**m_store); }
    static QByteArray settingsFile()
    {
        QFile file(SettingsStore::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(m_dir.filePath("Velquin.ini"));
        m_settingsFile.emplace(m_dir.filePath("Velquin.ini"));
        m_store = std::make_unique<ScopedService<SecretStore>>(std::make_unique<MemorySecretStore>());
    }
    void cleanup() { m_store.reset(); }

    void absentValuesAreEmpty()
    {
        const BlogSettings settings = BlogSettings::read();
        QVERIFY(settings.address.isEmpty() && settings.user.isEmpty() && settings.password.isEmpty()
                && settings.category.isEmpty());
    }

    void passwordGoesToTheSecretStore()
    {
        const BlogSettings written{QStringLiteral("http://blog.example.org/xmlrpc.php"), QStringLiteral("作者"),
                                   QStringLiteral("p&ss<wörd"), QStringLiteral("装机")};
        written.write();
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "xmlrpc"), written.address);
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), written.user);
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "cate"), written.category);
        QCOMPARE(store().secrets.value("BlogIt/pass"), written.password);
        QVERIFY(!settingsFile().contains("p&ss"));
        QVERIFY(!settingsFile().contains("pass"));

        const BlogSettings read = BlogSettings::read();
        QCOMPARE(read.address, written.address);
        QCOMPARE(read.user, written.user);
        QCOMPARE(read.password, written.password);
        QCOMPARE(read.category, written.category);
    }

    void withoutSecretStoreThePasswordIsNotKept()
    {
        store().answers = false;
        BlogSettings{QStringLiteral("http://b/"), QStringLiteral("u"), QStringLiteral("typed-secret"), {}}.write();
        QCOMPARE(BlogSettings::read().password, QString());
        QCOMPARE(BlogSettings::read().user, QStringLiteral("u"));
        QVERIFY(!settingsFile().contains("typed-secret"));
    }

    // A password an older version left in the settings file moves to the secret store.
    void olderPlainPasswordMoves_data()
    {
        QTest::addColumn<bool>("storeAnswers");
        QTest::newRow("secret store") << true;
        QTest::newRow("no secret store") << false;
    }

    void olderPlainPasswordMoves()
    {
        QFETCH(bool, storeAnswers);
        store().answers = storeAnswers;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        SettingsStore::SaveSetting("BlogIt", "pass", "old-secret");
        QCOMPARE(BlogSettings::read().password, QStringLiteral("old-secret"));
        QVERIFY(!settingsFile().contains("old-secret"));
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "absent"), QStringLiteral("absent"));
        QCOMPARE(BlogSettings::read().password, storeAnswers ? QStringLiteral("old-secret") : QString());
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QStringLiteral("u"));
    }
};

QTEST_GUILESS_MAIN(tst_blogsettings)
#include "tst_blogsettings.moc"
