/*
 * Tests the .DIY reader. SplitFields cuts the bytes at each NUL into fields, and Parse maps each
 * four-field slot (manufacturer, model, price, quantity) to a part row. Read does both for a file
 * on disk. Every row gets warranty 一年, and quantity 1 when no quantity is given. Slot 14 completes
 * row 12, and some slots reach no row at all.
 */
#include "designer/rigmateconfigfile.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets PartRow be used as a QTest data column.
Q_DECLARE_METATYPE(PartRow)

namespace {

// The bytes of `slots` slots, each ended by NULs; slot s gives the fields of `values(s)`.
QByteArray fileBytes(const QList<QList<QByteArray>> &slots)
{
    // QList::value gives an empty field past a slot's end, so every slot writes exactly four
    // NUL-ended fields, and an empty slot writes four NULs.
    QByteArray bytes;
    for (const QList<QByteArray> &slot : slots)
        for (int v = 0; v < 4; ++v)
            bytes += slot.value(v) + '\0';
    return bytes;
}

QList<QList<QByteArray>> emptySlots(int count)
{
    return QList<QList<QByteArray>>(count, QList<QByteArray>{});
}

} // namespace

class tst_rigmateconfigfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slotMapReachesRows()
    {
        auto slots = emptySlots(20);
        for (int s = 0; s < 20; ++s)
            slots[s] = {"corp" + QByteArray::number(s), "model", "100", "2"};
        const Configuration c = RigmateConfigFile::Parse(RigmateConfigFile::SplitFields(fileBytes(slots)));
        // The order the slots land in: slots 8, 10 and 14 get no row of their own, and rows 17 to
        // 19 stay empty.
        const QStringList expectedCorp{"corp0", "corp1", "corp2", "corp3", "corp4", "corp5", "corp18", "corp6",
                                       "corp15", "corp7", "corp9", "corp11", "corp12", "corp13", "corp16",
                                       "corp17", "corp19", "", "", ""};
        for (int row = 0; row < PartCount; ++row)
            QCOMPARE(c.rows[row].corp, expectedCorp[row]);
        QCOMPARE(c.rows[0], (PartRow{"corp0", "model", QStringLiteral("一年"), "2", "100"}));
        // An empty row still gets warranty 一年 and quantity 1.
        QCOMPARE(c.rows[19], (PartRow{{}, {}, QStringLiteral("一年"), "1", {}}));
        QVERIFY(c.sellName.isEmpty() && c.ownName.isEmpty() && c.about.isEmpty());
    }

    void keyboardMerge_data()
    {
        // Each empty field of slot 12 is taken from slot 14, and a quantity empty in both slots
        // becomes 1. In the second case only the price, 60, comes from slot 14.
        QTest::addColumn<QList<QByteArray>>("slot12");
        QTest::addColumn<QList<QByteArray>>("slot14");
        QTest::addColumn<PartRow>("row12");
        QTest::newRow("slot 12 empty") << QList<QByteArray>{} << QList<QByteArray>{TextFile::encode(QStringLiteral("罗技")), "K1", "50", "3"}
                                       << PartRow{QStringLiteral("罗技"), "K1", QStringLiteral("一年"), "3", "50"};
        QTest::newRow("both filled") << QList<QByteArray>{"A", "K2", "", "2"} << QList<QByteArray>{"B", "K3", "60", "5"}
                                     << PartRow{"A", "K2", QStringLiteral("一年"), "2", "60"};
        QTest::newRow("empty quantity keeps 1") << QList<QByteArray>{"A", "K2", "40", ""} << QList<QByteArray>{}
                                                << PartRow{"A", "K2", QStringLiteral("一年"), "1", "40"};
    }
    void keyboardMerge()
    {
        QFETCH(QList<QByteArray>, slot12);
        QFETCH(QList<QByteArray>, slot14);
        QFETCH(PartRow, row12);
        auto slots = emptySlots(15);
        slots[12] = slot12;
        slots[14] = slot14;
        const Configuration c = RigmateConfigFile::Parse(RigmateConfigFile::SplitFields(fileBytes(slots)));
        QCOMPARE(c.rows[12], row12);
    }

    void ignoredSlotsAndTrailingBytes()
    {
        auto slots = emptySlots(31);
        // Slots 8, 10 and 20 carry data, yet every row stays empty, and the text after slot 30 is
        // dropped.
        slots[8] = {"eight", "x", "1", "1"};
        slots[10] = {"ten", "x", "1", "1"};
        slots[20] = {"twenty", "x", "1", "1"};
        QByteArray bytes = fileBytes(slots) + "after slot 30";
        Configuration c = RigmateConfigFile::Parse(RigmateConfigFile::SplitFields(bytes));
        for (const PartRow &row : c.rows)
            QCOMPARE(row, (PartRow{{}, {}, QStringLiteral("一年"), "1", {}}));

        // Bytes after the last NUL form one more field.
        c = RigmateConfigFile::Parse(RigmateConfigFile::SplitFields(QByteArray("Intel\0P4", 8)));
        // The length 8 is passed because the literal holds a NUL; the plain char-pointer
        // constructor would stop at that NUL.
        QCOMPARE(c.rows[0].corp, QStringLiteral("Intel"));
        QCOMPARE(c.rows[0].hardware, QStringLiteral("P4"));
    }

    void readsGbkFieldsAndStopsEarly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.diy"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xd3\xa2\xcc\xd8\xb6\xfb\0P4\0" "1200\0" "2\0", 17));
        // 4 fields plus these 76 make 80, the fields of slots 0 to 19.
        file.write(QByteArray(76, '\0'));           // the rest of the used fields
        // 4 << 20 bytes is 4 MiB of text after those fields.
        file.write(QByteArray(4 << 20, 'x'));       // a huge tail that is never needed
        file.close();
        const std::optional<Configuration> c = RigmateConfigFile::Read(path);
        QVERIFY(c);
        QCOMPARE(c->rows[0], (PartRow{QStringLiteral("英特尔"), "P4", QStringLiteral("一年"), "2", "1200"}));
        // A missing file gives no configuration.
        QVERIFY(!RigmateConfigFile::Read(dir.filePath(QStringLiteral("missing.diy"))));
        // 200 empty fields are cut down to UsedFieldCount.
        QCOMPARE(RigmateConfigFile::SplitFields(QByteArray(200, '\0')).size(), RigmateConfigFile::UsedFieldCount);
    }
};

QTEST_APPLESS_MAIN(tst_rigmateconfigfile)
#include "tst_rigmateconfigfile.moc"
