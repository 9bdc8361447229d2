#include "platform/qtfiledialog.h"

#include "platform/filenameending.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// Qt's dialog adds its default suffix only to a name without any dot, and asks whether to replace
// the file only for the name it will return: a typed "zhang 2026.12.14" would be returned as it is
// and never asked about. The ending is added to the typed name here, before the dialog's own
// check, so that its replace question names the file that will be written.
class EndingFileDialog : public QFileDialog {
public:
    EndingFileDialog(QWidget *parent, const QString &ending) : QFileDialog(parent), m_ending(ending)
    {
        setDefaultSuffix(ending);
    }

    void accept() override
    {
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!m_ending.isEmpty() && edit) {
            const QString typed = edit->text();
            if (!typed.isEmpty() && !QFileInfo(directory(), typed).isDir())
                edit->setText(NameWithEnding(typed, m_ending));
        }
        QFileDialog::accept();
    }

private:
    QString m_ending;
};

} // namespace

std::optional<QString> QtFileDialog::choose(const FileDialogRequest &request)
{
    EndingFileDialog dialog(request.parent, request.ending);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool open = request.mode == FileDialogRequest::Mode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program speaks Chinese whether or not Qt's own translations are installed.
    dialog.setWindowTitle(!request.title.isEmpty() ? request.title
                          : open                   ? QStringLiteral("打开")
                                                   : QStringLiteral("另存为"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围(&I)："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名(&N)："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型(&T)："));
    dialog.setLabelText(QFileDialog::Accept, open ? QStringLiteral("打开(&O)") : QStringLiteral("保存(&S)"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    // Qt leaves these two labels without their fields, so their access letters would show as
    // "&" and lead nowhere.
    for (const auto &[labelName, fieldName] : {std::pair{"lookInLabel", "lookInCombo"},
                                               std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(labelName));
        auto *field = dialog.findChild<QWidget *>(QLatin1String(fieldName));
        if (label && field)
            label->setBuddy(field);
    }
    if (!request.nameFilters.isEmpty())
        dialog.setNameFilters(request.nameFilters);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}
