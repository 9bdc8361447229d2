// The real browser engine, offscreen: loads the engine module as the program does, shows a local
// GBK page, reads its title and prints it to a PDF file, also as the browser window prints a report.
#include "windows/browserengine.h"
#include "app/configuration.h"
#include "app/forms.h"
#include "output/htmlreport.h"
#include "output/reportheadfile.h"
#include "platform/programdir.h"
#include "platform/programmodule.h"
#include "platform/textfile.h"
#include "platform/wholefile.h"
#include "windows/browserengineloader.h"
#include "windows/frmWeb.h"
#include "windows/showbrowserpage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QImage>
#include <QOpenGLContext>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a command-line tool prints; the test fails when the tool cannot be run.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("%s could not be run (Debian package poppler-utils): %s", qPrintable(program),
                 tool.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

class tst_webenginebrowser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moduleIsFound()
    {
        QVERIFY2(!ProgramModule::path(QLatin1String(BrowserEngineModuleFile)).isEmpty(),
                 qPrintable(ProgramModule::searchPath().join(QLatin1Char(' '))));
    }

    void localGbkPageTitleAndPrintToPdf()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("temp.htm"));
        {
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // No charset declared: the engine reads the page beside the program as GBK.
            file.write("<html><head><title>\xc5\xe4\xd6\xc3\xb5\xa5</title></head>"
                       "<body><table><tr><td>CPU\xa3\xba</td><td>Intel</td></tr></table></body></html>\r\n");
        }
        QWidget window;
        // The context the engine shares its drawing through is made for the first engine only.
        QVERIFY(!QOpenGLContext::globalShareContext());
        std::unique_ptr<BrowserEngine> engine = InstalledService<BrowserEngineFactory>::get().create(&window);
        QVERIFY(engine);
        QVERIFY(QOpenGLContext::globalShareContext());
        QString title;
        int loads = 0;
        bool loadedOk = false;
        engine->titleChanged = [&](const QString &t) { title = t; };
        engine->loadFinished = [&](bool ok) { ++loads; loadedOk = ok; };
        window.resize(400, 300);
        engine->widget()->resize(400, 300);
        window.show();
        engine->navigate(page);
        QTRY_COMPARE_WITH_TIMEOUT(loads, 1, 8000);
        QVERIFY(loadedOk);
        QTRY_COMPARE(title, QStringLiteral("配置单"));

        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        std::optional<bool> printed;
        bool printerFinished = false;
        engine->printFinished = [&](bool) { printerFinished = true; };
        engine->writePdf = [&](const QString &path, const QByteArray &bytes) {
            printed = !bytes.isEmpty() && WholeFile::write(path, bytes);
            return *printed;
        };
        engine->print([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        }, &window);
        QTRY_VERIFY_WITH_TIMEOUT(printed.has_value(), 8000);
        QVERIFY(*printed);
        QVERIFY(!printerFinished); // a print to a PDF file ends in writePdf alone
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.read(5) == "%PDF-");
        QVERIFY(out.size() > 1000);
    }

    // The designer's Print of a configuration to a PDF file, through the browser window: the file
    // holds the rows' texts as text (to find, copy, mail) on the pages the printer was set to.
    void aReportPrintedToAPdfFileKeepsItsText()
    {
        QTemporaryDir dir;
        ProgramDir::ScopedDirectory programDir(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR)); // the shipped report head
        Configuration configuration;
        configuration.rows[0] = {QStringLiteral("英特尔"), QStringLiteral("酷睿 i5-12400F 盒装"), QStringLiteral("三年"),
                                 QStringLiteral("1"), QStringLiteral("1099")};
        configuration.rows[5] = {QStringLiteral("七彩虹"), QStringLiteral("GeForce RTX 4060 Ultra W OC 8G"),
                                 QStringLiteral("三年"), QStringLiteral("1"), QStringLiteral("2399")};
        const std::optional<QStringList> head = ReadReportHeadFile();
        QVERIFY(head);
        const QString page = dir.filePath(QStringLiteral("temp.htm"));
        QVERIFY(TextFile::writeWhole(page, HtmlReport(configuration, *head)));

        const QString pdf = dir.filePath(QStringLiteral("配置单.pdf"));
        frmWeb::setPrintPrompt([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A5));
            return true;
        });
        const auto reset = qScopeGuard([] {
            Forms::unload<frmWeb>();
            frmWeb::setPrintPrompt({});
        });
        PrintBrowserPage(page);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 15000); // written whole, so complete once there

        const QString text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                   QStringLiteral("-")});
        for (const PartRow &row : {configuration.rows[0], configuration.rows[5]}) {
            QVERIFY2(text.contains(row.hardware), qPrintable(text));
            QVERIFY2(text.contains(row.corp), qPrintable(text));
        }
        QVERIFY2(text.contains(QStringLiteral("电脑配置单")), qPrintable(text));
        // A page of text, not a picture of one: kilobytes, where a picture of it ran to megabytes.
        QVERIFY2(QFileInfo(pdf).size() < 400 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
        QVERIFY2(qAbs(size.captured(1).toDouble() - a5.width()) < 1 && qAbs(size.captured(2).toDouble() - a5.height()) < 1,
                 qPrintable(info));
    }

    // A local page shows the pictures, style sheets and frames of its own folder, but reaches no
    // local file outside it, and its scripts read no local file at all.
    void localPagesReachOnlyTheirOwnFolder()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("site"));
        const auto put = [&dir](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put("secret.txt", "password");
        put("site/near.txt", "near");
        put("site/frame.htm", "<html><head><title>fr</title></head><body>frame</body></html>");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("site/pic.png"))));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("outside.png"))));
        put("site/page.htm",
            "<html><head><title>start</title></head><body>"
            "<img src=\"pic.png\" onload=\"window.pic='pic'\" onerror=\"window.pic='nopic'\">"
            "<img src=\"../outside.png\" onload=\"window.out='out'\" onerror=\"window.out='noout'\">"
            "<iframe id=\"f\" src=\"frame.htm\"></iframe>"
            "<script>function get(u){try{var x=new XMLHttpRequest();x.open('GET',u,false);x.send();"
            "return x.responseText;}catch(e){return 'blocked';}}"
            "var read=get('../secret.txt')+','+get('near.txt');"
            "window.onload=function(){var t;try{t=document.getElementById('f').contentDocument.title;}"
            "catch(e){t='opaque';}document.title=read+'|'+window.pic+'|'+window.out+'|'+t;};</script>"
            "</body></html>");

        QWidget window;
        std::unique_ptr<BrowserEngine> engine = InstalledService<BrowserEngineFactory>::get().create(&window);
        QVERIFY(engine);
        QString title;
        engine->titleChanged = [&](const QString &t) { title = t; };
        window.resize(400, 300);
        engine->widget()->resize(400, 300);
        window.show();
        engine->navigate(dir.filePath(QStringLiteral("site/page.htm")));
        QTRY_COMPARE_WITH_TIMEOUT(title, QStringLiteral("blocked,blocked|pic|noout|fr"), 15000);
    }
};

// As in the program, no OpenGL attribute is set before the application object: the engine's
// loading provides the shared context.
QTEST_MAIN(tst_webenginebrowser)
#include "tst_webenginebrowser.moc"
