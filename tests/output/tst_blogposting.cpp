/*
 * Tests PostBlogEntry end to end against a loopback XML-RPC recorder, once over plain http and
 * once over https. The recorder hands back each call it received as JSON, so a test can compare
 * the path, content type, method and parameters with the BlogEntry it posted, and compare the
 * returned BlogPostOutcome with what the server answered. initTestCase must start both recorders
 * and make the certificate before any row runs, and cleanupTestCase stops them. The later tests
 * replace the HTTP client with a ScriptedHttpClient through ScopedFake, so address checks, status
 * handling and untrusted-certificate replies are decided without a network. Timing and peak-memory
 * checks bound how long a failing post may take and how large it may grow.
 */
#include "output/blogposting.h"
#include "output/blogreport.h"
#include "reportfixture.h"
#include "support/scopedfake.h"
#include "support/scriptedhttpclient.h"
#include "support/xmlrpcrecorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// These declarations let BlogPostOutcome and HttpReply serve as data-table column types for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(BlogPostOutcome)
Q_DECLARE_METATYPE(HttpReply)

// Posting against a real XML-RPC server on loopback (xmlrpcrecorder.py), through the program's
// own HTTP client.
class tst_blogposting : public QObject {
    Q_OBJECT

    XmlRpcRecorder m_server;
    // This is declared before m_httpsServer, so the folder holding the certificate and key is
    // built first and destroyed only after the https server object.
    QTemporaryDir m_certificateFolder;
    XmlRpcRecorder m_httpsServer; // speaks https with a self-signed certificate made at the start

    // The most this process has held in memory, from the kernel's accounting.
    static qint64 peakResidentKiB()
    {
        // The reading only exists on Linux; elsewhere the open fails and -1 is returned, which
        // makes the endless-answer check fail because it requires a value above 0.
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        // Example: the line "VmHWM:\t  51234 kB" loses its six-character tag, is trimmed to "51234
        // kB", and its first space-separated part gives 51234.
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        // A status file without a VmHWM line also gives -1.
        return -1;
    }

    // Makes a self-signed certificate for 127.0.0.1 and its key in `folder` (certificate.pem,
    // key.pem); false when openssl did not.
    static bool makeSelfSignedCertificate(const QString &folder)
    {
        // The openssl program is the one named by the build macro; -nodes leaves the key
        // unencrypted so the server can load it without a passphrase.
        QProcess openssl;
        openssl.start(QStringLiteral(VELQUIN_OPENSSL),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", folder + "/key.pem", "-out",
                       folder + "/certificate.pem"});
        // This is false on a 30 s timeout, a crash or a nonzero exit, and initTestCase then fails
        // the whole case.
        return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
    }

    // This builds the metaWeblog.newPost parameters as the recorder decodes them: an empty blog
    // id, the user, the password, a struct of title, description and category, and a publish flag
    // of true.
    static QJsonArray expectedParams(const BlogEntry &entry)
    {
        return {QString(), entry.user, entry.password,
                QJsonObject{{"title", entry.title}, {"description", entry.description}, {"category", entry.category}},
                true};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both recorders are started once for the whole test case and shared by all rows.
        if (!m_server.start())
            QFAIL("the loopback XML-RPC server (python3 tests/support/xmlrpcrecorder.py) did not start");
        QVERIFY(m_certificateFolder.isValid());
        if (!makeSelfSignedCertificate(m_certificateFolder.path()))
            QFAIL("openssl did not make a self-signed certificate");
        if (!m_httpsServer.start(m_certificateFolder.filePath("certificate.pem"), m_certificateFolder.filePath("key.pem")))
            QFAIL("the loopback XML-RPC server did not start with its certificate");
    }
    void cleanupTestCase()
    {
        m_server.stop();
        m_httpsServer.stop();
    }

    void entryArrivesAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("chinese") << QStringLiteral("装机配置 第一篇");
        QTest::newRow("markup characters") << QStringLiteral("a<b&c");
        QTest::newRow("empty") << QString();
    }

    void entryArrivesAsTyped()
    {
        QFETCH(QString, typed);
        // Every field is derived from the typed row, so each one's own encoding is checked; the
        // "a<b&c" row, for example, sends the password "a<b&c-密码".
        const BlogEntry entry{typed, typed + QStringLiteral("-密码"), typed + QStringLiteral("-标题"),
                              QStringLiteral("&lt;br&gt;正文"), typed + QStringLiteral("-分类")};
        QCOMPARE(PostBlogEntry(m_server.address("/RPC2"), entry), BlogPostOutcome::Published);
        const QJsonObject call = m_server.nextCall();
        QCOMPARE(call.value("path").toString(), QStringLiteral("/RPC2"));
        QCOMPARE(call.value("contentType").toString(), QStringLiteral("text/xml"));
        QCOMPARE(call.value("method").toString(), QStringLiteral("metaWeblog.newPost"));
        // The description goes into the request as already-escaped XML text, so the server's XML
        // parse turns "&lt;br&gt;" into "<br>" while the other fields arrive exactly as typed;
        // only struct member 3's description is adjusted.
        QJsonArray expected = expectedParams(entry);
        QJsonObject struct_ = expected[3].toObject();
        struct_["description"] = QStringLiteral("<br>正文");
        expected[3] = struct_;
        QCOMPARE(call.value("params").toArray(), expected);
    }

    // A designer field reaches the blog as HTML text inside the report's own HTML.
    void reportFieldArrivesAsHtmlText()
    {
        Configuration configuration = ExampleConfiguration();
        configuration.rows[0].hardware = QStringLiteral("a<b&c");
        configuration.sellName = QStringLiteral("电脑城 \"三楼\"");
        const BlogEntry entry{QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("t"),
                              BlogReport(configuration, QStringLiteral(" 2000元")), QStringLiteral("c")};
        QCOMPARE(PostBlogEntry(m_server.address("/RPC2"), entry), BlogPostOutcome::Published);
        // After the server undoes the XML escaping, one HTML escaping layer is left: the hardware
        // text "a<b&c" reads "a&lt;b&amp;c" and the quotes around the dealer's name read "&quot;".
        const QString description = m_server.nextCall().value("params").toArray()[3].toObject().value("description").toString();
        QVERIFY2(description.startsWith(QStringLiteral("<font face=\"宋体\">---")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("CPU：Intel a&lt;b&amp;c")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("经销商名称： 电脑城 &quot;三楼&quot;")), qPrintable(description));
        QVERIFY(description.endsWith(QStringLiteral("</font>")));
    }

    void answersOtherThanAnEntry_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<BlogPostOutcome>("outcome");
        QTest::addColumn<bool>("recorded");
        // An XML-RPC fault is a proper answer that the recorder logs, giving Refused; a 404 and an
        // HTML page served with status 200 both give ConnectionFailed with nothing logged.
        QTest::newRow("fault") << "/fault" << BlogPostOutcome::Refused << true;
        QTest::newRow("404 page") << "/missing.php" << BlogPostOutcome::ConnectionFailed << false;
        QTest::newRow("web page with status 200") << "/html" << BlogPostOutcome::ConnectionFailed << false;
    }

    void answersOtherThanAnEntry()
    {
        QFETCH(QString, path);
        QFETCH(BlogPostOutcome, outcome);
        QFETCH(bool, recorded);
        QCOMPARE(PostBlogEntry(m_server.address(path), {QStringLiteral("u"), QStringLiteral("wrong"), {}, {}, {}}), outcome);
        // The wait chooses the case: up to 5000 ms when a call is expected, and just 100 ms to
        // confirm that none arrived.
        QCOMPARE(m_server.nextCall(recorded ? 5000 : 100).isEmpty(), !recorded);
    }

    void serverThatNeverAnswersTimesOut()
    {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PostBlogEntry(m_server.address("/silent"), {}, 700ms), BlogPostOutcome::ConnectionFailed);
        // The window of 600 to 5000 ms fails a post that gives up well before its 700 ms limit as
        // well as one that hangs far past it.
        QVERIFY2(clock.elapsed() >= 600 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // An answer that never ends is given up once it passes the limit: the program neither grows
    // nor waits for the time limit.
    void endlessAnswerIsGivenUp()
    {
        QElapsedTimer clock;
        clock.start();
        // The limit is 20 s, but the check below demands under 10 s, so the post has to stop on
        // the answer's size and not on the timeout.
        QCOMPARE(PostBlogEntry(m_server.address("/endless"), {}, 20s), BlogPostOutcome::ConnectionFailed);
        const qint64 peak = peakResidentKiB();
        qInfo("peak resident size: %lld KiB after %lld ms", peak, clock.elapsed());
        // The limit is 100 * 1024 KiB, i.e. 100 MiB; VmHWM is the peak over the whole test
        // process, so earlier tests count toward it too.
        QVERIFY2(peak > 0 && peak < 100 * 1024, qPrintable(QString::number(peak)));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // A redirect would be followed as a GET, and the GET's answer taken for the post's: it is not
    // followed, and the post fails.
    void redirectIsNotFollowed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("302") << "/moved";
        QTest::newRow("301") << "/moved-permanently";
    }

    void redirectIsNotFollowed()
    {
        QFETCH(QString, path);
        QCOMPARE(PostBlogEntry(m_server.address(path), {QStringLiteral("u"), QStringLiteral("p"), {}, {}, {}}),
                 BlogPostOutcome::ConnectionFailed);
        // An empty result after 500 ms shows that no recorded call followed the redirect.
        QCOMPARE(m_server.nextCall(500), QJsonObject());
    }

    // A server whose certificate is not trusted is refused before the entry, and so the password,
    // is sent, and that is told apart from the other failures; a server that does not speak
    // https fails its handshake too, with no certificate to blame.
    void untrustedCertificateIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<BlogPostOutcome>("outcome");
        QTest::newRow("self-signed certificate") << m_httpsServer.address("/RPC2") << BlogPostOutcome::UntrustedCertificate;
        // This row rewrites the plain recorder's http address to https, so the TLS handshake meets
        // a server that answers in plain http.
        QTest::newRow("https to a server without it")
            << m_server.address("/RPC2").replace(QLatin1String("http:"), QLatin1String("https:"))
            << BlogPostOutcome::ConnectionFailed;
    }

    void untrustedCertificateIsRefused()
    {
        QFETCH(QString, address);
        QFETCH(BlogPostOutcome, outcome);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PostBlogEntry(address, {QStringLiteral("u"), QStringLiteral("secret"), {}, {}, {}}, 20s), outcome);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        // Both recorders must stay empty, which shows that neither row let the entry with its
        // password through.
        QCOMPARE(m_server.nextCall(100), QJsonObject());
        QCOMPARE(m_httpsServer.nextCall(100), QJsonObject());
    }

    void nothingListening()
    {
        // Port 1 on loopback is taken to have no listener, so the connection fails well within the
        // 5 s limit.
        QCOMPARE(PostBlogEntry(QStringLiteral("http://127.0.0.1:1/RPC2"), {}, 5s), BlogPostOutcome::ConnectionFailed);
    }

    // Only web addresses are posted to; anything else fails before a request is made.
    void addressIsChecked_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("sent");
        QTest::newRow("http") << "http://blog.example.org/xmlrpc.php" << true;
        // The scheme is matched case-insensitively after blanks are trimmed, and host case does
        // not matter.
        QTest::newRow("https, upper case, blanks around") << "  HTTPS://Blog.Example.org/RPC2 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "blog.example.org/xmlrpc.php" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://blog.example.org/x" << false;
        QTest::newRow("no host") << "http:///xmlrpc.php" << false;
        // A space inside the host makes the URL invalid, so it is rejected like a missing host.
        QTest::newRow("malformed") << "http://bad host/x" << false;
    }

    void addressIsChecked()
    {
        QFETCH(QString, address);
        QFETCH(bool, sent);
        // While this object lives, PostBlogEntry sends its requests to the scripted client, which
        // records each one in requests and answers with reply.
        const ScopedFake<ScriptedHttpClient> client;
        ScriptedHttpClient &http = *client;
        http.reply = {true, 200, "<methodResponse><params/></methodResponse>"};
        QCOMPARE(PostBlogEntry(address, {}), sent ? BlogPostOutcome::Published : BlogPostOutcome::ConnectionFailed);
        QCOMPARE(http.requests.size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(http.requests[0].contentType, QByteArray("text/xml"));
            // With no limit passed, PostBlogEntry uses 60 s.
            QCOMPARE(http.requests[0].timeout, std::chrono::milliseconds(60s));
        }
    }

    void requestsWithoutAnAnswer_data()
    {
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<BlogPostOutcome>("outcome");
        QTest::newRow("no answer") << HttpReply{} << BlogPostOutcome::ConnectionFailed;
        // This reply has the same no-answer shape as the row above, but with its fourth field set
        // it is reported as UntrustedCertificate instead of ConnectionFailed.
        QTest::newRow("certificate not trusted") << HttpReply{false, 0, {}, true} << BlogPostOutcome::UntrustedCertificate;
    }

    void requestsWithoutAnAnswer()
    {
        QFETCH(HttpReply, reply);
        QFETCH(BlogPostOutcome, outcome);
        const ScopedFake<ScriptedHttpClient> client;
        client->reply = reply;
        QCOMPARE(PostBlogEntry(QStringLiteral("https://blog.example.org/"), {}), outcome);
    }

    void statusOutsideSuccessFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<BlogPostOutcome>("outcome");
        // Only 2xx statuses publish: 302 and 500 fail even though their body is a valid XML-RPC
        // response.
        QTest::newRow("200") << 200 << BlogPostOutcome::Published;
        QTest::newRow("201") << 201 << BlogPostOutcome::Published;
        QTest::newRow("302") << 302 << BlogPostOutcome::ConnectionFailed;
        QTest::newRow("500 with an XML-RPC body") << 500 << BlogPostOutcome::ConnectionFailed;
    }

    void statusOutsideSuccessFails()
    {
        QFETCH(int, status);
        QFETCH(BlogPostOutcome, outcome);
        const ScopedFake<ScriptedHttpClient> client;
        client->reply = {true, status, "<methodResponse><params/></methodResponse>"};
        QCOMPARE(PostBlogEntry(QStringLiteral("http://blog.example.org/"), {}), outcome);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(tst_blogposting)
#include "tst_blogposting.moc"
