/*
 * Checks that ProgramModule::load returns a Greeter from a plugin library built against this
 * interface, and the same object when the same file is loaded again. It also checks that load
 * returns null and logs a warning for a stale interface, a plain library or an absent file.
 */
#include "platform/programmodule.h"
#include "platform/modules/greeter.h"

#include <QTest>

// Modules are found beside the executable; the test's own lie beside it (tests/platform/modules).
class tst_programmodule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void currentModuleIsLoaded()
    {
        Greeter *greeter = ProgramModule::load<Greeter>(QStringLiteral("velquin_test_currentgreeter.so"));
        QVERIFY(greeter);
        QCOMPARE(greeter->greeting(), QStringLiteral("你好"));
        // Loaded once: the same object serves every later use.
        QCOMPARE(ProgramModule::load<Greeter>(QStringLiteral("velquin_test_currentgreeter.so")), greeter);
    }

    void otherModulesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("older version of the interface")
            << "velquin_test_stalegreeter.so" << "the module velquin_test_stalegreeter.so is not one of this build";
        QTest::newRow("plain library, no plugin") << "velquin_test_plaingreeter.so" << "velquin: ";
        QTest::newRow("missing") << "velquin_test_nogreeter.so" << "the module velquin_test_nogreeter.so was not found";
    }

    void otherModulesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, warning);
        // The warning text is escaped so it matches literally. ignoreMessage also fails the test
        // if that warning is never logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QCOMPARE(ProgramModule::load<Greeter>(file), nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_programmodule)
#include "tst_programmodule.moc"
