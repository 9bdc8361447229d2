#include "designer/designercommands.h"

#include "designer/configfilekind.h"
#include "designer/designermodel.h"
#include "designer/examplefolder.h"
#include "designer/vqcconfigfile.h"
#include "platform/dialogstartfolder.h"
#include "platform/filedialog.h"
#include "platform/gbkloss.h"
#include "platform/messagebox.h"
#include "platform/programdir.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool AcceptConfigFilePath(const QString &path, QWidget *owner)
{
    if (ConfigFileKindOf(path) != ConfigFileKind::None)
        return true;
    MsgBox(QStringLiteral("无法打开文件：") + path + QStringLiteral("\n只能打开 VQC、DI4 和 DIY 格式的配置文件。"),
           MessageIcon::Exclamation, MessageButtons::Ok, owner);
    return false;
}

DesignerCommands::DesignerCommands(DesignerModel &model, DesignerCommandHost &host, QWidget *owner)
    : m_model(model), m_host(host), m_owner(owner)
{
}

QString DesignerCommands::unsavedQuestion()
{
    return QStringLiteral("文件未保存，是否存盘？");
}

bool DesignerCommands::settleUnsavedChanges()
{
    if (!m_model.IfSave())
        return true;
    switch (MsgBox(unsavedQuestion(), MessageIcon::Question, MessageButtons::YesNoCancel, m_owner)) {
    case MessageAnswer::Yes: return Save();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

void DesignerCommands::New()
{
    if (!settleUnsavedChanges())
        return;
    m_model.setUseFile(QString()); // cleared first, so the reset ties the configuration to no file
    m_model.NewOrOpen();
    m_model.setUseBaseFile(QString());
    m_model.setIfSave(false);
    m_model.showPlainCaption();
}

void DesignerCommands::Open()
{
    if (!settleUnsavedChanges())
        return;
    CommonDialog dlgSave(m_owner);
    dlgSave.Filter = OpenConfigFilter();
    dlgSave.InitDir = FolderOfFile(m_model.UseFile());
    if (!dlgSave.ShowOpen())
        return;
    const QString path = dlgSave.FileName;
    if (!AcceptConfigFilePath(path, m_owner))
        return;
    if (!m_host.openFile(path))
        return; // the reader has said why; the designer is as it was
    m_model.showFileCaption();
    m_model.setIfSave(false);
}

bool DesignerCommands::write(const QString &path)
{
    if (!AcceptGbkLoss(VQCConfigFile::Text(m_model.configuration()), m_owner))
        return false;
    WriteFailure failure;
    if (m_model.SaveFile(path, &failure))
        return true;
    MsgBox(QStringLiteral("无法保存文件：%1\n原因：%2。").arg(path, WriteFailureText(failure)), MessageIcon::Exclamation,
           MessageButtons::Ok, m_owner);
    return false;
}

bool DesignerCommands::Save()
{
    const QString file = m_model.UseFile();
    // No file yet, one of the read-only formats, or one of the shop's examples: a name is asked for.
    if (ConfigFileKindOf(file) != ConfigFileKind::VQC || IsInExampleFolder(file))
        return SaveAs();
    return write(file);
}

bool DesignerCommands::SaveAs()
{
    CommonDialog dlgSave(m_owner);
    dlgSave.Filter = QStringLiteral("Velquin新版文件(*.VQC)|*.VQC");
    dlgSave.DefaultExt = QStringLiteral("VQC"); // so that the file can be opened again
    const QString current = m_model.UseFile();
    // An example is saved among the user's own documents, under its own name, not over the shop's.
    const bool example = IsInExampleFolder(current);
    dlgSave.InitDir = example ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : FolderOfFile(current);
    dlgSave.FileName = m_model.saveDialogFileName();
    const QFileInfo info(current);
    if (dlgSave.FileName.isEmpty() && !info.completeBaseName().isEmpty()) {
        // The current file's name, beside it or, for an example, in the documents folder; one of
        // the read-only formats is offered as a .VQC.
        const QString name = ConfigFileKindOf(current) == ConfigFileKind::VQC
            ? info.fileName()
            : info.completeBaseName() + QStringLiteral(".VQC");
        dlgSave.FileName = example ? name : info.absoluteDir().filePath(name);
    }
    if (!dlgSave.ShowSave())
        return false;
    const QString path = dlgSave.FileName;
    m_model.setSaveDialogFileName(path); // the next Save As offers it again, written or not
    return write(path);
}

void DesignerCommands::Output()
{
    m_host.showOutput();
}

bool DesignerCommands::Print()
{
    const std::optional<QString> report = m_host.htmlReport();
    if (!report) {
        MsgBox(QStringLiteral("无法生成打印页：缺少报表头文件 htmlout/top.htm。"), MessageIcon::Exclamation,
               MessageButtons::Ok, m_owner);
        return false;
    }
    const QString page = ProgramDir::file(QStringLiteral("temp.htm"));
    WriteFailure failure;
    if (!TextFile::writeWhole(page, *report, &failure)) {
        MsgBox(QStringLiteral("无法写入打印页：%1\n原因：%2。").arg(page, WriteFailureText(failure)),
               MessageIcon::Exclamation, MessageButtons::Ok, m_owner);
        return false;
    }
    m_host.printPage(page);
    return true;
}

bool DesignerCommands::queryClose(bool mayEndProgram)
{
    if (!settleUnsavedChanges())
        return false;
    m_host.unloadOutput();
    if (mayEndProgram
        && SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm")).trimmed()
               == QLatin1String("1"))
        EndProgram();
    return true;
}
