/*
 * Checks that InstallQtTranslations succeeds on the running application, and that QMessageBox
 * standard buttons then show Chinese texts, with their mnemonic markers.
 */
#include "platform/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

class tst_qttranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxButtonsAreChinese()
    {
        QVERIFY(InstallQtTranslations(*qApp));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Velquin V7"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    }
};

// QTEST_MAIN builds a QApplication, which qApp and the widgets need.
QTEST_MAIN(tst_qttranslations)
#include "tst_qttranslations.moc"
