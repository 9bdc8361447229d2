/*
 * Tests loading the manufacturer table and the price lists from files. Each case writes its files
 * into a temporary folder, loads them, and compares the catalogue flattened by contents, or the
 * stop that was reported. Most price cases load the shop list and then the user's list into one
 * table, which also checks the order across files and that a stop in one list leaves the other
 * list alone. Further cases cover the size limit, unreadable files, the stop messages, and how
 * long the texts kept by the table live.
 */
#include "app/catalogfiles.h"
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "support/oversizedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Catalogue texts are written here as UTF-8 literals and stored as GBK, as the program finds them.
class tst_catalogfiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the file's path, or an empty path when the file cannot be opened. Each call
    // overwrites the file of that name, so a case that reuses price.nte starts from its own text.
    QString write(const QString &name, const QString &text)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(TextFile::encode(text));
        return path;
    }

    // Every model of the catalogue as "part/cell/slot name price note", in table order.
    static QStringList contents(const PriceCatalogTable &catalog)
    {
        // The lines run in part, cell, slot order, so "0/50/1 x 1 " is part 0, cell 50, second
        // model. An empty note leaves a trailing blank.
        QStringList out;
        for (int p = 0; p < PartCount; ++p) {
            for (int c = 0; c < CatalogCorpCount; ++c) {
                const CatalogCorp &cell = catalog[p].Corp[c];
                for (int m = 0; m < cell.Count(); ++m) {
                    const CatalogModel &model = cell.Model[m];
                    out << QStringLiteral("%1/%2/%3 %4 %5 %6")
                               .arg(p).arg(c).arg(m)
                               .arg(model.Name()).arg(model.Price()).arg(model.Note());
                }
            }
        }
        return out;
    }

    static QString u(const char *utf8) { return QString::fromUtf8(utf8); }

private Q_SLOTS:
    void loadCorpNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows"); // rows 0..rows-1 present, the rest absent
        QTest::addColumn<QStringList>("row0");
        QTest::addColumn<QStringList>("row1");
        // A final CR LF ends the last line without adding an empty row, so two lines give rows 0
        // and 1 only.
        QTest::newRow("two lines") << u("Intel|AMD\r\n超频三\r\n") << 2
                                   << QStringList{"Intel", "AMD"} << QStringList{u("超频三")};
        // An empty line makes a row that is present but empty. A row the file never reaches stays
        // absent.
        QTest::newRow("empty line is an empty row") << u("\r\nA\r\n") << 2 << QStringList{}
                                                    << QStringList{"A"};
        QTest::newRow("empty names kept") << u("|A|\r\nB") << 2 << QStringList{"", "A", ""}
                                          << QStringList{"B"};
        // Only the ASCII bar separates names.
        QTest::newRow("full-width bar kept") << u("A｜B|C") << 1 << QStringList{u("A｜B"), "C"}
                                             << QStringList{};
        // A lone LF stays inside the name, while a lone CR ends the line, so D becomes row 1.
        QTest::newRow("lone LF inside a name") << u("A\nB|C\rD") << 2 << QStringList{"A\nB", "C"}
                                               << QStringList{"D"};
        // An empty file leaves every row absent.
        QTest::newRow("empty file") << "" << 0 << QStringList{} << QStringList{};
        QString many;
        for (int i = 0; i < 25; ++i)
            many += QStringLiteral("L%1\r\n").arg(i);
        // Only the first 20 lines become rows, so L20..L24 are dropped; row 19 holding L19 is
        // checked below.
        QTest::newRow("lines after the 20th") << many << 20 << QStringList{"L0"}
                                              << QStringList{"L1"};
    }

    void loadCorpNames()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(QStringList, row0);
        QFETCH(QStringList, row1);
        CorpNameTable table;
        LoadCorpNames(write("corp.nte", text), table);
        for (int k = 0; k < PartCount; ++k)
            QCOMPARE(table[k].has_value(), k < rows);
        if (rows > 0)
            QCOMPARE(*table[0], row0);
        if (rows > 1)
            QCOMPARE(*table[1], row1);
        if (rows == 20)
            QCOMPARE(*table[19], QStringList{"L19"});
    }

    void loadPriceLists_data()
    {
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("models");
        // A line holds manufacturer, model, price, category and note. 0/0/0 means part CPU,
        // Intel's cell 0, first slot.
        QTest::newRow("line") << u("Intel|i5-12400|1299|CPU|盒装\r\n") << ""
                              << QStringList{u("0/0/0 i5-12400 1299 盒装")};
        // The category picks the part and the manufacturer's position in that part's row picks the
        // cell. 九州风神 is second in part 1's row, so 玄冰 400 goes to 1/1.
        QTest::newRow("category and manufacturer")
            << u("九州风神|玄冰 400|99|CPU 风扇|\r\nAMD|R5 5600|899|CPU|") << ""
            << QStringList{"0/1/0 R5 5600 899 ", u("1/1/0 玄冰 400 99 ")};
        // Categories match exactly, so lower case, a trailing blank and an unknown word all fall
        // to part 0.
        QTest::newRow("unknown category is CPU")
            << u("AMD|a|1|cpu|\r\nAMD|b|2|CPU |\r\nAMD|c|3|路由器|") << ""
            << QStringList{"0/1/0 a 1 ", "0/1/1 b 2 ", "0/1/2 c 3 "};
        // Manufacturers match exactly too. A name not in the row goes to cell 50, taking slots in
        // file order.
        QTest::newRow("unlisted manufacturer to cell 50")
            << u("VIA|C3|100|CPU|\r\nIntel |x|1|CPU|\r\nintel|y|2|CPU|") << ""
            << QStringList{"0/50/0 C3 100 ", "0/50/1 x 1 ", "0/50/2 y 2 "};
        // Row 2 is present but empty, so every 主板 model lands in cell 50.
        QTest::newRow("empty row: all to cell 50") << u("华硕|B660M|899|主板|") << ""
                                                   << QStringList{"2/50/0 B660M 899 "};
        // The row for 显卡 is absent, so that line stops the shop list and the 内存 line after it is
        // never read.
        QTest::newRow("absent row ends the file")
            << u("金士顿|8G|199|内存|\r\nX|y|1|显卡|\r\n金士顿|16G|399|内存|") << ""
            << QStringList{"3/0/0 8G 199 "};
        QTest::newRow("four fields: empty note") << u("Intel|i3|599|CPU") << ""
                                                 << QStringList{"0/0/0 i3 599 "};
        QTest::newRow("sixth field ignored") << u("Intel|i3|599|CPU|n|more") << ""
                                             << QStringList{"0/0/0 i3 599 n"};
        // A line with too few fields stops the file, so the valid line after it is not read
        // either.
        QTest::newRow("two fields: bad") << u("Intel|i3\r\nIntel|i5|1|CPU|") << ""
                                         << QStringList{};
        // Prices must fit a qint16. 32767 and -32768 load, while 32768 stops the list before d.
        QTest::newRow("price range")
            << u("Intel|a|32767|CPU|\r\nIntel|b|-32768|CPU|\r\nIntel|c|32768|CPU|\r\nIntel|d|1|CPU|")
            << "" << QStringList{"0/0/0 a 32767 ", "0/0/1 b -32768 "};
        QTest::newRow("-32769 is bad") << u("Intel|a|-32769|CPU|\r\nIntel|b|1|CPU|") << ""
                                       << QStringList{};
        // Blanks around the price are trimmed and halves round to even: 1200.5 gives 1200 and
        // 1201.5 gives 1202.
        QTest::newRow("price with blanks and rounding")
            << u("Intel|a| 1299 |CPU|\r\nIntel|b|1200.5|CPU|\r\nIntel|c|1201.5|CPU|") << ""
            << QStringList{"0/0/0 a 1299 ", "0/0/1 b 1200 ", "0/0/2 c 1202 "};
        // An exponent and a thousands separator are both rejected, the first in the shop list and
        // the second in the user's list, so neither list adds a model.
        QTest::newRow("other notations are bad")
            << u("Intel|a|1e3|CPU|\r\nIntel|b|1|CPU|") << u("Intel|c|1,200|CPU|")
            << QStringList{};
        QTest::newRow("hex is bad") << u("Intel|a|&H10|CPU|") << "" << QStringList{};
        // The empty second line stops the shop list and drops b. The user's list still loads, and
        // c and d follow a in the same cell.
        QTest::newRow("empty middle line ends the shop list only")
            << u("Intel|a|1|CPU|\r\n\r\nIntel|b|2|CPU|") << u("Intel|c|3|CPU|\r\nIntel|d|4|CPU|\r\n")
            << QStringList{"0/0/0 a 1 ", "0/0/1 c 3 ", "0/0/2 d 4 "};
        // One empty line at the very end is not a stop.
        QTest::newRow("editor's final empty line") << u("Intel|a|1|CPU|\r\n\r\n") << ""
                                                   << QStringList{"0/0/0 a 1 "};
        // The user's list appends after the shop's, and a model listed twice takes two slots.
        QTest::newRow("shop before user, duplicates kept")
            << u("Intel|a|1|CPU|") << u("Intel|a|1|CPU|\r\nIntel|b|2|CPU|")
            << QStringList{"0/0/0 a 1 ", "0/0/1 a 1 ", "0/0/2 b 2 "};
        // The full-width bar stays in the model name, and 亅, whose GBK bytes end in 0x7C, stays
        // whole in the note.
        QTest::newRow("full-width bar and a 0x7C trail byte")
            << u("Intel|i5｜盒装|1299|CPU|亅") << ""
            << QStringList{u("0/0/0 i5｜盒装 1299 亅")};
    }

    void loadPriceLists()
    {
        QFETCH(QString, shop);
        QFETCH(QString, user);
        QFETCH(QStringList, models);
        CorpNameTable corp;
        // The fixture's rows are: 0 Intel, AMD; 1 超频三, 九州风神; 2 present but empty; 3 金士顿. Rows 4
        // and above are absent.
        LoadCorpNames(write("corp.nte", u("Intel|AMD\r\n超频三|九州风神\r\n\r\n金士顿\r\n")), corp);
        auto catalog = std::make_unique<PriceCatalogTable>();
        // The shop list loads first and the user's list second, into the same table.
        LoadPriceList(write("price.nte", shop), corp, *catalog);
        LoadPriceList(write("priceself.nte", user), corp, *catalog);
        QCOMPARE(contents(*catalog), models);
    }

    void whereReadingStopped_data()
    {
        QTest::addColumn<QString>("shop");
        QTest::addColumn<int>("line"); // 0: no stop reported
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("linesNotRead");
        using R = PriceListStop::Reason;
        QTest::newRow("read to the end") << u("Intel|a|1|CPU|\r\nIntel|b|2|CPU|") << 0 << 0 << "" << 0;
        QTest::newRow("editor's closing empty line") << u("Intel|a|1|CPU|\r\n\r\n") << 0 << 0 << "" << 0;
        // Any number of empty lines after the last model is still not a stop.
        QTest::newRow("only empty lines after the stop") << u("Intel|a|1|CPU|\r\n\r\n\r\n\r\n") << 0 << 0 << "" << 0;
        QTest::newRow("empty line in the middle")
            << u("Intel|a|1|CPU|\r\n\r\nIntel|b|2|CPU|\r\n\r\nIntel|c|3|CPU|\r\n\r\n")
            << 2 << int(R::EmptyLine) << "" << 2;
        QTest::newRow("price over 32767") << u("Intel|a|40000|CPU|\r\nIntel|b|2|CPU|\r\n")
                                          << 1 << int(R::BadPrice) << "40000" << 2;
        // An empty price field is bad and is reported as an empty field.
        QTest::newRow("bad last line") << u("Intel|a|1|CPU|\r\nIntel|b||CPU|") << 2 << int(R::BadPrice) << "" << 1;
        // In this fixture the row for 显卡 is absent, so the category itself is the reported field.
        QTest::newRow("no manufacturers for the category")
            << u("X|y|1|显卡|\r\nIntel|a|1|CPU|") << 1 << int(R::NoManufacturers) << u("显卡") << 2;
        QString full;
        for (int i = 0; i < 103; ++i)
            full += QStringLiteral("AMD|m%1|1|CPU|\r\n").arg(i);
        QTest::newRow("102nd model of a manufacturer") << full << 102 << int(R::CellFull) << "AMD" << 2;
        // C51 is at position 51 of row 2, past the last cell. C1 after it is never read.
        QTest::newRow("manufacturer beyond position 50") << u("C51|x|1|主板|\r\nC1|y|1|主板|")
                                                         << 1 << int(R::CorpBeyondCells) << "C51" << 2;
    }

    void whereReadingStopped()
    {
        QFETCH(QString, shop);
        QFETCH(int, line);
        QFETCH(int, reason);
        QFETCH(QString, field);
        QFETCH(int, linesNotRead);
        // Row 2 gets C0..C59 so that positions past 50 exist. The trailing bar adds an empty name
        // at the end.
        QString corpText = u("Intel|AMD\r\n超频三\r\n");
        for (int i = 0; i < 60; ++i)
            corpText += QStringLiteral("C%1|").arg(i);
        CorpNameTable corp;
        LoadCorpNames(write("corp.nte", corpText), corp);
        auto catalog = std::make_unique<PriceCatalogTable>();
        const QString path = write("price.nte", shop);
        const std::optional<PriceListStop> stop = LoadPriceList(path, corp, *catalog);
        QCOMPARE(stop.has_value(), line != 0);
        if (!stop)
            return;
        // The stop names the file by the path it was loaded from.
        QCOMPARE(stop->file, path);
        QCOMPARE(stop->line, line);
        QCOMPARE(int(stop->reason), reason);
        QCOMPARE(stop->field, field);
        QCOMPARE(stop->linesNotRead, linesNotRead);
    }

    void stopMessage()
    {
        const QList<PriceListStop> stops{
            {"/data/price.nte", 12, PriceListStop::Reason::BadPrice, "40000", 35},
            {"/data/priceself.nte", 3, PriceListStop::Reason::EmptyLine, "", 2}};
        // Each stop gets its own paragraph, separated by an empty line.
        QCOMPARE(PriceListStopMessage(stops),
                 u("价格表 /data/price.nte 读到第 12 行停止：价格“40000”不是 -32768 到 32767 之间的整数。"
                   "从这一行起共有 35 行没有读入，这些型号不会出现在列表中。\n\n"
                   "价格表 /data/priceself.nte 读到第 3 行停止：这一行是空行。"
                   "从这一行起共有 2 行没有读入，这些型号不会出现在列表中。"));
        // No stops give an empty message.
        QCOMPARE(PriceListStopMessage({}), QString());
        QCOMPARE(PriceListStopMessage({{"/data/price.nte", 0, PriceListStop::Reason::Unreadable, "", 0}}),
                 u("价格表 /data/price.nte 无法读取（它不是可以读取的普通文件，或大于 64 MB），"
                   "其中的型号都没有读入，不会出现在列表中。"));
        // A folder named like a placeholder stays as it is.
        QCOMPARE(PriceListStopMessage({{"/data/%2 %3/price.nte", 4, PriceListStop::Reason::EmptyLine, "", 1},
                                       {"/data/%2/price.nte", 0, PriceListStop::Reason::Unreadable, "", 0}}),
                 u("价格表 /data/%2 %3/price.nte 读到第 4 行停止：这一行是空行。"
                   "从这一行起共有 1 行没有读入，这些型号不会出现在列表中。\n\n"
                   "价格表 /data/%2/price.nte 无法读取（它不是可以读取的普通文件，或大于 64 MB），"
                   "其中的型号都没有读入，不会出现在列表中。"));
    }

    // The catalogue files are read up to one bound, far above the largest catalogue the format
    // holds; a larger file is not read at all.
    void corpNamesUpToTheSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // The limit itself is still read.
        QTest::newRow("at the limit") << DataFileSizeLimit << true;
        QTest::newRow("one byte past it") << DataFileSizeLimit + 1 << false;
    }
    void corpNamesUpToTheSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QString path = m_dir.filePath("corp.nte");
        // Both cases write the same first line, so only the size decides whether row 0 appears.
        QVERIFY(writeOversizedFile(path, "Intel|AMD\r\n", size));
        CorpNameTable corp;
        LoadCorpNames(path, corp);
        QCOMPARE(corp[0], read ? CorpNameRow(QStringList{"Intel", "AMD"}) : CorpNameRow());
    }

    // A price list that is there but cannot be read adds nothing and is told at start.
    void anUnreadablePriceListIsToldAsSuch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("told");
        QTest::newRow("past the size limit") << "large" << true;
        QTest::newRow("a folder") << "folder" << true;
        // A missing list is not reported; it simply adds nothing.
        QTest::newRow("missing") << "missing" << false;
    }
    void anUnreadablePriceListIsToldAsSuch()
    {
        QFETCH(QString, kind);
        QFETCH(bool, told);
        QTemporaryDir dir;
        const QString path = dir.filePath("price.nte");
        if (kind == "large")
            QVERIFY(writeOversizedFile(path, "Intel|a|1|CPU|\r\n", DataFileSizeLimit + 1));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        CorpNameTable corp;
        corp[0] = QStringList{"Intel"};
        auto catalog = std::make_unique<PriceCatalogTable>();
        const std::optional<PriceListStop> stop = LoadPriceList(path, corp, *catalog);
        QCOMPARE(contents(*catalog), QStringList());
        QCOMPARE(stop.has_value(), told);
        if (stop) {
            QCOMPARE(stop->file, path);
            QCOMPARE(stop->line, 0);
            QCOMPARE(stop->reason, PriceListStop::Reason::Unreadable);
        }
    }

    // A corp.nte that is there but cannot be read reads nothing and is told as such. Without its
    // rows every price list stops at its first line's category, which is not told as a missing
    // CPU row; the price lists' other stops still are.
    void anUnreadableCorpNteIsToldAsSuch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("told");
        QTest::newRow("past the size limit") << "large" << true;
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("missing") << "missing" << false;
    }
    void anUnreadableCorpNteIsToldAsSuch()
    {
        QFETCH(QString, kind);
        QFETCH(bool, told);
        QTemporaryDir dir;
        const QString path = dir.filePath("corp.nte");
        if (kind == "large")
            QVERIFY(writeOversizedFile(path, "Intel|AMD\r\n", DataFileSizeLimit + 1));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        CorpNameTable corp;
        // LoadCorpNames returns false for a file that is there but unreadable, and true for a
        // missing one.
        QCOMPARE(LoadCorpNames(path, corp), !told);
        for (const CorpNameRow &row : corp)
            QVERIFY(!row);
        if (!told)
            return;
        auto catalog = std::make_unique<PriceCatalogTable>();
        QList<PriceListStop> stops;
        // The first line of price.nte stops at its category because no row is present.
        // priceself.nte stops at its empty first line.
        for (const QString &list : {write("price.nte", u("Intel|a|1|CPU|\r\nAMD|b|2|主板|\r\n")),
                                    write("priceself.nte", u("\r\nIntel|c|3|CPU|\r\n"))}) {
            if (const std::optional<PriceListStop> stop = LoadPriceList(list, corp, *catalog))
                stops << *stop;
        }
        QCOMPARE(stops.size(), 2);
        QCOMPARE(contents(*catalog), QStringList());
        // The message keeps the empty-line stop of priceself.nte and leaves out the category stop
        // of price.nte.
        QCOMPARE(UnreadableCorpNamesMessage(path, stops),
                 u("品牌表 %1 无法读取（它不是可以读取的普通文件，或大于 64 MB），各类配件都没有品牌，"
                   "价格表中的型号都没有读入，不会出现在列表中。\n\n"
                   "价格表 %2 读到第 1 行停止：这一行是空行。从这一行起共有 1 行没有读入，这些型号不会出现在列表中。")
                     .arg(path, m_dir.filePath("priceself.nte")));
    }

    // Names and notes refer into the text the table keeps of each file: they must stay right as
    // long as the table (or a copy of it) lives, whatever happens to the file, and changing one of
    // them must leave the others alone.
    void loadedTextsLiveWithTheTable()
    {
        CorpNameTable corp;
        corp[0] = QStringList{"Intel", "AMD"};
        auto catalog = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", u("Intel|i5|1299|CPU|盒装\r\nAMD|R5|899|CPU|散片")), corp,
                      *catalog);
        LoadPriceList(write("priceself.nte", u("Intel|i3|599|CPU|")), corp, *catalog);
        // A name taken before the table is freed must keep its text.
        const QString name = (*catalog)[0].Corp[0].Model[0].Name();

        auto copy = std::make_unique<PriceCatalogTable>(*catalog);
        catalog.reset();
        // A later load, into memory the first table gave back.
        auto later = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", u("Intel|xx|1|CPU|yy\r\nAMD|zz|2|CPU|ww")), corp, *later);
        LoadPriceList(write("priceself.nte", u("Intel|ab|3|CPU|")), corp, *later);
        // Within Intel's cell, the shop's i5 comes before the user's i3.
        const QStringList loaded{u("0/0/0 i5 1299 盒装"), "0/0/1 i3 599 ", u("0/1/0 R5 899 散片")};
        QCOMPARE(contents(*copy), loaded);

        // Name and Note give strings that can be changed without touching the table or the other
        // models, which the comparison of contents below confirms.
        QString firstName = (*copy)[0].Corp[0].Model[0].Name();
        firstName.append(u("-12400"));
        QString firstNote = (*copy)[0].Corp[0].Model[0].Note();
        firstNote[0] = u'礼';
        QString otherName = (*copy)[0].Corp[1].Model[0].Name();
        otherName.clear();
        QCOMPARE(firstName, u("i5-12400"));
        QCOMPARE(firstNote, u("礼装"));
        QCOMPARE(contents(*copy), loaded);
        QCOMPARE(name, QString("i5"));
    }

    // Lines of tens of thousands of characters load as short ones do, and their models live as
    // long as a copy of the table.
    void longLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("note");
        const QString note = u("盒装");
        // Lengths just below and at 65,535, and past it, check long names and notes.
        QTest::newRow("name of 65,534") << QString(65534, u'n') << "1" << note;
        QTest::newRow("name of 65,535") << QString(65535, u'n') << "1" << note;
        QTest::newRow("note of 65,535") << "i5" << "1" << QString(65535, u'注');
        QTest::newRow("note of 70,000") << "i5" << "1" << QString(70000, u'注');
        // The price field carries 70,000 blanks before 1299, so the note starts that far into the
        // line; trimming still gives 1299.
        QTest::newRow("note 70,000 after the name") << "i5" << QString(70000, u' ') + "1299" << note;
    }

    void longLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, note);
        CorpNameTable corp;
        corp[0] = QStringList{"Intel"};
        auto catalog = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", "Intel|" + name + "|" + price + "|CPU|" + note + u("\r\nIntel|i3|599|CPU|散片")),
                      corp, *catalog);
        const auto copy = std::make_unique<PriceCatalogTable>(*catalog);
        catalog.reset();
        const CatalogCorp &cell = (*copy)[0].Corp[0];
        // The short line after the long one must still load as the second model.
        QCOMPARE(cell.Count(), qint16(2));
        QCOMPARE(cell.Model[0].Name(), name);
        QCOMPARE(int(cell.Model[0].Price()), price.trimmed().toInt());
        QCOMPARE(cell.Model[0].Note(), note);
        QCOMPARE(cell.Model[1].Name(), QString("i3"));
        QCOMPARE(cell.Model[1].Note(), u("散片"));
    }

    void fullCellEndsTheFile()
    {
        QString shop;
        // 102 Intel lines are written, but a cell stores only 101, in slots 0..100.
        for (int i = 0; i < 102; ++i)
            shop += QStringLiteral("Intel|m%1|%1|CPU|\r\n").arg(i);
        shop += QStringLiteral("AMD|after|1|CPU|\r\n");
        CorpNameTable corp;
        corp[0] = QStringList{"Intel", "AMD"};
        auto catalog = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", shop), corp, *catalog);
        const CatalogCorp &intel = (*catalog)[0].Corp[0];
        // m100 is the last model stored. The line for m101 stops the list, so AMD's line after it
        // is never read.
        QCOMPARE(intel.Count(), qint16(101));
        QCOMPARE(intel.Model[100].Name(), QString("m100"));
        QCOMPARE((*catalog)[0].Corp[1].Count(), qint16(0));
        // The user's list still fills the other cells.
        LoadPriceList(write("priceself.nte", "AMD|mine|1|CPU|"), corp, *catalog);
        QCOMPARE((*catalog)[0].Corp[1].Count(), qint16(1));
    }

    void sixtyManufacturers()
    {
        CorpNameTable corp;
        // Row 5 is 显卡 here and holds c0..c59.
        corp[5] = QStringList();
        for (int i = 0; i < 60; ++i)
            *corp[5] << QStringLiteral("c%1").arg(i);
        const QString shop = u("c0|a|1|显卡|\r\nc49|b|2|显卡|\r\nc50|c|3|显卡|\r\nzz|d|4|显卡|\r\n"
                               "c51|e|5|显卡|\r\nc0|f|6|显卡|");
        auto catalog = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", shop), corp, *catalog);
        // c0 and c49 take their own cells, and c50 and the unlisted zz share cell 50. c51 stops
        // the list, so c0|f is never read.
        QCOMPARE(contents(*catalog),
                 (QStringList{"5/0/0 a 1 ", "5/49/0 b 2 ", "5/50/0 c 3 ", "5/50/1 d 4 "}));
    }

    void missingFiles()
    {
        CorpNameTable corp;
        // A missing manufacturer file leaves every row absent, so the CPU line finds no row and
        // nothing loads.
        LoadCorpNames(m_dir.filePath("absent-corp.nte"), corp);
        for (const CorpNameRow &row : corp)
            QVERIFY(!row);
        auto catalog = std::make_unique<PriceCatalogTable>();
        LoadPriceList(write("price.nte", "Intel|a|1|CPU|"), corp, *catalog);
        QCOMPARE(contents(*catalog), QStringList());

        corp[0] = QStringList{"Intel"};
        // A missing price list adds nothing and does not keep the user's list from loading.
        LoadPriceList(m_dir.filePath("absent-price.nte"), corp, *catalog);
        LoadPriceList(write("priceself.nte", "Intel|a|1|CPU|"), corp, *catalog);
        QCOMPARE(contents(*catalog), QStringList{"0/0/0 a 1 "});
    }
};

QTEST_GUILESS_MAIN(tst_catalogfiles)
#include "tst_catalogfiles.moc"
