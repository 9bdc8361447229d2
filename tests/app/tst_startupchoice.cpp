/*
 * Tests two startup helpers. CommandLineText joins the argument list and CommandLinePath reduces
 * that text to one path. ConfigFileKindOf then classifies the path to tell whether it names a
 * configuration file. ChooseFirstWindow picks the first window from the texts of two stored
 * settings.
 */
#include "app/startupchoice.h"
#include "designer/configfilekind.h"

#include <QTest>

class tst_startupchoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLineReduction_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("configuration");
        QTest::newRow("none") << QStringList{} << "" << false;
        QTest::newRow("plain") << QStringList{"/home/u/a.VQC"} << "/home/u/a.VQC" << true;
        // The shell split the path at its blank, so joining the arguments with a blank restores
        // it.
        QTest::newRow("split at blanks by the shell") << QStringList{"/home/u/my", "cfg.VQC"} << "/home/u/my cfg.VQC" << true;
        // Blanks around the text and a surrounding pair of quotes are both removed.
        QTest::newRow("quoted with blanks") << QStringList{"  \"/home/u/my cfg.VQC\" "} << "/home/u/my cfg.VQC" << true;
        // A single quote at either end is removed as well.
        QTest::newRow("quote at the end only") << QStringList{"/tmp/a.DI4\""} << "/tmp/a.DI4" << true;
        QTest::newRow("quote at the start only") << QStringList{"\"/tmp/a.diy"} << "/tmp/a.diy" << true;
        // The extension is matched without regard to case.
        QTest::newRow("mixed case") << QStringList{"/tmp/a.VqC"} << "/tmp/a.VqC" << true;
        // Quotes come off only at the ends of the whole joined text, so the inner quote stays, and
        // text ending in "more" is no configuration file.
        QTest::newRow("quoted path and more") << QStringList{"\"x.VQC\"", "more"} << "x.VQC\" more" << false;
        QTest::newRow("other type") << QStringList{"/tmp/a.txt"} << "/tmp/a.txt" << false;
        // Text made of the extension alone, with nothing before it, is not taken as a
        // configuration file.
        QTest::newRow("too short") << QStringList{"VQC"} << "VQC" << false;
    }
    void commandLineReduction()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QFETCH(bool, configuration);
        // The first list element is the program name; the expected path is built only from the
        // arguments after it.
        const QString reduced = CommandLinePath(CommandLineText(QStringList{"velquin"} + arguments));
        QCOMPARE(reduced, path);
        QCOMPARE(ConfigFileKindOf(reduced) != ConfigFileKind::None, configuration);
    }

    void firstWindow_data()
    {
        QTest::addColumn<QString>("showSplash");
        QTest::addColumn<QString>("showDIYForm");
        QTest::addColumn<int>("window");
        // With both settings absent, the splash window comes first.
        QTest::newRow("absent settings") << "" << "" << int(FirstWindow::Splash);
        QTest::newRow("splash on") << " 1" << " 1" << int(FirstWindow::Splash);
        // A blank before the 0 still reads as 0, so the splash is off, and with no designer
        // setting the start window follows.
        QTest::newRow("splash off, stored with a blank") << " 0" << "" << int(FirstWindow::Start);
        QTest::newRow("designer") << "0" << " 1" << int(FirstWindow::Designer);
        QTest::newRow("designer off") << "0" << " 0" << int(FirstWindow::Start);
        // 00 does not count as 0, so the comparison is on the text, apart from blanks, and not on
        // its numeric value; the splash stays on whatever the designer setting holds.
        QTest::newRow("other text is not 0") << "00" << "1" << int(FirstWindow::Splash);
    }
    void firstWindow()
    {
        QFETCH(QString, showSplash);
        QFETCH(QString, showDIYForm);
        QFETCH(int, window);
        QCOMPARE(int(ChooseFirstWindow(showSplash, showDIYForm)), window);
    }
};

QTEST_GUILESS_MAIN(tst_startupchoice)
#include "tst_startupchoice.moc"
