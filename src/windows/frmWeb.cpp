/*
 * A browser window built around an engine from the installed BrowserEngineFactory, with a plain
 * message in its place when none can be created. The engine's callbacks update the title, report
 * print failures and write printed PDFs. The window's position and size are read from settings in
 * twips when it is built and written back when it closes. One print prompt, set through
 * setPrintPrompt, is shared by all these windows. The first page load prints once when ifPrint is
 * set.
 */
#include "windows/frmWeb.h"

#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "platform/wholefile.h"
#include "windows/browserengine.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A function-local static, created on first use, holds the single prompt that all frmWeb windows
// share.
frmWeb::PrintPrompt &printPrompt()
{
    static frmWeb::PrintPrompt prompt; // empty: the engine's print dialog
    return prompt;
}

// A stored number of twips as pixels; nothing when the key is absent or not a number.
std::optional<int> storedPixels(const char *key)
{
    // ok stays false when the key is missing or its text is not an integer. A stored "0" is valid
    // and gives 0 pixels.
    bool ok = false;
    const int twips = SettingsStore::GetSetting(QStringLiteral("Settings"), QLatin1String(key)).toInt(&ok);
    return ok ? std::optional<int>(Twips::toPixels(twips)) : std::nullopt;
}

} // namespace

void frmWeb::setPrintPrompt(PrintPrompt prompt)
{
    // The new prompt applies to every later print in every window.
    printPrompt() = std::move(prompt);
}

frmWeb::frmWeb(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Velquin"));
    resize(Twips::toPixels(7815), Twips::toPixels(6000));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // create may return null. The callbacks below are set only when it does not.
    m_engine = InstalledService<BrowserEngineFactory>::get().create(this);
    if (m_engine) {
        m_engine->titleChanged = [this](const QString &title) { setWindowTitle(title); };
        m_engine->loadFinished = [this](bool ok) { pageLoaded(ok); };
        m_engine->printFinished = [this](bool ok) { printEnded(ok); };
        m_engine->writePdf = [this](const QString &path, const QByteArray &pdf) { return writePrintedPdf(path, pdf); };
        layout->addWidget(m_engine->widget());
    } else {
        auto *missing = new QLabel(QStringLiteral("无法加载浏览器组件，页面不能显示。"), this);
        missing->setAlignment(Qt::AlignCenter);
        layout->addWidget(missing);
    }

    // The placement is restored before navigation starts.
    restorePlacement();
    if (m_engine && !StartURL.isEmpty())
        m_engine->navigate(StartURL);
}

frmWeb::~frmWeb() = default;

void frmWeb::restorePlacement()
{
    // Geometry starts from the current values, so a missing key leaves that value unchanged.
    QRect place(pos(), size());
    const auto left = storedPixels("MainLeft");
    const auto top = storedPixels("MainTop");
    if (left)
        place.moveLeft(*left);
    if (top)
        place.moveTop(*top);
    if (const auto width = storedPixels("MainWidth"))
        place.setWidth(*width);
    if (const auto height = storedPixels("MainHeight"))
        place.setHeight(*height);
    if (left || top) // a stored place is asked for even where it equals the current one (0, 0)
        move(place.topLeft());
    // The size is applied whether or not any size key was stored.
    resize(place.size());
}

void frmWeb::storePlacement() const
{
    // A minimized window's geometry is not stored, so the last normal one stays in settings.
    if (isMinimized())
        return;
    const auto store = [](const char *key, int pixels) {
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QLatin1String(key),
                                   QString::number(pixels * Twips::PerPixel));
    };
    store("MainLeft", pos().x());
    store("MainTop", pos().y());
    store("MainWidth", width());
    store("MainHeight", height());
}

void frmWeb::closeEvent(QCloseEvent *event)
{
    storePlacement();
    event->accept();
}

void frmWeb::printEnded(bool ok)
{
    if (!ok)
        MsgBox(QStringLiteral("无法打印此页：打印没有完成。\n请检查打印机后再打印一次。"), MessageIcon::Exclamation,
               MessageButtons::Ok, this);
}

bool frmWeb::writePrintedPdf(const QString &path, const QByteArray &pdf)
{
    WriteFailure failure;
    // Empty PDF data counts as a failure and nothing is written.
    if (!pdf.isEmpty() && WholeFile::write(path, pdf, &failure))
        return true;
    const QString reason = pdf.isEmpty() ? QStringLiteral("浏览器组件没有生成 PDF 内容") : WriteFailureText(failure);
    MsgBox(QStringLiteral("无法保存打印的 PDF 文件：%1\n原因：%2。").arg(path, reason), MessageIcon::Exclamation,
           MessageButtons::Ok, this);
    // false tells the engine that the PDF was not saved.
    return false;
}

void frmWeb::pageLoaded(bool ok)
{
    // The print request belongs to the page this window was loaded with: its first load takes the
    // request whatever the outcome, so a later page (a link followed) is never printed by it.
    if (m_firstLoadSeen)
        return;
    // This is set before checking ifPrint, so later loads return early at the check above.
    m_firstLoadSeen = true;
    if (!ifPrint)
        return;
    // ifPrint is cleared even when the load failed, so the request is used up either way.
    ifPrint = false;
    if (!ok)
        return;
    // Printing uses the shared prompt. A failed print is reported through printEnded.
    m_engine->print(printPrompt(), this);
}
