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

    static QByteArray settingsFile()
    {
        QFile file(SettingsStore::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() { m_sandbox.emplace(); }
    void cleanup() { m_sandbox.reset(); }

    void noneKeptIsEmpty() { QCOMPARE(ReadBlogPassword(), QString()); }

    void passwordGoesToTheSecretStore()
    {
        SettingsStore::SaveSetting("BlogIt", "user", "作者");
        QVERIFY(KeepBlogPassword(QStringLiteral("p&ss<wörd")));
        QCOMPARE(m_sandbox->fake<MemorySecretStore>().secrets.value("BlogIt/pass"), QStringLiteral("p&ss<wörd"));
        QVERIFY(!settingsFile().contains("p&ss"));
        QVERIFY(!settingsFile().contains("pass"));
        QCOMPARE(ReadBlogPassword(), QStringLiteral("p&ss<wörd"));
    }

    void withoutSecretStoreThePasswordIsNotKept()
    {
        m_sandbox->fake<MemorySecretStore>().answers = false;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        QVERIFY(!KeepBlogPassword(QStringLiteral("typed-secret")));
        QCOMPARE(ReadBlogPassword(), QString());
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QStringLiteral("u"));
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
        m_sandbox->fake<MemorySecretStore>().answers = storeAnswers;
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        SettingsStore::SaveSetting("BlogIt", "pass", "old-secret");
        QCOMPARE(ReadBlogPassword(), QStringLiteral("old-secret"));
        QVERIFY(!settingsFile().contains("old-secret"));
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "absent"), QStringLiteral("absent"));
        QCOMPARE(ReadBlogPassword(), storeAnswers ? QStringLiteral("old-secret") : QString());
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QStringLiteral("u"));
    }
};

QTEST_GUILESS_MAIN(tst_blogpassword)
#include "tst_blogpassword.moc"
