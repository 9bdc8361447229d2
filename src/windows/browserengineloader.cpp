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

class ModuleBrowserEngineFactory : public BrowserEngineFactory {
public:
    std::unique_ptr<BrowserEngine> create(QWidget *parent) override
    {
        if (!m_module)
            m_module = load();
        return m_module ? m_module->createEngine(parent) : nullptr;
    }

private:
    static BrowserEngineModule *load()
    {
        if (ProgramModule::path(QLatin1String(BrowserEngineModuleFile)).isEmpty()) {
            qWarning("velquin: the browser engine module %s was not found", BrowserEngineModuleFile);
            return nullptr;
        }
        // Chromium's sandbox refuses to run as root; only then is it switched off, before the
        // engine starts. An ordinary user keeps the sandbox.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QuietEngineStart();
        ShareOpenGLContextsForBrowser();
        return ProgramModule::load<BrowserEngineModule>(QLatin1String(BrowserEngineModuleFile));
    }

    BrowserEngineModule *m_module = nullptr;
};

} // namespace

template <>
std::unique_ptr<BrowserEngineFactory> InstalledService<BrowserEngineFactory>::makeDefault()
{
    return std::make_unique<ModuleBrowserEngineFactory>();
}
