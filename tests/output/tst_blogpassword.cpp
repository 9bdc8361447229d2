/*
 * Tests where the blog password is kept. KeepBlogPassword puts it in the secret store under
 * BlogIt/pass and ReadBlogPassword reads it back, while the settings file never gets it. A sandbox
 * holds a MemorySecretStore, and setting its answers flag to false makes it refuse. A password
 * found in the settings file's BlogIt pass entry is read from there, and it moves to the store
 * once the store takes it.
 */
#include "output/blogpassword.h"
#include "platform/settingsstore.h"
#include "support/memorysecretstore.h"
#include "support/programsandbox.h"

#include <QFile>
#include <QTest>

#include <optional>

class tst_blogpassword : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<MemorySecretStore>> m_sandbox;

    // A missing settings file reads as no bytes, so the contains checks then pass.
    static QByteArray settingsFile()
    {
        QFile file(SettingsStore::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Each test gets its own sandbox and store.
    void init() { m_sandbox.emplace(); }
    void cleanup() { m_sandbox.reset(); }

    void noneKeptIsEmpty() { QCOMPARE(ReadBlogPassword(), QString()); }

    void passwordGoesToTheSecretStore()
    {
        SettingsStore::SaveSetting("BlogIt", "user", "作者");
        QVERIFY(KeepBlogPassword(QStringLiteral("p&ss<wörd")));
        QCOMPARE(m_sandbox->fake<MemorySecretStore>().secrets.value("BlogIt/pass"), QStringLiteral("p&ss<wörd"));
        // The check for "pass" shows that no password entry reaches the file, not even an empty
        // one.
        QVERIFY(!settingsFile().contains("p&ss"));
        QVERIFY(!settingsFile().contains("pass"));
        QCOMPARE(ReadBlogPassword(), QStringLiteral("p&ss<wörd"));
    }

    void withoutSecretStoreThePasswordIsNotKept()
    {
        // With a refusing store, Keep reports false and nothing is kept anywhere, while the user
        // setting stays.
        m_sandbox->fake<MemorySecretStore>().answers = false;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        QVERIFY(!KeepBlogPassword(QStringLiteral("typed-secret")));
        QCOMPARE(ReadBlogPassword(), QString());
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QStringLiteral("u"));
        QVERIFY(!settingsFile().contains("typed-secret"));
    }

    // A password an older version left in the settings file moves to the secret store; it leaves
    // the file only once the store took it, and is read from there until then.
    void olderPlainPasswordMoves_data()
    {
        QTest::addColumn<bool>("storeAnswers");
        QTest::newRow("secret store") << true;
        QTest::newRow("no secret store") << false;
    }

    void olderPlainPasswordMoves()
    {
        QFETCH(bool, storeAnswers);
        m_sandbox->fake<MemorySecretStore>().answers = storeAnswers;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        SettingsStore::SaveSetting("BlogIt", "pass", "old-secret");
        QCOMPARE(ReadBlogPassword(), QStringLiteral("old-secret"));
        // With a store, the first read moves the password out of the file. Without one it stays,
        // and the store's default "none" shows that nothing was put there.
        QCOMPARE(settingsFile().contains("old-secret"), !storeAnswers);
        QCOMPARE(m_sandbox->fake<MemorySecretStore>().secrets.value("BlogIt/pass", "none"),
                 storeAnswers ? QStringLiteral("old-secret") : QStringLiteral("none"));
        // A second read gives the same password from wherever it now is.
        QCOMPARE(ReadBlogPassword(), QStringLiteral("old-secret"));
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QStringLiteral("u"));
    }

    // A password the store refused is read back only when it is the one the settings file still
    // holds; once the store takes one, the older one leaves the file, where it would be read in
    // place of the one kept.
    void keepingWithAnOlderPasswordInTheFile_data()
    {
        QTest::addColumn<bool>("storeAnswers");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("refused, the older one") << false << "old-secret" << true;
        QTest::newRow("refused, another one") << false << "new-secret" << false;
        QTest::newRow("refused, none") << false << "" << false;
        QTest::newRow("kept, another one") << true << "new-secret" << true;
    }

    void keepingWithAnOlderPasswordInTheFile()
    {
        QFETCH(bool, storeAnswers);
        QFETCH(QString, password);
        QFETCH(bool, readBack);
        MemorySecretStore &store = m_sandbox->fake<MemorySecretStore>();
        // The store refuses at first, so the older password stays in the file.
        store.answers = false;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        SettingsStore::SaveSetting("BlogIt", "pass", "old-secret");
        QCOMPARE(ReadBlogPassword(), QStringLiteral("old-secret"));
        store.answers = storeAnswers;
        // While the store refuses, Keep reports true only for the password the file already holds,
        // and an empty password reports false. Once the store takes a new password, the older one
        // leaves the file.
        QCOMPARE(KeepBlogPassword(password), readBack);
        QCOMPARE(settingsFile().contains("old-secret"), !storeAnswers);
        QCOMPARE(ReadBlogPassword(), storeAnswers ? password : QStringLiteral("old-secret"));
    }
};

QTEST_GUILESS_MAIN(tst_blogpassword)
#include "tst_blogpassword.moc"
