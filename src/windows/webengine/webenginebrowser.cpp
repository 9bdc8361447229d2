// The browser engine module: Qt WebEngine behind the BrowserEngine interface. Loaded by the
// program on the first browser window, never linked into it.
#include "windows/browserengine.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

class WebEngineBrowser : public BrowserEngine {
public:
    explicit WebEngineBrowser(QWidget *parent) : m_view(new QWebEngineView(parent))
    {
        // The local pages beside the program are GBK; one that does not say so is read as GBK.
        m_view->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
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

    ~WebEngineBrowser() override { delete m_view.data(); }

    QWidget *widget() override { return m_view; }

    void navigate(const QString &address) override { m_view->setUrl(QUrl::fromUserInput(address)); }

    void print(const PrintPrompt &prompt, QWidget *parent) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const bool accepted = prompt ? prompt(*printer, parent)
                                     : QPrintDialog(printer.get(), parent).exec() == QDialog::Accepted;
        if (!accepted)
            return;
        m_printer = std::move(printer);
        m_view->print(m_printer.get());
    }

private:
    std::unique_ptr<QPrinter> m_printer; // lives until the view has printed on it
    QPointer<QWebEngineView> m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT BrowserEngine *velquinCreateBrowserEngine(QWidget *parent)
{
    return new WebEngineBrowser(parent);
}
