/*
 * Checks how ProgramDir::resolve picks the program's data folder from four candidates, passed in
 * order as the environment folder, the executable's folder, a per-user folder and an installed
 * copy, and how a ScopedDirectory redirects path() and file(). A set environment folder wins even
 * over an executable folder holding corp.nte. The executable folder wins when it holds corp.nte.
 * Otherwise the user folder is chosen and filled from the installed copy.
 */
#include "platform/programdir.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_programdir : public QObject {
    Q_OBJECT

    static void touch(const QString &path, const QByteArray &bytes = "x")
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private Q_SLOTS:
    void environmentWins()
    {
        QTemporaryDir env, exe;
        touch(exe.filePath("corp.nte"));
        QCOMPARE(ProgramDir::resolve({env.path(), exe.path(), "/nonexistent", {}}), env.path());
    }

    void executableFolderWithCatalogue()
    {
        QTemporaryDir exe, user;
        touch(exe.filePath("corp.nte"));
        QCOMPARE(ProgramDir::resolve({{}, exe.path(), user.filePath("Velquin"), {}}), exe.path());
    }

    void userFolderFilledOnceWithoutOverwriting()
    {
        QTemporaryDir exe, user, installed;
        QDir(installed.path()).mkpath("htmlout");
        touch(installed.filePath("corp.nte"), "installed");
        touch(installed.filePath("htmlout/top.htm"), "head");
        const QString userDir = user.filePath("Velquin");
        QDir().mkpath(userDir);
        touch(userDir + "/corp.nte", "edited by the user");

        // The executable folder lacks corp.nte, so resolution falls to the user folder. Its own
        // corp.nte must keep the user's bytes, while the missing htmlout/top.htm is copied in from
        // the installed folder.
        QCOMPARE(ProgramDir::resolve({{}, exe.path(), userDir, installed.path()}), userDir);
        QFile corp(userDir + "/corp.nte");
        QVERIFY(corp.open(QIODevice::ReadOnly));
        QCOMPARE(corp.readAll(), QByteArray("edited by the user"));
        QVERIFY(QFile::exists(userDir + "/htmlout/top.htm"));
    }

    void scopedDirectoryOverridesAndFileJoins()
    {
        const QString before = ProgramDir::path();
        {
            QTemporaryDir dir;
            const ProgramDir::ScopedDirectory scoped(dir.path());
            QCOMPARE(ProgramDir::path(), dir.path());
            QCOMPARE(ProgramDir::file("price.nte"), dir.path() + "/price.nte");
        }
        QCOMPARE(ProgramDir::path(), before);
    }
};

QTEST_GUILESS_MAIN(tst_programdir)
#include "tst_programdir.moc"
