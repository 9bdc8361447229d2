#include "windows/browserengineloader.h"

#include "platform/programmodule.h"
#include "windows/browserengine.h"
#include "windows/browsersharecontext.h"

#include <QLoggingCategory>
#include <unistd.h>

namespace {

// The engine reports its set-up (graphics, surfaces, parameters) line by line on the terminal
// at the first browser window. Those reports are for whoever asks: QT_LOGGING_RULES (or
// QT_LOGGING_CONF) brings them back, as its rules go before these; so do Chromium flags of the
// user's own.
void QuietEngineStart()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
}

using CreateEngine = BrowserEngine *(*)(QWidget *);

class ModuleBrowserEngineFactory : public BrowserEngineFactory {
public:
    std::unique_ptr<BrowserEngine> create(QWidget *parent) override
    {
        if (!m_create)
            m_create = load();
        return m_create ? std::unique_ptr<BrowserEngine>(m_create(parent)) : nullptr;
    }

private:
    static CreateEngine load()
    {
        if (ProgramModule::path(QLatin1String(BrowserEngineModule)).isEmpty()) {
            qWarning("velquin: the browser engine module %s was not found", BrowserEngineModule);
            return nullptr;
        }
        // Chromium's sandbox refuses to run as root; only then is it switched off, before the
        // engine starts. An ordinary user keeps the sandbox.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QuietEngineStart();
        ShareOpenGLContextsForBrowser();
        return reinterpret_cast<CreateEngine>(
            ProgramModule::resolve(QLatin1String(BrowserEngineModule), BrowserEngineEntryPoint));
    }

    CreateEngine m_create = nullptr;
};

} // namespace

template <>
std::unique_ptr<BrowserEngineFactory> InstalledService<BrowserEngineFactory>::makeDefault()
{
    return std::make_unique<ModuleBrowserEngineFactory>();
}
