/*
 * Table-driven check of GetAccessKey: each row pairs a caption with the lower-case key its single
 * '&' marks, or with an empty key where the '&' is last, is doubled into a literal, or is absent.
 */
#include "controls/tabstrip/accesskey.h"

#include <QTest>

class tst_accesskey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&File" << "f";
        QTest::newRow("later letter") << "Save &As" << "a";
        QTest::newRow("ampersand last") << "A&" << "";
        QTest::newRow("literal ampersand only") << "Tom&&Jerry" << "";
        // '&&' is a literal ampersand, so in A&&&B the third '&' marks B, while in A&&&&B both
        // pairs are literals and nothing is marked.
        QTest::newRow("after a literal ampersand") << "A&&&B" << "b";
        QTest::newRow("two literal ampersands") << "A&&&&B" << "";
        QTest::newRow("no ampersand") << "File" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("Chinese caption") << QString::fromUtf8("常规设置(&G)") << "g";
    }

    void accessKey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QCOMPARE(GetAccessKey(caption), key);
    }
};

QTEST_APPLESS_MAIN(tst_accesskey)
#include "tst_accesskey.moc"
