#include "windows/browserengineloader.h"

#include "windows/browserengine.h"
#include "windows/browsersharecontext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <unistd.h>

namespace BrowserEngineLoader {

QStringList searchPath()
{
    // Beside the executable (the build tree), then where an installation puts it, wherever the
    // installation was made (<prefix>/bin/velquin, <prefix>/lib/velquin/).
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder, programFolder + QStringLiteral("/../lib/velquin")};
    for (const QString &folder : QStringLiteral(VELQUIN_ENGINE_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    return folders;
}

QString modulePath()
{
    for (const QString &folder : searchPath()) {
        const QString path = folder + QStringLiteral("/velquin_webengine.so");
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace BrowserEngineLoader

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
        const QString path = BrowserEngineLoader::modulePath();
        if (path.isEmpty()) {
            qWarning("velquin: the browser engine module velquin_webengine.so was not found");
            return nullptr;
        }
        // Chromium's sandbox refuses to run as root; only then is it switched off, before the
        // engine starts. An ordinary user keeps the sandbox.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QuietEngineStart();
        ShareOpenGLContextsForBrowser();
        QLibrary library(path);
        auto create = reinterpret_cast<CreateEngine>(library.resolve(BrowserEngineEntryPoint));
        if (!create)
            qWarning("velquin: %s", qPrintable(library.errorString()));
        return create; // the module stays loaded for the rest of the run
    }

    CreateEngine m_create = nullptr;
};

} // namespace

template <>
std::unique_ptr<BrowserEngineFactory> InstalledService<BrowserEngineFactory>::makeDefault()
{
    return std::make_unique<ModuleBrowserEngineFactory>();
}
