// The browser engine module: Qt WebEngine behind the BrowserEngine interface. Loaded by the
// program on the first browser window, never linked into it.
#include "windows/browserengine.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineView>

namespace {

// What a local page may load of the local files: the pictures, style sheets, frames and the like
// of its own folder and below, never a file elsewhere, and nothing by script (a script reading
// local files could send them anywhere). Pages from the web reach no local file anyway.
class LocalFileFence : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl target = info.requestUrl();
        const QUrl page = info.firstPartyUrl();
        if (!target.isLocalFile() || !page.isLocalFile()
            || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        const QString folder = QFileInfo(page.toLocalFile()).absolutePath() + QLatin1Char('/');
        const bool inFolder = QDir::cleanPath(target.toLocalFile()).startsWith(folder);
        if (!inFolder || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr)
            info.block(true);
    }
};

class WebEngineBrowser : public BrowserEngine {
public:
    explicit WebEngineBrowser(QWidget *parent) : m_view(new QWebEngineView(parent))
    {
        // The local pages beside the program are GBK; one that does not say so is read as GBK.
        m_view->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
        // Local pages may load local files (switched off, Qt's setting would take their own
        // pictures and style sheets too); the fence keeps them to their own folder.
        m_view->page()->setUrlRequestInterceptor(&m_fence);
        QObject::connect(m_view, &QWebEngineView::titleChanged, m_view, [this](const QString &title) {
            if (titleChanged)
                titleChanged(title);
        });
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            if (loadFinished)
                loadFinished(ok);
        });
        QObject::connect(m_view, &QWebEngineView::printFinished, m_view, [this](bool ok) {
            m_printer.reset();
            if (printFinished)
                printFinished(ok);
        });
    }

    ~WebEngineBrowser() override
    {
        // A PDF still being made is dropped with the page; nothing reaches the window that owns us.
        printFinished = nullptr;
        writePdf = nullptr;
        delete m_view.data();
    }

    QWidget *widget() override { return m_view; }

    void navigate(const QString &address) override { m_view->setUrl(QUrl::fromUserInput(address)); }

    void print(const PrintPrompt &prompt, QWidget *parent) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const bool accepted = prompt ? prompt(*printer, parent)
                                     : QPrintDialog(printer.get(), parent).exec() == QDialog::Accepted;
        if (!accepted)
            return;
        if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
            printToPdfFile(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
            return;
        }
        m_printer = std::move(printer);
        m_view->print(m_printer.get());
    }

private:
    // Printing draws each page as one picture at the printer's resolution: a PDF file made that
    // way holds no text to find or copy and runs to megabytes. The engine's own PDF keeps the
    // text; it comes back whole (empty when the engine could not make it) and is written whole.
    void printToPdfFile(const QString &path, const QPageLayout &layout, const QPageRanges &ranges)
    {
        m_view->page()->printToPdf(
            [this, path](const QByteArray &pdf) {
                if (writePdf)
                    writePdf(path, pdf);
            },
            layout, ranges);
    }

    std::unique_ptr<QPrinter> m_printer; // lives until the view has printed on it
    LocalFileFence m_fence; // outlives the view, which is deleted first
    QPointer<QWebEngineView> m_view;
};

} // namespace

// The module's plugin object: what the program finds when it loads velquin_webengine.so.
class WebEngineBrowserModule : public QObject, public BrowserEngineModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELQUIN_BROWSER_ENGINE_MODULE_IID)
    Q_INTERFACES(BrowserEngineModule)
public:
    std::unique_ptr<BrowserEngine> createEngine(QWidget *parent) override
    {
        return std::make_unique<WebEngineBrowser>(parent);
    }
};

#include "webenginebrowser.moc"
