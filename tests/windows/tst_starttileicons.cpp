/*
 * Checks StartTileIcons::pixmap, which draws one picture per start tile. Each tile is checked at
 * three device pixel ratios. Each picture has the asked logical size and a pixel size of size
 * times ratio rounded up. It has transparent corners, covers between 20% and 85% of its pixels,
 * and differs from each other tile's picture at the same size. A tile number outside 0 to Count −
 * 1, or a size of 0, gives a null pixmap.
 */
#include "windows/starttileicons.h"

#include <QImage>
#include <QTest>

namespace {

// Labels for the data rows and failure messages, indexed by tile number.
const char *const names[StartTileIcons::Count] = {"new",  "information", "wizard", "hardware",
                                                   "open", "examples",    "prices", "settings"};

// The share of pixels the picture covers, counting a pixel as covered from half opacity.
qreal coveredShare(const QImage &image)
{
    qsizetype covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) >= 128;
    // Counts in qsizetype. At 36 px and ratio 1.25 the image is 45 × 45, so the share is the
    // covered count over 2025.
    return qreal(covered) / (qsizetype(image.width()) * image.height());
}

} // namespace

class tst_starttileicons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picture_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("dpr");
        // Each ratio gives one row per tile at 36 logical pixels; one extra row draws tile 7 at 16
        // px.
        for (const qreal dpr : {1.0, 2.0, 1.25})
            for (int tile = 0; tile < StartTileIcons::Count; ++tile)
                QTest::addRow("%s at %gx", names[tile], dpr) << tile << 36 << dpr;
        QTest::addRow("settings at 16 px") << 7 << 16 << 1.0;
    }
    // Each picture has the asked size, lies on a transparent ground with clear corners, covers a
    // fair part of its square and differs from every other tile's picture.
    void picture()
    {
        QFETCH(int, tile);
        QFETCH(int, size);
        QFETCH(qreal, dpr);
        const QPixmap picture = StartTileIcons::pixmap(tile, size, dpr);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), dpr);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size, size));
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        // 36 × 1.25 gives 45 and 36 × 2 gives 72; qCeil only matters for ratios whose product is
        // not whole.
        QCOMPARE(image.size(), QSize(qCeil(size * dpr), qCeil(size * dpr)));
        const int last = image.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        const qreal share = coveredShare(image);
        QVERIFY2(share > 0.2 && share < 0.85, qPrintable(QString::number(share)));
        for (int other = 0; other < StartTileIcons::Count; ++other) {
            if (other != tile)
                QVERIFY2(StartTileIcons::pixmap(other, size, dpr).toImage() != picture.toImage(), names[other]);
        }
    }

    void noPictureForAnUnknownTile_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("size");
        QTest::newRow("tile -1") << -1 << 36;
        // Count is one past the last tile.
        QTest::newRow("tile 8") << StartTileIcons::Count << 36;
        QTest::newRow("size 0") << 0 << 0;
    }
    void noPictureForAnUnknownTile()
    {
        QFETCH(int, tile);
        QFETCH(int, size);
        QVERIFY(StartTileIcons::pixmap(tile, size).isNull());
    }
};

// Creates a GUI application object, which QPixmap needs.
QTEST_MAIN(tst_starttileicons)
#include "tst_starttileicons.moc"
