/*
 * Checks PropertyBag, a key/value store that keeps keys in the order first written. write(key,
 * value, default) stores nothing when the value equals the default, and drops any earlier entry
 * for that key. write(key, value) stores the value whatever it is. read(key, fallback) gives the
 * stored value only when it is of the fallback's kind, with qint32 and ColorRef accepted for each
 * other; otherwise it gives the fallback. A timing case bounds the cost of 100,000 keys.
 */
#include "platform/propertybag.h"

#include <ctime>

#include <QTest>

using Gdi::ColorRef;

class tst_propertybag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueEqualToItsDefaultIsLeftOut()
    {
        PropertyBag bag;
        bag.write("Style", qint32(3), 3);
        bag.write("Caption", QString(), QString());
        bag.write("Enabled", true, true);
        bag.write("MaskColor", ColorRef(0xC0C0C0), ColorRef(0xC0C0C0));
        // Every write named a default equal to its value, so the bag stays empty; size() counts
        // stored keys only.
        QCOMPARE(bag.size(), 0);

        bag.write("Style", qint32(0), 3);
        bag.write("Enabled", false, true);
        bag.write("MaskColor", ColorRef(0), ColorRef(0xC0C0C0));
        // Once the values differ from their defaults they are stored, in the order they were first
        // written.
        QCOMPARE(bag.keys(), QStringList({"Style", "Enabled", "MaskColor"}));
    }

    void keysWithoutDefaultAreAlwaysWrittenInOrder()
    {
        PropertyBag bag;
        bag.write("Icon", Picture{});
        bag.write("Tooltiptitle", QString());
        bag.write("ToolTipIcon", qint32(0));
        bag.write("Icon", Picture{Picture::Kind::Icon, QImage(2, 2, QImage::Format_ARGB32)});
        // Writing a key again replaces its value where it stands.
        QCOMPARE(bag.keys(), QStringList({"Icon", "Tooltiptitle", "ToolTipIcon"}));
        // The fourth write replaced the empty Picture, so its kind reads back as Icon rather than
        // the fallback's kind.
        QCOMPARE(bag.read("Icon", Picture{}).kind, Picture::Kind::Icon);
    }

    void writingTheDefaultDropsAnEarlierValue()
    {
        PropertyBag bag;
        bag.write("IconSize", qint32(32), 16);
        bag.write("IconSize", qint32(16), 16);
        // Rewriting IconSize with its default removed the stored 32, so read falls back to 16.
        QVERIFY(!bag.contains("IconSize"));
        QCOMPARE(bag.read("IconSize", qint32(16)), 16);
    }

    void readGivesTheDefaultForAbsentKeys()
    {
        PropertyBag bag;
        QCOMPARE(bag.read("Style", qint32(3)), 3);
        QCOMPARE(bag.read("Caption", "skinButton"), QString("skinButton"));
        QCOMPARE(bag.read("Enabled", true), true);
        QCOMPARE(bag.read("MaskColor", ColorRef(0xC0C0C0)), ColorRef(0xC0C0C0));
    }

    void keysMatchExactly()
    {
        PropertyBag bag;
        bag.write("USeCustomColors", true, false);
        // The stored key differs from this one only in the case of one letter, so the lookup
        // misses and yields the fallback false.
        QCOMPARE(bag.read("UseCustomColors", false), false);
        QCOMPARE(bag.read("USeCustomColors", false), true);
    }

    void numbersAndColoursReadAsEachOther()
    {
        PropertyBag bag;
        bag.write("BackColor", qint32(0x00FF8040));
        bag.write("Alignment", ColorRef(2));
        // A qint32 read as a ColorRef keeps its number 0x00FF8040, and a ColorRef 2 read as an
        // integer gives 2.
        QCOMPARE(bag.read("BackColor", ColorRef(0)), ColorRef(0x00FF8040));
        QCOMPARE(bag.read("Alignment", qint32(0)), 2);
        // Another kind of value does not pass for the one asked for.
        bag.write("Caption", QString("OK"));
        QCOMPARE(bag.read("Caption", qint32(7)), 7);
        QCOMPARE(bag.read("Alignment", QString("x")), QString("x"));
    }

    void fontsAndTextsKeepEveryCharacter()
    {
        FontDescription font;
        font.name = QStringLiteral("Verdana");
        font.pointSize = 10.5;
        font.bold = true;
        font.charset = 0;
        PropertyBag bag;
        bag.write("Font", font);
        bag.write("TabText1", QStringLiteral("常规设置 & ｜"));
        QCOMPARE(bag.read("Font", FontDescription{}), font);
        QCOMPARE(bag.read("TabText1", QString()), QStringLiteral("常规设置 & ｜"));
        // A font equal to the default FontDescription removes the stored font, as with any other
        // kind of value.
        bag.write("Font", FontDescription{}, FontDescription{});
        QVERIFY(!bag.contains("Font"));
    }

    void removeAndClear()
    {
        PropertyBag bag;
        bag.write("A", qint32(1));
        bag.write("B", qint32(2));
        bag.remove("A");
        QCOMPARE(bag.keys(), QStringList({"B"}));
        QVERIFY(bag.value("B").has_value());
        QVERIFY(!bag.value("A").has_value());
        bag.clear();
        QCOMPARE(bag.size(), 0);
        QVERIFY(!bag.contains("B"));
    }

    void removeKeepsTheOthersFindable()
    {
        PropertyBag bag;
        for (const char *key : {"A", "B", "C", "D"})
            bag.write(key, QString::fromLatin1(key));
        bag.remove("B");
        bag.write("B", QStringLiteral("again"));
        // B was removed and written again, so it now follows D. The keys left behind by the
        // removal must still be found.
        QCOMPARE(bag.keys(), QStringList({"A", "C", "D", "B"}));
        for (const char *key : {"A", "C", "D"})
            QCOMPARE(bag.read(key, ""), QString::fromLatin1(key));
        QCOMPARE(bag.read("B", ""), QStringLiteral("again"));
    }

    // Lookups do not grow with the bag: 100,000 keys written, read and rewritten at once.
    void manyKeys()
    {
        PropertyBag bag;
        const std::clock_t start = std::clock(); // processor time: the machine may be busy
        const int count = 100000;
        for (int i = 0; i < count; ++i)
            bag.write(QStringLiteral("TabText%1").arg(i), qint32(i));
        for (int i = 0; i < count; ++i)
            bag.write(QStringLiteral("TabText%1").arg(i), qint32(i), qint32(-1));
        qint64 sum = 0;
        for (int i = 0; i < count; ++i)
            sum += bag.read(QStringLiteral("TabText%1").arg(i), qint32(0));
        // The values 0 to 99999 sum to 100000 * 99999 / 2 = 4,999,950,000, which needs qint64. The
        // second loop's default of -1 never matches, so every key stays stored.
        QCOMPARE(sum, qint64(count) * (count - 1) / 2);
        QVERIFY(std::clock() - start < 3 * CLOCKS_PER_SEC);
    }
};

QTEST_APPLESS_MAIN(tst_propertybag)
#include "tst_propertybag.moc"
