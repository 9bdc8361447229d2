#include "support/recordingshellopen.h"
#include "support/scopedfake.h"

#include <QTest>

// The desktop opener is only ever given a well-formed web or mail address: anything else is
// refused before it could reach a program. (Valid addresses are not opened by the real opener
// here: that would start the user's browser.)
class tst_shellopen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusesWhatIsNoWebAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("bare path") << "/usr/bin/xterm";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("shell text") << "https://velquin.example.org/ ; rm -rf ~";
        QTest::newRow("other scheme") << "ftp://velquin.example.org/";
        QTest::newRow("web scheme without a host") << "http:velquin.example.org";
        QTest::newRow("web scheme with an empty host") << "https:///etc/passwd";
        QTest::newRow("relative") << "velquin.example.org/index.htm";
        QTest::newRow("mail without a recipient") << "mailto:";
        QTest::newRow("program's scheme") << "ssh://velquin.example.org";
    }
    void refusesWhatIsNoWebAddress()
    {
        QFETCH(QString, address);
        QVERIFY(!isOpenableAddress(address));
        QVERIFY(!InstalledService<ShellOpenService>::get().openAddress(address));
        // Refused before any opener sees it.
        const ScopedFake<RecordingShellOpen> shell;
        QVERIFY(!ShellOpen(address));
        QVERIFY(shell->addresses.isEmpty());
    }

    void acceptsWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << "http://velquin.example.org/";
        QTest::newRow("https with path and query") << "https://velquin.example.org/faq.htm?q=1";
        QTest::newRow("mail") << "mailto:shop@velquin.example.org";
    }
    void acceptsWebAndMailAddresses()
    {
        QFETCH(QString, address);
        QVERIFY(isOpenableAddress(address));
    }

    void goesThroughTheInstalledService()
    {
        const ScopedFake<RecordingShellOpen> shell;
        QVERIFY(ShellOpen(QStringLiteral("https://velquin.example.org/forum/")));
        QCOMPARE(shell->addresses, QStringList{"https://velquin.example.org/forum/"});
    }
};

QTEST_MAIN(tst_shellopen)
#include "tst_shellopen.moc"
