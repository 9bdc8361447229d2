#include "startup/mdlVelquin.h"

#include "app/catalogcorpcell.h"
#include "app/catalogfiles.h"
#include "app/clsRegistry.h"
#include "app/forms.h"
#include "app/programversion.h"
#include "app/startupchoice.h"
#include "designer/configfilekind.h"
#include "designer/frmDIY.h"
#include "platform/filenotread.h"
#include "platform/dialogservices.h"
#include "platform/messagebox.h"
#include "platform/programdir.h"
#include "platform/qttranslations.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "startup/showdrawn.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The document type, at every start. The open command names this executable (quoted, so a path
// with blanks stays one word) followed by the file.
void RegisterFileType()
{
    const QString type = QStringLiteral("Velquin.Document");
    const QString command = QLatin1Char('"') + QCoreApplication::applicationFilePath() + QStringLiteral("\" %1");
    objRegistry().SetRegistryValue(Registry::ClassesRoot, QStringLiteral(".VQC"), {}, type, 8, 0);
    objRegistry().SetRegistryValue(Registry::ClassesRoot, type, {}, QStringLiteral("Velquin配置文件"), 8, 0);
    objRegistry().SetRegistryValue(Registry::ClassesRoot, type + QStringLiteral("\\shell\\open\\command"), {},
                                   command, 8, 0);
}

// The manufacturer lists come first: the designer fills its lists from them when it loads.
// Returns false when corp.nte is there but could not be read.
bool LoadCorpList()
{
    const bool read = LoadCorpNames(ProgramDir::file(QStringLiteral("corp.nte")), CorpNames());
    CatalogCorpNames() = CorpNames(); // the positions the catalogue is indexed by for the run
    return read;
}

// Returns the price lists whose reading stopped before lines that hold models.
QList<PriceListStop> LoadPriceLists()
{
    QList<PriceListStop> stops;
    for (const char *name : {"price.nte", "priceself.nte"}) {
        if (std::optional<PriceListStop> stop
            = LoadPriceList(ProgramDir::file(QLatin1String(name)), CatalogCorpNames(), PriceCatalog()))
            stops << *stop;
    }
    return stops;
}

// What became of the configuration file the command line names.
enum class CommandLineFile { None, Opened, Unreadable };

// Opens it in the designer, after a test that it can be read.
CommandLineFile OpenCommandLineFile(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return CommandLineFile::None;
    const QString path = CommandLinePath(commandLine);
    if (ConfigFileKindOf(path) == ConfigFileKind::None)
        return CommandLineFile::None;
    // Only a regular file: opening a named pipe would wait for a writer, with no window shown.
    QFile test(path);
    if (!QFileInfo(path).isFile() || !test.open(QIODevice::ReadOnly))
        return CommandLineFile::Unreadable;
    test.close();
    frmDIY &designer = Forms::get<frmDIY>();
    designer.show();
    designer.openFile(path);
    return CommandLineFile::Opened;
}

// The first setting in a run that cannot be kept is told; the others go the same way unsaid. A
// settings file that is not read is named instead, when the first setting is read.
void TellWhenSettingsCannotBeKept()
{
    SettingsStore::setFailureNotice([](WriteFailure failure) {
        MsgBox(QStringLiteral("无法保存设置：%1。\n本次运行中更改的设置在程序退出后不会保留。").arg(WriteFailureText(failure)),
               MessageIcon::Exclamation);
    });
    SettingsStore::setRefusalNotice([](const QString &path) {
        MsgBox(FileNotReadText(QStringLiteral("设置文件"), path)
                   + QStringLiteral("，本次运行使用默认设置。\n本次运行中更改的设置在程序退出后不会保留。"),
               MessageIcon::Exclamation);
    });
}

void ShowSplash()
{
    Forms::get<frmSplash>().show();
}

// Tells the user once that corp.nte could not be read and which price lists stopped early: over
// the first window, after the splash when one is shown.
void ReportCatalogueStops(bool corpNamesRead, const QList<PriceListStop> &stops)
{
    if (corpNamesRead && stops.isEmpty())
        return;
    const QString message = corpNamesRead
        ? PriceListStopMessage(stops)
        : UnreadableCorpNamesMessage(ProgramDir::file(QStringLiteral("corp.nte")), stops);
    const auto show = [message] {
        MsgBox(message, MessageIcon::Exclamation, MessageButtons::Ok, QApplication::activeWindow());
    };
    if (Forms::isLoaded<frmSplash>())
        QObject::connect(&Forms::get<frmSplash>(), &QObject::destroyed, qApp,
                         [show] { QTimer::singleShot(0, qApp, show); });
    else
        QTimer::singleShot(0, qApp, show);
}

QWidget &FirstWindowOf(FirstWindow first)
{
    switch (first) {
    case FirstWindow::Designer: return Forms::get<frmDIY>();
    case FirstWindow::Start: return Forms::get<frmMain>();
    case FirstWindow::Splash: break;
    }
    return Forms::get<frmSplash>();
}

// Windows still loaded when the event loop ends (hidden ones too) are destroyed before the
// application object, so that the browser engine closes its pages before its profile.
void DestroyRemainingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows) {
        if (window && !window->parentWidget())
            delete window.data();
    }
}

} // namespace

void StartUp(const QStringList &arguments)
{
    TellWhenSettingsCannotBeKept();
    const QString commandLine = CommandLineText(arguments);
    const QString section = QStringLiteral("Settings");
    const FirstWindow first = ChooseFirstWindow(SettingsStore::GetSetting(section, QStringLiteral("ShowSplash")),
                                                SettingsStore::GetSetting(section, QStringLiteral("ShowDIYForm")));
    const bool corpNamesRead = LoadCorpList();
    if (commandLine.isEmpty()) {
        // No first window needs a price list or the document type registered before the user
        // acts on it: the window is drawn first, and both are done before the user's first input
        // reaches it.
        ShowDrawn(FirstWindowOf(first));
        RegisterFileType();
        ReportCatalogueStops(corpNamesRead, LoadPriceLists());
        return;
    }
    RegisterFileType();
    const QList<PriceListStop> stops = LoadPriceLists();
    switch (OpenCommandLineFile(commandLine)) {
    case CommandLineFile::Opened:
        break;
    case CommandLineFile::Unreadable:
        ShowSplash();
        break;
    case CommandLineFile::None:
        FirstWindowOf(first).show();
        break;
    }
    ReportCatalogueStops(corpNamesRead, stops);
}

int Main(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Velquin"));
    QApplication::setApplicationVersion(ProgramVersion());
    InstallQtTranslations(app);
    InstallDialogServices();
    StartUp(QApplication::arguments());
    const int exitCode = app.exec();
    DestroyRemainingWindows();
    return exitCode;
}
