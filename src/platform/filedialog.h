#pragma once

#include "platform/installedservice.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// What a window asks of the file dialog service.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString proposedName;   // the name the dialog starts with, may be empty
    QString folder;         // the folder it starts in when the proposed name names none
    QString ending;         // save: the ending every chosen name gets (NameWithEnding), may be empty
    QStringList nameFilters; // Qt name filters, the first one selected
    QWidget *parent = nullptr;
    QString title; // the dialog's own ("打开", "另存为") when empty
};

// Shows the dialog modal to the request's parent; the chosen full path, or nothing when cancelled.
// The program installs Qt's dialog at start (InstallDialogServices), tests a ScriptedFileDialog;
// where none is installed (no display), nothing is chosen.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> choose(const FileDialogRequest &request) = 0;
};

template <>
std::unique_ptr<FileDialogService> InstalledService<FileDialogService>::makeDefault();

// The common file dialog a window places (dlgSave, dlgOutput): the caller sets `Filter`,
// `FileName` and, where it has them, `DefaultExt` and `InitDir`, and shows it; afterwards
// `FileName` holds the chosen path as the dialog returned it, with `DefaultExt` added unless the
// name already ends in it (the dialog adds it before it asks whether to replace a file, so its
// question names the file that will be written). A cancel returns false and empties `FileName`,
// so a caller never mistakes it for the name of an earlier choice.
//
// The dialog starts in `InitDir` (the folder of the file being edited) when that exists, else in
// the last folder a dialog was confirmed in, else in the user's documents folder.
class CommonDialog {
public:
    explicit CommonDialog(QWidget *owner = nullptr) : m_owner(owner) {}

    QString FileName;
    QString Filter; // "description|masks|..." pairs
    QString DefaultExt; // without the dot, e.g. "VQC"; empty: the name is kept as chosen
    QString InitDir;
    QString DialogTitle; // empty: the dialog's own title

    bool ShowOpen();
    bool ShowSave();

private:
    bool show(FileDialogRequest::Mode mode);
    QWidget *m_owner;
};
