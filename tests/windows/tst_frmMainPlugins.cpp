#include "windows/frmMain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTest>

namespace {

// Whether an image-format plugin is mapped into this process.
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

} // namespace

// The start window draws all its pictures itself: showing it loads no image-format plugin (each
// one costs start-up time). Nothing in this executable reads a picture before that check.
class tst_frmMainPlugins : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showingTheStartWindowLoadsNoImagePlugin()
    {
        QVERIFY(!imageFormatPluginLoaded());
        frmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QVERIFY(!imageFormatPluginLoaded());
    }
    // The check above would see a plugin: asking for the readable formats loads them all.
    void theCheckSeesALoadedPlugin()
    {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
        if (plugins.entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty())
            QSKIP("no image-format plugin is installed");
        QImageReader::supportedImageFormats();
        QVERIFY(imageFormatPluginLoaded());
    }
};

QTEST_MAIN(tst_frmMainPlugins)
#include "tst_frmMainPlugins.moc"
