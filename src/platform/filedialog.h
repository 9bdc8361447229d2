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
    QStringList nameFilters; // Qt name filters, the first one selected
    QWidget *parent = nullptr;
};

// Shows the dialog modal to the request's parent; the chosen full path, or nothing when cancelled.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> choose(const FileDialogRequest &request) = 0;
};

template <>
std::unique_ptr<FileDialogService> InstalledService<FileDialogService>::makeDefault();

// The common file dialog a window places (dlgSave, dlgOutput): the caller sets `Filter` and
// `FileName` and shows it; afterwards `FileName` holds the chosen path exactly as the dialog
// returned it, with no extension added. A cancel returns false and empties `FileName`, so a caller
// never mistakes it for the name of an earlier choice.
class CommonDialog {
public:
    explicit CommonDialog(QWidget *owner = nullptr) : m_owner(owner) {}

    QString FileName;
    QString Filter; // "description|masks|..." pairs

    bool ShowOpen();
    bool ShowSave();

private:
    bool show(FileDialogRequest::Mode mode);
    QWidget *m_owner;
};
