#pragma once

#include "windows/browserengine.h"

#include <QString>
#include <QWidget>
#include <memory>

// The browser window: shows one local page or web address, keeps its place between runs in the
// settings store (section Settings, MainLeft/MainTop/MainWidth/MainHeight in twips), takes the
// page's title as its caption, and prints the page once, through the print dialog, when asked to,
// telling a print that failed.
class frmWeb : public QWidget {
    Q_OBJECT

public:
    // Loading the window reads the stored place and navigates to StartURL.
    explicit frmWeb(QWidget *parent = nullptr);
    ~frmWeb() override;

    // Public state kept while the window is unloaded and loaded again.
    static inline QString StartURL;   // the page to open at load; "" shows an empty browser
    static inline bool ifPrint = false; // print the page once its first load has succeeded

    // Asks the user where and how to print; false when the user cancels. The program leaves it to
    // the engine's print dialog; tests answer for the user.
    using PrintPrompt = BrowserEngine::PrintPrompt;
    static void setPrintPrompt(PrintPrompt prompt);

    BrowserEngine *engine() const { return m_engine.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void restorePlacement();
    void storePlacement() const;
    void pageLoaded(bool ok);
    // A page printed on a printer: a print that failed is told.
    void printEnded(bool ok);
    // A page printed to a PDF file: the file is written whole, or left as it was with a message
    // (also when the engine made no PDF).
    bool writePrintedPdf(const QString &path, const QByteArray &pdf);

    std::unique_ptr<BrowserEngine> m_engine;
    bool m_firstLoadSeen = false;
};
