/*
 * Checks two conversions. FileDialogNameFilters turns a "|"-separated list of description and mask
 * pairs into Qt name filter strings, and caseInsensitiveMask rewrites each letter of a mask as a
 * bracket holding both cases. The second test runs the rewritten mask through Qt's wildcard
 * conversion, as the dialog's model does, and matches file names against it.
 */
#include "platform/filedialogfilter.h"

#include <QRegularExpression>
#include <QTest>

class tst_filedialogfilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conversion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("text report") << QStringLiteral("文本文件 (*.TXT)|*.TXT|所有文件 (*.*)|*.*")
                                     << QStringList{QStringLiteral("文本文件 (*.TXT) (*.[tT][xX][tT])"),
                                                    QStringLiteral("所有文件 (*.*) (*)")}; // names without a dot too
        QTest::newRow("several masks")
            << QStringLiteral("所有可读文件(*.VQC,*.DI4,*.DIY)|*.DI4;*.DIY;*.VQC")
            << QStringList{QStringLiteral("所有可读文件(*.VQC,*.DI4,*.DIY) (*.[dD][iI]4 *.[dD][iI][yY] *.[vV][qQ][cC])")};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("description without masks dropped")
            << QStringLiteral("A|*.a|B") << QStringList{QStringLiteral("A (*.[aA])")};
    }
    void conversion()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(FileDialogNameFilters(filter), expected);
    }

    void masksMatchEitherCase_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("lower name, upper mask") << "*.VQC" << "a.vqc" << true;
        QTest::newRow("mixed") << "*.Di4" << "OLD.dI4" << true;
        QTest::newRow("other extension") << "*.VQC" << "a.vqd" << false;
        QTest::newRow("all") << "*.*" << "x.y" << true;
    }
    void masksMatchEitherCase()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // The same wildcard reading the file dialog's model applies, case-sensitive.
        const QRegularExpression re(
            QRegularExpression::wildcardToRegularExpression(caseInsensitiveMask(mask)));
        QCOMPARE(re.match(name).hasMatch(), matches);
    }
};

QTEST_GUILESS_MAIN(tst_filedialogfilter)
#include "tst_filedialogfilter.moc"
