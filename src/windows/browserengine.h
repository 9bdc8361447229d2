#pragma once

#include "platform/installedservice.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The web browser the browser window embeds, reduced to what the window uses: navigate to a local
// path or web address, hear the page's title and the end of each load, and print the loaded page.
// The real one (Qt WebEngine) lives in a module loaded on first use, so that the program's start
// does not pay for it; tests use a fake.
class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;

    // The view to place in the window (parented to the widget given at creation).
    virtual QWidget *widget() = 0;
    virtual void navigate(const QString &address) = 0;
    // Asks the user where and how to print through `prompt` (the print dialog when it is empty)
    // and prints the loaded page there; printFinished follows a print on a printer that started.
    // Printing lives with the engine, so that Qt PrintSupport is not loaded at every start.
    // A printer that writes a PDF file gets the engine's own PDF of the page, laid out on the
    // printer's pages with its text kept as text: such a print ends in writePdf, which writes that
    // document to the file.
    using PrintPrompt = std::function<bool(QPrinter &printer, QWidget *parent)>;
    virtual void print(const PrintPrompt &prompt, QWidget *parent) = 0;

    std::function<void(const QString &title)> titleChanged;
    std::function<void(bool ok)> loadFinished;
    std::function<void(bool ok)> printFinished;
    // Makes `pdf` the whole content of the file at `path`; false when it could not. An empty `pdf`
    // is the engine's failure to make one: the file is left as it is.
    std::function<bool(const QString &path, const QByteArray &pdf)> writePdf;
};

class BrowserEngineFactory {
public:
    virtual ~BrowserEngineFactory() = default;
    // A new engine whose widget is a child of `parent`; null when no engine can be had.
    virtual std::unique_ptr<BrowserEngine> create(QWidget *parent) = 0;
};

template <>
std::unique_ptr<BrowserEngineFactory> InstalledService<BrowserEngineFactory>::makeDefault();

// What the engine module (velquin_webengine.so, windows/browserengineloader.h) offers.
class BrowserEngineModule {
public:
    virtual ~BrowserEngineModule() = default;
    virtual std::unique_ptr<BrowserEngine> createEngine(QWidget *parent) = 0;
};

// Change the version with any change of BrowserEngineModule or BrowserEngine.
#define VELQUIN_BROWSER_ENGINE_MODULE_IID "org.velquin.BrowserEngineModule/3"
Q_DECLARE_INTERFACE(BrowserEngineModule, VELQUIN_BROWSER_ENGINE_MODULE_IID)
