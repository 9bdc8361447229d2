/*
 * Tests PartNames, a fixed list of 20 part names, and GetPartIndex, which maps a name to its
 * position in that list. A name that differs in any way from a listed one, whether in case,
 * trailing blanks or missing blanks, gives 0.
 */
#include "app/partnames.h"

#include <QTest>

class tst_partnames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names()
    {
        QCOMPARE(PartNames().size(), size_t(20));
        QCOMPARE(PartNames()[0], QString("CPU"));
        QCOMPARE(PartNames()[1], QString::fromUtf8("CPU 风扇"));
        QCOMPARE(PartNames()[13], QString::fromUtf8("鼠标"));
        QCOMPARE(PartNames()[19], QString::fromUtf8("DV 机"));
    }

    void getPartIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Each listed name must map back to its own position, so no two names can share an index.
        for (int i = 0; i < PartCount; ++i)
            QTest::addRow("%d", i) << PartNames()[i] << i;
        // 0 is also the index of "CPU", so this row cannot tell a case-blind match from the
        // fallback.
        QTest::newRow("lower case") << "cpu" << 0;
        QTest::newRow("trailing blank") << QString::fromUtf8("显卡 ") << 0;
        // Without the blank the name does not match entry 19 and falls back to 0.
        QTest::newRow("without blank") << QString::fromUtf8("DV机") << 0;
        QTest::newRow("unknown") << QString::fromUtf8("路由器") << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void getPartIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(int(GetPartIndex(name)), index);
    }
};

QTEST_GUILESS_MAIN(tst_partnames)
#include "tst_partnames.moc"
