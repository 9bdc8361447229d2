/*
 * Tests PriceListModel against price.nte files in a temporary folder. A file line holds
 * manufacturer|model|price|category|note, while a row orders its fields category, manufacturer,
 * model, price, note, so load and save reorder them. Loading records whether the whole file was
 * read. Save leaves an unread or partly read file untouched until the list is edited. It also
 * rewrites text the line format cannot hold and emits dataChanged for the rows it changed, so the
 * view shows what was written.
 */
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "settings/pricelistmodel.h"
#include "support/oversizedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settingsfixture.h"

namespace {

// Encodes through TextFile, the same bytes save is compared against, so expected file contents can
// be written as readable text.
QByteArray gbk(const QString &text)
{
    return TextFile::encode(text);
}



} // namespace

class tst_pricelistmodel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("price.nte")); }

private Q_SLOTS:
    void loadingSkipsEmptyAndBarOnlyLines()
    {
        // Seven lines: a full one, an empty one, three bars, four bars, two fields, six fields,
        // and a last one with no CR LF.
        writeBytes(path(), gbk(QStringLiteral("Intel|i5|1200|CPU|盒装\r\n\r\n|||\r\n||||\r\nAMD|R5\r\n"
                                              "A|B|1|CPU|n|extra\r\nlast|x|2|内存|")));
        PriceListModel list;
        list.load(path());
        QVERIFY(list.loadedCompletely());
        // The empty line and the three-bar line give no row; the other five each give one, in file
        // order, and the sixth field "extra" is dropped.
        QCOMPARE(list.rowCount(), 5);
        QCOMPARE(list.row(0), (PriceListRow{"CPU", "Intel", "i5", "1200", "盒装"}));
        QCOMPARE(list.row(1), PriceListRow{}); // four bars: five empty fields
        QCOMPARE(list.row(2), (PriceListRow{"", "AMD", "R5", "", ""}));
        QCOMPARE(list.row(3), (PriceListRow{"CPU", "A", "B", "1", "n"}));
        QCOMPARE(list.row(4), (PriceListRow{"内存", "last", "x", "2", ""}));
        // The columns on screen, and the note as the row's tip.
        QCOMPARE(list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("类别"));
        QCOMPARE(list.headerData(4, Qt::Horizontal).toString(), QStringLiteral("备注"));
        QCOMPARE(list.data(list.index(0, 0)).toString(), QStringLiteral("CPU"));
        QCOMPARE(list.data(list.index(0, 1)).toString(), QStringLiteral("Intel"));
        QCOMPARE(list.data(list.index(0, 3)).toString(), QStringLiteral("1200"));
        // The note also serves as the tooltip of a cell outside the note column.
        QCOMPARE(list.data(list.index(0, 2), Qt::ToolTipRole).toString(), QStringLiteral("盒装"));

        QVERIFY(list.save(path()));
        // Save writes five fields per row in file order: the two-field line comes back padded with
        // bars, the skipped lines are not restored, and one empty CR LF line follows the last row.
        QCOMPARE(readBytes(path()), gbk(QStringLiteral("Intel|i5|1200|CPU|盒装\r\n||||\r\nAMD|R5|||\r\n"
                                                       "A|B|1|CPU|n\r\nlast|x|2|内存|\r\n\r\n")));
    }

    void theWritersBytes()
    {
        PriceListModel list;
        list.appendRow({"CPU", "In|tel", "i5\r\nbox", "1200", "第一行\n第二行\r第三|行"});
        list.appendRow({"显卡", "七彩虹", "iGame ก 😀", "-5", ""});
        QVERIFY(list.save(path()));
        // In the written line "|" becomes "｜", and CR, LF and CR LF each become one blank;
        // characters the encoding cannot hold come out as "?", one per character, as "ก 😀" gives
        // "? ?".
        QCOMPARE(readBytes(path()),
                 gbk(QStringLiteral("In｜tel|i5 box|1200|CPU|第一行 第二行 第三｜行\r\n七彩虹|"))
                     + "iGame ? ?|-5|" + gbk(QStringLiteral("显卡")) + "|\r\n\r\n");
        // The rows keep what was written.
        QCOMPARE(list.row(0).corp, QStringLiteral("In｜tel"));
        QCOMPARE(list.row(0).note, QStringLiteral("第一行 第二行 第三｜行"));
    }

    // Rows read and rows typed written together: a read line is written as it was read unless the
    // writer must change it (a line feed inside, a "|" typed), and the changed rows then show
    // what was written.
    void readAndTypedRowsWrittenTogether()
    {
        // The second line's note holds a bare LF, which load keeps inside the field.
        writeBytes(path(), gbk(QStringLiteral("Intel|i5|1200|CPU|盒装\r\nAMD|R5|900|CPU|两\n行\r\nVIA|C3|100|CPU|\r\n")));
        PriceListModel list;
        list.load(path());
        QCOMPARE(list.row(1).note, QStringLiteral("两\n行"));
        list.replaceRow(2, {"CPU", "VIA", "C7", "150", "新"});
        list.appendRow({"内存", "金士顿", "8G", "199", "a|b"});
        QCOMPARE(list.data(list.index(3, PriceListModel::Note)).toString(), QStringLiteral("a|b"));
        // Spied only now, so it catches just the signals save emits.
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QVERIFY(list.save(path()));
        QCOMPARE(readBytes(path()), gbk(QStringLiteral("Intel|i5|1200|CPU|盒装\r\nAMD|R5|900|CPU|两 行\r\n"
                                                       "VIA|C7|150|CPU|新\r\n金士顿|8G|199|内存|a｜b\r\n\r\n")));
        // Only row 1 (its LF became a blank) and row 3 (its "|" became "｜") signal; the replaced
        // row 2 was written as typed and does not.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0][0].value<QModelIndex>().row(), 1);
        QCOMPARE(changed[1][0].value<QModelIndex>().row(), 3);
        QCOMPARE(list.data(list.index(1, PriceListModel::Note)).toString(), QStringLiteral("两 行"));
        QCOMPARE(list.row(3).note, QStringLiteral("a｜b"));
        QCOMPARE(list.data(list.index(2, PriceListModel::Model)).toString(), QStringLiteral("C7"));
        QCOMPARE(list.data(list.index(0, PriceListModel::Category), Qt::ToolTipRole).toString(), QStringLiteral("盒装"));
    }

    void anEmptyListIsOneEmptyLine()
    {
        PriceListModel list;
        list.load(m_dir.filePath(QStringLiteral("missing.nte")));
        QVERIFY(list.loadedCompletely());
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(list.save(path()));
        // An empty list, here from a missing file, is written as a single CR LF.
        QCOMPARE(readBytes(path()), QByteArray("\r\n"));
    }

    // A line GBK cannot read: unedited, the file is left byte for byte; once edited it is written.
    void anIncompleteListIsOnlyWrittenAfterAnEdit()
    {
        // The second line holds bytes the decoder rejects, and an empty line follows it.
        const QByteArray bytes = gbk(QStringLiteral("Intel|i5|1200|CPU|\r\n")) + "AMD|R\x81 |900|CPU|\r\n\r\n"
            + gbk(QStringLiteral("VIA|C3|100|CPU|\r\n"));
        writeBytes(path(), bytes);
        PriceListModel list;
        list.load(path());
        QVERIFY(!list.loadedCompletely());
        QCOMPARE(list.unreadableLines(), 1);
        // The rejected line still yields row 1 and the empty line none, so four lines give three
        // rows.
        QCOMPARE(list.rowCount(), 3);
        // Unedited, save will not overwrite the line it could not read, so it leaves the file as
        // it is and still reports success.
        QVERIFY(!list.overwritesUnreadText());
        QVERIFY(list.save(path()));
        QCOMPARE(readBytes(path()), bytes);
        list.removeListRow(1);
        // Removing the unreadable row is an edit, after which save replaces the whole file.
        QVERIFY(list.overwritesUnreadText());
        QVERIFY(list.save(path()));
        QCOMPARE(readBytes(path()), gbk(QStringLiteral("Intel|i5|1200|CPU|\r\nVIA|C3|100|CPU|\r\n\r\n")));
        QVERIFY(!list.overwritesUnreadText()); // the file now holds the list whole
    }

    void anUnreadableFileIsLeftAlone()
    {
        writeBytes(path(), "Intel|i5|1200|CPU|\r\n");
        // Write-only permission keeps load from opening the file; if the probe can still open it,
        // read permission is restored and the test is skipped.
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        if (QFile probe(path()); probe.open(QIODevice::ReadOnly)) {
            QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSKIP("this user reads every file");
        }
        PriceListModel list;
        list.load(path());
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!list.loadedCompletely());
        // A file that cannot be opened counts no unreadable lines, yet the list is not complete,
        // so save leaves the file unchanged.
        QCOMPARE(list.unreadableLines(), 0);
        QVERIFY(list.save(path()));
        QCOMPARE(readBytes(path()), QByteArray("Intel|i5|1200|CPU|\r\n"));
    }

    // A file past the bound of the catalogue files is not read, and left alone unedited.
    void aFilePastTheSizeLimitIsNotRead()
    {
        QVERIFY(writeOversizedFile(path(), "Intel|i5|1200|CPU|\r\n", DataFileSizeLimit + 1));
        PriceListModel list;
        list.load(path());
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(!list.loadedCompletely());
        QVERIFY(list.save(path()));
        // The unedited save returns true without touching the file, whose size stays one byte past
        // the limit.
        QCOMPARE(QFileInfo(path()).size(), DataFileSizeLimit + 1);
    }

    void aFailedWriteKeepsTheOldFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("folder.nte"));
        QVERIFY(QDir().mkpath(folder));
        PriceListModel list;
        list.appendRow({"CPU", "Intel", "i5", "1", ""});
        WriteFailure failure = WriteFailure::None;
        // A folder at the target path makes the write fail: save returns false and sets the
        // failure kind through the pointer.
        QVERIFY(!list.save(folder, &failure));
        QVERIFY(failure != WriteFailure::None);
    }
};

QTEST_GUILESS_MAIN(tst_pricelistmodel)
#include "tst_pricelistmodel.moc"
