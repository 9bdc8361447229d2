#include "output/blogpassword.h"
#include "platform/settingsstore.h"
#include "support/programsandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <optional>

// The real secret store on a desktop whose Secret Service has no keyring yet and cannot ask the
// user to create one (run under with-secret-service.sh --no-keyring, without a display): the
// password is not kept, and that is known at once, not after a long wait.
class tst_uncreatedkeyring : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<>> m_sandbox;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run under with-secret-service.sh");
        m_sandbox.emplace();
    }

    void passwordIsNotKept()
    {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ReadBlogPassword(), QString());
        QVERIFY(!KeepBlogPassword(QStringLiteral("typed-secret")));
        QCOMPARE(ReadBlogPassword(), QString());
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QFile file(SettingsStore::filePath());
        QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("typed-secret"));
    }
};

QTEST_GUILESS_MAIN(tst_uncreatedkeyring)
#include "tst_uncreatedkeyring.moc"
