/*
 * Tests IsInExampleFolder and ExampleFolder against a temporary tree whose "program" folder stands
 * as the program directory while m_programDir holds its ScopedDirectory. init builds a fresh tree
 * before each test: an example folder with a subfolder and one file, a sibling folder example2,
 * and symbolic links to the folder and to the file. The data rows reach the same places by plain,
 * dotted, trailing-slash and linked paths, so each expected answer depends on where a path leads,
 * not on how it is spelled.
 */
#include "designer/examplefolder.h"
#include "platform/programdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Which paths are the shop's examples: the example folder of the program's directory and what lies
// in it, however the path is written.
class tst_examplefolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first, before the temporary folder it points into.
    std::optional<ProgramDir::ScopedDirectory> m_programDir;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // emplace ends the previous test's scope before opening the new one.
        m_programDir.emplace(path(QStringLiteral("program")));
        QVERIFY(QDir().mkpath(path(QStringLiteral("program/example/more"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("program/example2"))));
        // Opening for writing creates the empty file, so the link made to it below has a real
        // target.
        QFile example(path(QStringLiteral("program/example/a.VQC")));
        QVERIFY(example.open(QIODevice::WriteOnly));
        // Other ways to the example folder and to one of its files.
        QVERIFY(QFile::link(path(QStringLiteral("program/example")), path(QStringLiteral("shortcut"))));
        QVERIFY(QFile::link(path(QStringLiteral("program/example/a.VQC")), path(QStringLiteral("mine.VQC"))));
    }

    void pathsInsideAndOutside_data()
    {
        QTest::addColumn<QString>("relative"); // to the temporary folder; "" for the empty path
        QTest::addColumn<bool>("inside");
        QTest::newRow("an example") << "program/example/a.VQC" << true;
        QTest::newRow("a file not written yet") << "program/example/new.VQC" << true;
        QTest::newRow("a subfolder's file") << "program/example/more/b.DI4" << true;
        QTest::newRow("the folder itself, as the window names it") << "program/example/" << true;
        QTest::newRow("a detour through the folder") << "program/example/more/../a.VQC" << true;
        QTest::newRow("a linked folder") << "shortcut/a.VQC" << true;
        QTest::newRow("a linked file") << "mine.VQC" << true;
        QTest::newRow("beside the folder") << "program/a.VQC" << false;
        QTest::newRow("out of the folder again") << "program/example/../a.VQC" << false;
        // Shares the prefix "example" with the folder, so only a match on the whole folder name
        // keeps it outside.
        QTest::newRow("a folder whose name starts alike") << "program/example2/a.VQC" << false;
        QTest::newRow("the user's file") << "work/a.VQC" << false;
        QTest::newRow("no file") << "" << false;
    }
    void pathsInsideAndOutside()
    {
        QFETCH(QString, relative);
        QFETCH(bool, inside);
        // An empty row stays a null QString, because path("") would name the temporary folder
        // itself.
        QCOMPARE(IsInExampleFolder(relative.isEmpty() ? QString() : path(relative)), inside);
    }

    void theFolderIsTheProgramDirectorysExampleFolder()
    {
        QCOMPARE(ExampleFolder(), path(QStringLiteral("program/example")));
    }
};

QTEST_GUILESS_MAIN(tst_examplefolder)
#include "tst_examplefolder.moc"
