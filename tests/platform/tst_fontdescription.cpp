#include "platform/fontdescription.h"
#include "platform/fontnames.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class tst_fontdescription : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixelSizeIsPointsAtNinetySixDpi_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Pixels are points times 96/72: 9 × 4/3 = 12, and 10.5 × 4/3 = 14.
        QTest::newRow("9 pt") << 9.0 << 12;
        QTest::newRow("10.5 pt") << 10.5 << 14;
        QTest::newRow("12 pt") << 12.0 << 16;
        QTest::newRow("7.5 pt") << 7.5 << 10;
        // 1.875 × 4/3 = 2.5 rounds down to the even 2, while 2.625 × 4/3 = 3.5 rounds up to the
        // even 4.
        QTest::newRow("1.875 pt: 2.5 px, half to even") << 1.875 << 2;
        QTest::newRow("2.625 pt: 3.5 px, half to even") << 2.625 << 4;
        // Zero points would give zero pixels, but the result is held at a minimum of one.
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
        // The font carries a pixel size, 9 pt giving 12 px, and not a point size.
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

    // Windows on a Chinese system draws the Chinese characters of its Latin faces with 宋体.
    void latinFacesLinkToTheSongFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linked");
        QTest::newRow("Verdana") << "Verdana" << QString::fromUtf8("宋体");
        QTest::newRow("Tahoma, other case") << "TAHOMA" << QString::fromUtf8("宋体");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << QString::fromUtf8("宋体");
        // The Song face itself and unknown names link to nothing.
        QTest::newRow("Song face itself") << QString::fromUtf8("宋体") << QString();
        QTest::newRow("unknown name") << "Frutiger" << QString();
    }
    void latinFacesLinkToTheSongFace()
    {
        QFETCH(QString, name);
        QFETCH(QString, linked);
        QCOMPARE(FontNames::linkedName(name), linked);
        // The first family is the installed face for the name and the second is the installed face
        // of the linked name. QStringList::value gives an empty string past the end, so an
        // unlinked name must have no second entry.
        const QStringList families = FontDescription{name, 9}.toQFont().families();
        QCOMPARE(families.value(0), FontNames::installedFace(name));
        QCOMPARE(families.value(1), linked.isEmpty() ? QString() : FontNames::installedFace(linked));
    }

    // The Chinese system faces have one face; their bold and italic are drawn from it.
    void chineseSystemFacesDrawBoldFromTheRegularFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regularOnly");
        QTest::newRow("宋体") << QString::fromUtf8("宋体") << true;
        QTest::newRow("SimSun") << "SimSun" << true;
        QTest::newRow("黑体") << QString::fromUtf8("黑体") << true;
        QTest::newRow("微软雅黑 has a bold face") << QString::fromUtf8("微软雅黑") << false;
        QTest::newRow("Verdana") << "Verdana" << false;
    }
    void chineseSystemFacesDrawBoldFromTheRegularFace()
    {
        QFETCH(QString, name);
        QFETCH(bool, regularOnly);
        QCOMPARE(FontNames::hasRegularStyleOnly(name), regularOnly);
        const QFont bold = FontDescription{name, 12, true}.toQFont();
        QVERIFY(bold.bold());
        if (!regularOnly) {
            // Faces that have a real bold leave the style name empty, so Qt picks their bold style
            // itself.
            QCOMPARE(bold.styleName(), QString());
            return;
        }
        const QString face = FontNames::installedFace(name);
        if (!QFontDatabase::families().contains(face))
            QSKIP("no stand-in face installed (the setup installs them)");
        // Regular-only faces pin the style to the face's regular style, and the two database
        // checks confirm that style is neither bold nor italic, so the bold has to be synthesized.
        QCOMPARE(bold.styleName(), FontNames::regularStyle(face));
        QVERIFY(!QFontDatabase::bold(face, bold.styleName()));
        QVERIFY(!QFontDatabase::italic(face, bold.styleName()));
        // A bold made later from the window's font keeps to the regular face as well.
        QFont heading = FontDescription{name, 9}.toQFont();
        heading.setBold(true);
        // QFontInfo reports the style actually resolved, which shows that setBold applied after
        // toQFont does not switch to another style.
        QCOMPARE(QFontInfo(heading).styleName(), FontNames::regularStyle(face));
    }

    void namesMapToInstalledFaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        // A simulated list of installed families, so the mapping is tested without depending on
        // this machine's fonts.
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
