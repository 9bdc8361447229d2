/*
 * Checks the XML-RPC newPost request built from a blog entry: nine CRLF-ended lines holding an
 * empty blog id, the user name and password, a struct of title, description and category, and a
 * publish flag of 1. Typed fields are XML-escaped; the description goes in as it stands.
 */
#include "output/newpostrequest.h"

#include <QTest>

class tst_newpostrequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nineLinesWithTheEntry()
    {
        const BlogEntry entry{QStringLiteral("writer"), QStringLiteral("pw"), QStringLiteral("我的配置"),
                              QStringLiteral("&lt;font&gt;CPU：Intel&lt;/font&gt;"), QStringLiteral("装机")};
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\"?>\r\n"
            "<methodCall>\r\n"
            "<methodName>metaWeblog.newPost</methodName>\r\n"
            "<params>\r\n"
            "<param><value><string></string></value></param>\r\n"
            "<param><value><string>writer</string></value></param>\r\n"
            "<param><value><string>pw</string></value></param>\r\n"
            "<param><value><struct><member><name>title</name><value><string>我的配置</string></value></member>"
            "<member><name>description</name><value><string>&lt;font&gt;CPU：Intel&lt;/font&gt;</string></value></member>"
            "<member><name>category</name><value><string>装机</string></value></member></struct></value></param>\r\n"
            "<param><value><boolean>1</boolean></value></param></params></methodCall>\r\n");
        QCOMPARE(NewPostRequest(entry), expected);
    }

    void emptyFieldsAreEmptyStrings()
    {
        // A default entry gives six empty strings: the blog id plus the five entry fields.
        const QString request = NewPostRequest({});
        QCOMPARE(request.count(QStringLiteral("<string></string>")), 6);
        // There are nine line ends whatever the fields hold.
        QCOMPARE(request.count(QStringLiteral("\r\n")), 9);
    }

    // Typed fields become XML text; the description, already XML text, goes in as it stands.
    void typedFieldsAreEscaped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inRequest");
        QTest::newRow("ampersand and angle") << "a<b&c" << "a&lt;b&amp;c";
        QTest::newRow("closing tag") << "</string>" << "&lt;/string&gt;";
        // An entity already in typed text is escaped again, so the reader gets back exactly what
        // was typed.
        QTest::newRow("entity text") << "&amp;" << "&amp;amp;";
        QTest::newRow("quote") << "say \"hi\"" << "say &quot;hi&quot;";
        // Chinese text and spaces pass through unchanged.
        QTest::newRow("chinese") << "中文 名字" << "中文 名字";
    }

    void typedFieldsAreEscaped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, inRequest);
        // The description gets text that escaping would change; it must appear unchanged, while
        // the other four fields each show the escaped form.
        const QString request = NewPostRequest({typed, typed, typed, QStringLiteral("a&amp;lt;b"), typed});
        QCOMPARE(request.count(QStringLiteral("<string>") + inRequest + QStringLiteral("</string>")), 4);
        QVERIFY(request.contains(QStringLiteral("<string>a&amp;lt;b</string>")));
    }
};

QTEST_GUILESS_MAIN(tst_newpostrequest)
#include "tst_newpostrequest.moc"
