#include "platform/filedialog.h"
#include "platform/messagebox.h"

#include <QTest>

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

// Without a display nothing installs a window for the messages: the text goes to the error output,
// and the caller gets the answer that changes nothing, as if the box had been closed.
class tst_messagebox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersAsClosedWithoutDisplay_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("ok") << MessageButtons::Ok << MessageAnswer::Ok;
        QTest::newRow("ok cancel") << MessageButtons::OkCancel << MessageAnswer::Cancel;
        QTest::newRow("yes no") << MessageButtons::YesNo << MessageAnswer::No;
        QTest::newRow("yes no cancel") << MessageButtons::YesNoCancel << MessageAnswer::Cancel;
        QTest::newRow("retry cancel") << MessageButtons::RetryCancel << MessageAnswer::Cancel;
    }
    void answersAsClosedWithoutDisplay()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageAnswer, answer);
        QTest::ignoreMessage(QtWarningMsg, "无法保存文件：a.VQC");
        QCOMPARE(MsgBox(QStringLiteral("无法保存文件：a.VQC"), MessageIcon::Exclamation, buttons), answer);
    }

    void fileDialogChoosesNothingWithoutDisplay()
    {
        CommonDialog dialog;
        dialog.FileName = QStringLiteral("a.VQC");
        QVERIFY(!dialog.ShowSave());
        QCOMPARE(dialog.FileName, QString());
    }
};

QTEST_MAIN(tst_messagebox)
#include "tst_messagebox.moc"
