// The imported formats opened through the real designer window, as start-up and Open do.
#include "app/forms.h"
#include "controls/partrow/editcombo.h"
#include "designer/frmDIY.h"
#include "support/programsandbox.h"
#include "support/scriptedmessagebox.h"
#include "platform/textfile.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <optional>

namespace {

// Writes the bytes to a new file at the path. A failed open is recorded by QVERIFY, which returns
// from this helper only, so the caller goes on and fails later when it opens the file.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds DI4 text. Each part gives four lines: manufacturer, model, quantity 2 and price 100. Six
// lines for dealer, customer and two notes follow, and only the first lineCount lines are kept.
// With 20 parts the whole text is 20 × 4 + 6 = 86 lines.
QByteArray di4Bytes(int lineCount)
{
    QStringList lines;
    for (int i = 0; i < PartCount; ++i)
        lines << QStringLiteral("厂商%1").arg(i) << QStringLiteral("型号%1").arg(i) << QStringLiteral("2")
              << QStringLiteral("100");
    lines << QStringLiteral("东方电脑") << QStringLiteral("010-1") << QStringLiteral("张三") << QStringLiteral("139")
          << QStringLiteral("备注一") << QStringLiteral("备注二");
    // Every kept line ends in CR LF, the last one too. A count of 40 keeps parts 0 to 9 and none
    // of the six trailing lines.
    return TextFile::encode(lines.mid(0, lineCount).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

class tst_frmDIYImports : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox>> m_sandbox;

private Q_SLOTS:
    void init()
    {
        // The sandbox is made first, so the designer is fetched and shown only inside it.
        m_sandbox.emplace();
        Forms::get<frmDIY>().show();
    }
    void cleanup()
    {
        // A test may leave typed text behind, as the unreadable-file test does with a price, so
        // the changed flag is cleared before the window is unloaded.
        Forms::get<frmDIY>().setIfSave(false);
        Forms::unload<frmDIY>();
        // Runs the pending deferred deletions now, so the unloaded window is gone before the
        // sandbox it was made in is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void di4_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("filledRows");
        QTest::addColumn<QString>("notes");
        QTest::newRow("full") << 86 << 20 << QStringLiteral("备注一\r\n备注二\r\n");
        QTest::newRow("cut after line 40") << 40 << 10 << QString();
    }
    void di4()
    {
        QFETCH(int, lineCount);
        QFETCH(int, filledRows);
        QFETCH(QString, notes);
        const QString path = m_sandbox->path(QStringLiteral("old.di4"));
        writeBytes(path, di4Bytes(lineCount));
        frmDIY &diy = Forms::get<frmDIY>();
        QVERIFY(diy.openFile(path));
        for (int i = 0; i < PartCount; ++i) {
            const bool filled = i < filledRows;
            QCOMPARE(diy.cboCorp(i)->currentText(), filled ? QStringLiteral("厂商%1").arg(i) : QString());
            QCOMPARE(diy.txtNumber(i)->text(), filled ? QStringLiteral("2") : QString());
            // The DI4 lines carry no warranty, so every row, filled or not, shows 一年.
            QCOMPARE(diy.txtMatter(i)->currentText(), QStringLiteral("一年"));
        }
        QCOMPARE(diy.txtSellname()->text(), filledRows == 20 ? QStringLiteral("东方电脑") : QString());
        // The notes box gives plain line feeds. They are turned back into CR LF to compare with
        // the file's two note lines, each of which ends in CR LF.
        QCOMPARE(diy.txtAbout()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), notes);
        // Each filled row is 2 at 100, so the total grows by 200 per row: 4000 for the full file,
        // 2000 for ten rows.
        QCOMPARE(diy.lblPrice()->text(), QStringLiteral(" %1元").arg(200 * filledRows));
        QCOMPARE(diy.windowTitle(), QStringLiteral("Velquin V7 － 设计配置 － [old.di4]"));
        // Opening a file leaves the designer unchanged.
        QVERIFY(!diy.IfSave());
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    // Builds a .DIY file of 15 slots, each with four NUL-ended fields: manufacturer, model, price,
    // quantity. Slot 8 holds data that no row receives. Slot 14 completes slot 12, so row 12 gets
    // slot 12's model with slot 14's manufacturer and price, and quantity 1 because both slots
    // leave it empty.
    void rigmate()
    {
        QByteArray bytes;
        for (int slot = 0; slot < 15; ++slot) {
            QList<QByteArray> fields{"", "", "", ""};
            if (slot == 0)
                fields = {TextFile::encode(QStringLiteral("英特尔")), "P4", "1200", "2"};
            if (slot == 12)
                fields = {"", "K1", "", ""};
            if (slot == 14)
                fields = {TextFile::encode(QStringLiteral("罗技")), "K9", "50", ""};
            if (slot == 8)
                fields = {"skipped", "x", "9", "9"};
            for (const QByteArray &field : fields)
                bytes += field + '\0';
        }
        const QString path = m_sandbox->path(QStringLiteral("Rig.DIY"));
        writeBytes(path, bytes + "tail");
        frmDIY &diy = Forms::get<frmDIY>();
        // The seller name typed before opening checks that the opened file replaces the whole
        // configuration, even the fields a .DIY file has no place for.
        diy.txtSellname()->setText(QStringLiteral("以前的"));
        QVERIFY(diy.openFile(path));
        QCOMPARE(diy.cboCorp(0)->currentText(), QStringLiteral("英特尔"));
        QCOMPARE(diy.txtNumber(0)->text(), QStringLiteral("2"));
        QCOMPARE(diy.cboCorp(12)->currentText(), QStringLiteral("罗技"));
        QCOMPARE(diy.txtHardw(12)->currentText(), QStringLiteral("K1"));
        QCOMPARE(diy.txtPrice(12)->text(), QStringLiteral("50"));
        QCOMPARE(diy.txtNumber(12)->text(), QStringLiteral("1"));
        QCOMPARE(diy.txtSellname()->text(), QString());
        // 1200 × 2 for row 0 plus 50 × 1 for row 12 gives 2450.
        QCOMPARE(diy.lblPrice()->text(), QStringLiteral(" 2450元"));
        QCOMPARE(diy.windowTitle(), QStringLiteral("Velquin V7 － 设计配置 － [Rig.DIY]"));
        QVERIFY(!diy.IfSave());
    }

    // One name for each imported format. Neither file is ever written, so each open fails.
    void unreadableFileLeavesDesignerAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("DI4") << "missing.DI4";
        QTest::newRow("DIY") << "missing.diy";
    }
    void unreadableFileLeavesDesignerAsItWas()
    {
        QFETCH(QString, name);
        frmDIY &diy = Forms::get<frmDIY>();
        // A typed price and the current caption show that a failed open changes neither.
        diy.txtPrice(3)->setText(QStringLiteral("300"));
        const QString caption = diy.windowTitle();
        QVERIFY(!diy.openFile(m_sandbox->path(name)));
        QCOMPARE(diy.txtPrice(3)->text(), QStringLiteral("300"));
        QCOMPARE(diy.windowTitle(), caption);
        // The failure is reported by exactly one message box.
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
    }
};

QTEST_MAIN(tst_frmDIYImports)
#include "tst_frmDIYImports.moc"
