/*
 * Tests loadPictureFile, which reads a file into a Picture whose kind, Icon or Bitmap, depends on
 * the bytes and not the file name, with the image in ARGB32. It returns nothing for text, for a
 * cut icon and for a missing file. The helper write stores bytes in a temporary folder shared by
 * the tests, and encoded produces a small image in a given format.
 */
#include "platform/picturefile.h"
#include "support/softrimicon.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_picturefile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A failed open or short write gives an empty path, which the callers check or which makes
        // the load fail.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static QByteArray encoded(const char *format)
    {
        // A 3×2 solid image; only its encoded format matters to the tests.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

private Q_SLOTS:
    // The kind is what the file holds, whatever its name says.
    void kindComesFromTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("icon") << "soft.ico" << SoftRimIcon::fileBytes() << int(Picture::Kind::Icon);
        // Icon bytes under a ".bmp" name are still loaded as an Icon.
        QTest::newRow("icon under a bitmap's name") << "soft.bmp" << SoftRimIcon::fileBytes() << int(Picture::Kind::Icon);
        QTest::newRow("bitmap") << "plain.bmp" << encoded("BMP") << int(Picture::Kind::Bitmap);
        QTest::newRow("png") << "plain.png" << encoded("PNG") << int(Picture::Kind::Bitmap);
    }
    void kindComesFromTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        const QString path = write(name, bytes);
        QVERIFY(!path.isEmpty());
        const std::optional<Picture> picture = loadPictureFile(path);
        QVERIFY(picture);
        QCOMPARE(int(picture->kind), kind);
        // Every row, icon or bitmap, comes back as ARGB32.
        QCOMPARE(picture->image.format(), QImage::Format_ARGB32);
    }

    void iconKeepsItsTransparency()
    {
        const std::optional<Picture> picture = loadPictureFile(write(QStringLiteral("soft.ico"), SoftRimIcon::fileBytes()));
        QVERIFY(picture);
        QCOMPARE(picture->image.size(), QSize(16, 16));
        // The corner pixel is fully transparent, and the rim and inside pixels must equal
        // SoftRimIcon's colours exactly.
        QCOMPARE(qAlpha(picture->image.pixel(0, 0)), 0);
        QCOMPARE(picture->image.pixel(2, 2), SoftRimIcon::Rim);
        QCOMPARE(picture->image.pixel(4, 4), SoftRimIcon::Inside);
    }

    void nothingFromWhatIsNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << "text.ico" << QByteArray("not a picture");
        // The first 30 bytes of a valid icon.
        QTest::newRow("cut icon") << "cut.ico" << SoftRimIcon::fileBytes().left(30);
    }
    void nothingFromWhatIsNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QVERIFY(!loadPictureFile(write(name, bytes)));
    }

    // No file is written under this name, so the load finds nothing.
    void nothingFromAMissingFile() { QVERIFY(!loadPictureFile(m_dir.filePath(QStringLiteral("none.ico")))); }
};

QTEST_MAIN(tst_picturefile)
#include "tst_picturefile.moc"
