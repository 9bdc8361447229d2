/*
 * Checks that writePng stores a surface so that reading the file back gives the same size and
 * pixels, and that a failed write leaves no file behind. It also checks that copies written by
 * name go to the folder named in VELQUIN_SURFACE_DIR, with the name made into a plain file name.
 */
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/surfacepng.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Gdi;

class tst_surfacepng : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesWhatWasDrawn()
    {
        QTemporaryDir dir;
        QImage image = makeSurface(5, 4, rgb(10, 20, 30));
        DeviceContext(image).setPixel(2, 1, rgb(200, 0, 0));
        const QString path = dir.filePath("face.png");
        QVERIFY(writePng(image, path));
        const QImage back(path);
        QCOMPARE(back.size(), QSize(5, 4));
        QCOMPARE(back.pixel(2, 1), qRgb(200, 0, 0));
        QCOMPARE(back.pixel(0, 0), qRgb(10, 20, 30));
    }

    void failureLeavesNothingBehind()
    {
        QTemporaryDir dir;
        // A folder that does not exist and a null image both fail; the directory must then hold no
        // entry at all, so no partly written file remains.
        QVERIFY(!writePng(makeSurface(2, 2), dir.filePath("missing/folder/face.png")));
        QVERIFY(!writePng(QImage(), dir.filePath("empty.png")));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void reviewCopiesGoWhereTheReviewerSays()
    {
        QTemporaryDir dir;
        // Without the variable nothing is written and the call returns false.
        qunsetenv("VELQUIN_SURFACE_DIR");
        QVERIFY(!writeSurfaceForReview(makeSurface(2, 2), "button"));
        qputenv("VELQUIN_SURFACE_DIR", dir.filePath("review").toUtf8());
        // The subfolder does not exist yet and gets created. In the name "../style 8/hot", each
        // dot, slash and blank becomes an underscore, giving "___style_8_hot.png".
        QVERIFY(writeSurfaceForReview(makeSurface(2, 2), "../style 8/hot"));
        QVERIFY(QFile::exists(dir.filePath("review/___style_8_hot.png")));
        // Unset again so that no later test writes copies.
        qunsetenv("VELQUIN_SURFACE_DIR");
    }
};

QTEST_APPLESS_MAIN(tst_surfacepng)
#include "tst_surfacepng.moc"
