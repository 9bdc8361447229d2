/*
 * Checks how the reply body to a new-post call is sorted into published, fault or unreadable. Only
 * an XML-RPC methodResponse whose first child is params or fault counts as an answer. Anything
 * else is unreadable, including cut-off XML, an empty response and a call in place of a response.
 */
#include "output/newpostanswer.h"

#include <QTest>

// Registers the enum so QTest can use it as a data column.
Q_DECLARE_METATYPE(NewPostAnswer)

class tst_newpostanswer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<NewPostAnswer>("answer");
        QTest::newRow("entry id") << QByteArray("<?xml version='1.0'?>\n<methodResponse>\n<params>\n<param>\n"
                                                "<value><string>1</string></value>\n</param>\n</params>\n</methodResponse>\n")
                                  << NewPostAnswer::Published;
        QTest::newRow("fault") << QByteArray("<?xml version=\"1.0\"?><methodResponse><fault><value><struct>"
                                             "<member><name>faultCode</name><value><int>403</int></value></member>"
                                             "<member><name>faultString</name><value><string>Bad login</string></value></member>"
                                             "</struct></value></fault></methodResponse>")
                               << NewPostAnswer::Fault;
        // The word faultCode inside a returned string does not make a fault; the element structure
        // decides.
        QTest::newRow("word faultCode inside an entry") << QByteArray("<methodResponse><params><param><value><string>"
                                                                      "faultCode</string></value></param></params></methodResponse>")
                                                        << NewPostAnswer::Published;
        // A web page that mentions faultCode is still unreadable.
        QTest::newRow("web page") << QByteArray("<html><body>faultCode</body></html>") << NewPostAnswer::Unreadable;
        QTest::newRow("empty") << QByteArray() << NewPostAnswer::Unreadable;
        QTest::newRow("plain text") << QByteArray("OK") << NewPostAnswer::Unreadable;
        // Cut-off XML is unreadable even though it began as a valid answer.
        QTest::newRow("cut off") << QByteArray("<methodResponse><params><param><value><string>1")
                                 << NewPostAnswer::Unreadable;
        // An unknown first child makes the reply unreadable, even with params after it.
        QTest::newRow("other element first") << QByteArray("<methodResponse><oops/><params/></methodResponse>")
                                             << NewPostAnswer::Unreadable;
        QTest::newRow("empty response") << QByteArray("<methodResponse/>") << NewPostAnswer::Unreadable;
        QTest::newRow("a call, not an answer") << QByteArray("<methodCall><params/></methodCall>") << NewPostAnswer::Unreadable;
    }

    void read()
    {
        QFETCH(QByteArray, body);
        QFETCH(NewPostAnswer, answer);
        QCOMPARE(ReadNewPostAnswer(body), answer);
    }
};

QTEST_GUILESS_MAIN(tst_newpostanswer)
#include "tst_newpostanswer.moc"
