/*
 * Checks the sample catalogue files in the directory named by VELQUIN_SAMPLE_DATA_DIR. One test
 * reads each file's raw bytes and requires the file to end with CR LF, with every CR and every LF
 * part of a CR LF pair. It also requires TextFile::decode followed by TextFile::encode to give
 * back the same bytes, with no replacement character. The other test loads the manufacturer names
 * and then both price lists into one catalogue, and checks the result part by part.
 */
#include "app/catalogfiles.h"
#include "app/datafilesize.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTest>

#include <memory>

// The sample catalogue shipped in data/ loads whole: every line is a model, every manufacturer
// is listed, and the files are clean GBK with CR LF line ends.
class tst_samplecatalog : public QObject {
    Q_OBJECT

    static QString sample(const char *name)
    {
        return QStringLiteral(VELQUIN_SAMPLE_DATA_DIR "/") + QLatin1String(name);
    }

private Q_SLOTS:
    void filesAreGbkWithCrLf_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"corp.nte", "price.nte", "priceself.nte"})
            QTest::newRow(name) << sample(name);
    }

    void filesAreGbkWithCrLf()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts of LF and of CR LF mean there is no lone LF; the next check does the same
        // for a lone CR.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        const QString text = TextFile::decode(bytes);
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        // Encoding back to the identical bytes shows that decoding lost nothing.
        QCOMPARE(TextFile::encode(text), bytes);
    }

    void everyLineLoads()
    {
        CorpNameTable corp;
        LoadCorpNames(sample("corp.nte"), corp);
        for (int part = 0; part < PartCount; ++part)
            QVERIFY2(corp[part] && !corp[part]->isEmpty(), qPrintable(PartNames()[part]));

        auto catalog = std::make_unique<PriceCatalogTable>();
        qsizetype lines = 0;
        for (const char *name : {"price.nte", "priceself.nte"}) {
            const auto fileLines = TextFile::readLines(sample(name), DataFileSizeLimit);
            QVERIFY(fileLines);
            QCOMPARE(fileLines->last(), QString()); // the editors' final empty line
            // The trailing empty element holds no model, so each file adds one less than its
            // element count.
            lines += fileLines->size() - 1;
            // LoadPriceList takes the name table filled above, so corp.nte has to load before the
            // price lists.
            LoadPriceList(sample(name), corp, *catalog);
        }

        int models = 0;
        for (int part = 0; part < PartCount; ++part) {
            int inPart = 0;
            for (int cell = 0; cell < CatalogCorpCount; ++cell)
                inPart += (*catalog)[part].Corp[cell].Count();
            QVERIFY2(inPart > 0, qPrintable(PartNames()[part]));
            // The test requires that no model lands in the cell at OtherCorpIndex.
            QCOMPARE((*catalog)[part].Corp[OtherCorpIndex].Count(), qint16(0));
            models += inPart;
        }
        // One model per counted line: a line that is dropped, or one that yields two models, makes
        // the totals differ.
        QCOMPARE(models, int(lines));
        QVERIFY(models >= 400);
    }
};

QTEST_GUILESS_MAIN(tst_samplecatalog)
#include "tst_samplecatalog.moc"
