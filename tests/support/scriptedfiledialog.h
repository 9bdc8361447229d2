#pragma once

#include "platform/filedialog.h"

#include <QList>

// A file dialog for tests: answers each request with the next scripted answer (a path, or nothing
// for a cancel; a cancel once the script is used up) and keeps every request it saw.
class ScriptedFileDialog : public FileDialogService {
public:
    using Service = FileDialogService; // what ScopedFake installs it as

    QList<std::optional<QString>> answers;
    QList<FileDialogRequest> requests;

    std::optional<QString> choose(const FileDialogRequest &request) override
    {
        requests << request;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};
