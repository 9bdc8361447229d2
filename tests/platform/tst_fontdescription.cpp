#include "platform/fontdescription.h"
#include "platform/fontnames.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

class tst_fontdescription : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixelSizeIsPointsAtNinetySixDpi_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("9 pt") << 9.0 << 12;
        QTest::newRow("10.5 pt") << 10.5 << 14;
        QTest::newRow("12 pt") << 12.0 << 16;
        QTest::newRow("7.5 pt") << 7.5 << 10;
        QTest::newRow("1.875 pt: 2.5 px, half to even") << 1.875 << 2;
        QTest::newRow("2.625 pt: 3.5 px, half to even") << 2.625 << 4;
        QTest::newRow("0 pt still one pixel") << 0.0 << 1;
    }
    void pixelSizeIsPointsAtNinetySixDpi()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(FontDescription::pixelSize(points), pixels);
    }

    void qtFontCarriesSizeAndStyle()
    {
        FontDescription d;
        d.name = QStringLiteral("Verdana");
        d.pointSize = 9;
        d.bold = true;
        d.italic = true;
        d.underline = true;
        d.strikethrough = true;
        const QFont font = d.toQFont();
        QCOMPARE(font.pixelSize(), 12);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        QVERIFY(font.underline());
        QVERIFY(font.strikeOut());
        QCOMPARE(font.family(), FontNames::installedFace(QStringLiteral("Verdana")));
    }

    void storedNamesBecomeInstalledFaces()
    {
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : {QStringLiteral("宋体"), QStringLiteral("Verdana")}) {
            const QString face = FontNames::installedFace(name);
            if (face == name && !installed.contains(name))
                QSKIP("no stand-in face installed (the setup installs them)");
            QVERIFY2(installed.contains(face), qPrintable(face));
        }
    }

    void namesMapToInstalledFaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        const QStringList debian = {"DejaVu Sans", "Noto Sans CJK SC", "Noto Serif CJK SC"};
        QTest::newRow("Song face") << "宋体" << debian << "Noto Serif CJK SC";
        QTest::newRow("Song face, Latin name") << "SimSun" << debian << "Noto Serif CJK SC";
        QTest::newRow("Song face without the serif") << "宋体" << QStringList{"Noto Sans CJK SC"} << "Noto Sans CJK SC";
        QTest::newRow("black face") << "黑体" << debian << "Noto Sans CJK SC";
        QTest::newRow("Verdana") << "Verdana" << debian << "DejaVu Sans";
        QTest::newRow("Verdana installed") << "verdana" << QStringList{"DejaVu Sans", "Verdana"} << "Verdana";
        QTest::newRow("unknown name stays") << "Frutiger" << debian << "Frutiger";
        QTest::newRow("no stand-in installed") << "宋体" << QStringList{"DejaVu Sans"} << "宋体";
    }
    void namesMapToInstalledFaces()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, installed);
        QFETCH(QString, face);
        QCOMPARE(FontNames::resolve(name, installed), face);
    }
};

QTEST_MAIN(tst_fontdescription)
#include "tst_fontdescription.moc"
