/*
 * Tests CommonDialog's ShowOpen and ShowSave in two ways: through a ScriptedFakeDialog that
 * records each request and returns queued answers, and through the real QtFileDialog. The member
 * m_qtDialog installs the real dialog as the service whenever a test sets up no fake of its own.
 * The real dialog is modal, so ShowOpen and ShowSave block. Each real-dialog test therefore queues
 * a driver with whenDialogShows before calling them. The driver finds the dialog as the active
 * modal widget, types into its "fileNameEdit" line edit, then accepts or rejects it.
 */
#include "platform/filedialog.h"
#include "platform/qtfiledialog.h"
#include "support/scopedfake.h"
#include "support/scriptedfiledialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

class tst_filedialog : public QObject {
    Q_OBJECT

    // The real dialog, where a test installs no fake.
    ScopedService<FileDialogService> m_qtDialog{std::make_unique<QtFileDialog>()};

    // Runs `drive` on the dialog once it is up (the dialog is modal, so from a timer).
    static void whenDialogShows(std::function<void(QFileDialog *)> drive)
    {
        // A zero-delay single shot fires only once control is back in an event loop, which here is
        // the modal dialog's own loop after ShowOpen or ShowSave has started it.
        QTimer::singleShot(0, [drive] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QFAIL("no file dialog");
                return;
            }
            drive(dialog);
        });
    }

private Q_SLOTS:
    void requestCarriesFilterAndProposedName()
    {
        const ScopedFake<ScriptedFileDialog> fake;
        ScriptedFileDialog &script = *fake;
        // One queued answer is consumed by the single ShowSave, which copies it into FileName.
        script.answers = {QStringLiteral("/tmp/out/report")};
        CommonDialog dlg;
        // The filter is a "|"-separated pair, description then mask, so it becomes exactly one
        // name filter in the request.
        dlg.Filter = QStringLiteral("文本文件 (*.TXT)|*.TXT");
        dlg.FileName = QStringLiteral("old.txt");
        QVERIFY(dlg.ShowSave());
        QCOMPARE(dlg.FileName, QStringLiteral("/tmp/out/report"));
        QCOMPARE(script.requests.size(), 1);
        QCOMPARE(script.requests[0].mode, FileDialogRequest::Mode::Save);
        // The name proposed to the dialog is the FileName held before the call.
        QCOMPARE(script.requests[0].proposedName, QStringLiteral("old.txt"));
        QCOMPARE(script.requests[0].nameFilters.size(), 1);
    }

    void cancelAfterEarlierChoiceIsACancel()
    {
        const ScopedFake<ScriptedFileDialog> fake;
        ScriptedFileDialog &script = *fake;
        // The second answer, nullopt, acts as a cancel; the test checks that it clears FileName
        // instead of leaving the earlier "/tmp/a.vqc".
        script.answers = {QStringLiteral("/tmp/a.vqc"), std::nullopt};
        CommonDialog dlg;
        QVERIFY(dlg.ShowOpen());
        QCOMPARE(dlg.FileName, QStringLiteral("/tmp/a.vqc"));
        QVERIFY(!dlg.ShowOpen());
        QCOMPARE(dlg.FileName, QString());
        QCOMPARE(script.requests[1].mode, FileDialogRequest::Mode::Open);
    }

    void realDialogKeepsTypedNameWithoutExtension()
    {
        QTemporaryDir dir;
        CommonDialog dlg;
        dlg.Filter = QStringLiteral("文本文件 (*.TXT)|*.TXT|所有文件 (*.*)|*.*");
        dlg.FileName = dir.filePath(QStringLiteral("start"));
        whenDialogShows([&](QFileDialog *dialog) {
            // The check only holds for the widget-based dialog, whose children such as the name
            // edit can be found with findChild.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(dir.filePath(QStringLiteral("report")));
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(dlg.ShowSave());
        // With no DefaultExt set, the typed name comes back unchanged and the filter's "*.TXT"
        // adds no extension.
        QCOMPARE(dlg.FileName, dir.filePath(QStringLiteral("report")));
    }

    // The ending is added before the dialog's own replace question, so the question is asked
    // for the file that will be written.
    void realDialogAddsTheEndingBeforeItAsks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("asked");
        // "noext" gains ".VQC", and because noext.VQC already exists the replace question is
        // expected.
        QTest::newRow("no ending, file exists") << "noext" << "noext.VQC" << true;
        QTest::newRow("ending typed, file exists") << "noext.VQC" << "noext.VQC" << true;
        // The dots inside this name are not taken as an ending, so ".VQC" is still appended, and
        // no file by that name exists.
        QTest::newRow("dotted name") << "zhang 2026.12.14" << "zhang 2026.12.14.VQC" << false;
        // A lower-case ".vqc" already counts as the ending, so nothing is appended and no existing
        // file is hit.
        QTest::newRow("ending in lower case") << "new.vqc" << "new.vqc" << false;
    }

    void realDialogAddsTheEndingBeforeItAsks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        // This is the only file in the directory, so only rows whose written name is noext.VQC
        // should see a question.
        QFile existing(dir.filePath(QStringLiteral("noext.VQC")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        CommonDialog dlg;
        dlg.Filter = QStringLiteral("Velquin新版文件(*.VQC)|*.VQC");
        dlg.DefaultExt = QStringLiteral("VQC");
        // InitDir chooses the folder the dialog opens in, which the driver checks first.
        dlg.InitDir = dir.path();
        QString question;
        whenDialogShows([&](QFileDialog *dialog) {
            QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir(dir.path()).absolutePath());
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(typed);
            // The replace question is modal too: answer it Yes from a timer.
            QTimer::singleShot(0, [&question] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            static_cast<QDialog *>(dialog)->accept();
            if (dialog->isVisible())
                dialog->reject(); // a test failure must not leave the dialog waiting
        });
        QVERIFY(dlg.ShowSave());
        QCOMPARE(dlg.FileName, dir.filePath(written));
        QCOMPARE(!question.isEmpty(), asked);
        if (asked)
            QVERIFY2(question.contains(QStringLiteral("noext.VQC")), qPrintable(question));
    }

    void realDialogCancel()
    {
        CommonDialog dlg;
        dlg.FileName = QStringLiteral("/tmp/previous.vqc");
        QStringList texts;
        whenDialogShows([&texts](QFileDialog *dialog) {
            texts << dialog->windowTitle() << dialog->labelText(QFileDialog::Accept)
                  << dialog->labelText(QFileDialog::Reject);
            dialog->reject();
        });
        QVERIFY(!dlg.ShowOpen());
        // The expected Chinese texts are the Open title, the Open button with access letter O, and
        // Cancel.
        QCOMPARE(texts, (QStringList{QStringLiteral("打开"), QStringLiteral("打开(&O)"), QStringLiteral("取消")}));
        // Cancelling clears FileName even though it held a previous path.
        QCOMPARE(dlg.FileName, QString());
    }

    void realDialogAccessLettersAreNotShownAsText()
    {
        CommonDialog dlg;
        dlg.Filter = QStringLiteral("文本文件 (*.TXT)|*.TXT");
        QStringList literal;
        whenDialogShows([&literal](QFileDialog *dialog) {
            // A label shows its "&" as text unless it leads to a field.
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // An "&" in a label with no buddy would be drawn literally, so any such label is
                // collected as a failure.
                if (label->text().contains(QLatin1Char('&')) && !label->buddy())
                    literal << label->text();
            }
            dialog->reject();
        });
        QVERIFY(!dlg.ShowSave());
        QCOMPARE(literal, QStringList());
    }

    void realDialogMatchesMasksWithoutCase()
    {
        QTemporaryDir dir;
        // Both files are lower case; only a.vqc should match the upper-case mask *.VQC.
        for (const char *name : {"a.vqc", "b.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        CommonDialog dlg;
        dlg.Filter = QStringLiteral("Velquin新版文件(*.VQC)|*.VQC");
        dlg.FileName = dir.filePath(QStringLiteral("a.vqc"));
        QStringList usable;
        whenDialogShows([&](QFileDialog *dialog) {
            auto *model = dialog->findChild<QFileSystemModel *>();
            QVERIFY(model);
            const QModelIndex root = model->index(dir.path());
            // QFileSystemModel fills its rows asynchronously; QTRY_VERIFY keeps processing events
            // until the folder has rows.
            QTRY_VERIFY(model->rowCount(root) > 0);
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QModelIndex index = model->index(row, 0, root);
                // Rows that fail the name filter are either hidden or not enabled, so the enabled
                // rows are exactly the matches.
                if (index.flags() & Qt::ItemIsEnabled)
                    usable << index.data().toString();
            }
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(dlg.ShowOpen());
        QCOMPARE(usable, QStringList{QStringLiteral("a.vqc")});
        QCOMPARE(dlg.FileName, dir.filePath(QStringLiteral("a.vqc")));
    }
};

QTEST_MAIN(tst_filedialog)
#include "tst_filedialog.moc"
