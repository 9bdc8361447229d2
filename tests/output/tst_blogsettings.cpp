/*
 * Checks that BlogSettings reads and writes the address, user and category in the BlogIt settings
 * section under the keys xmlrpc, user and cate, and that it never writes a password there. init
 * gives each test a fresh sandbox, so values written by one test never reach the next.
 */
#include "output/blogsettings.h"
#include "platform/settingsstore.h"
#include "support/programsandbox.h"

#include <QTest>

#include <optional>

class tst_blogsettings : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<>> m_sandbox;

private Q_SLOTS:
    void init()
    {
        // emplace destroys the previous sandbox before building the new one.
        m_sandbox.emplace(); // a fresh settings file for each test
    }

    void absentValuesAreEmpty()
    {
        const BlogSettings settings = BlogSettings::read();
        QVERIFY(settings.address.isEmpty() && settings.user.isEmpty() && settings.category.isEmpty());
    }

    void valuesAreKeptInTheSection()
    {
        const BlogSettings written{QStringLiteral("http://blog.example.org/xmlrpc.php"), QStringLiteral("作者"),
                                   QStringLiteral("装机")};
        written.write();
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "xmlrpc"), written.address);
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), written.user);
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "cate"), written.category);
        // The fallback "absent" comes back, which shows that write left the pass key untouched.
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "absent"), QStringLiteral("absent"));

        const BlogSettings read = BlogSettings::read();
        QCOMPARE(read.address, written.address);
        QCOMPARE(read.user, written.user);
        QCOMPARE(read.category, written.category);
    }
};

QTEST_GUILESS_MAIN(tst_blogsettings)
#include "tst_blogsettings.moc"
