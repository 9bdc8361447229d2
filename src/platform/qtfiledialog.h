#pragma once

#include "platform/filedialog.h"

// Qt's own dialog rather than the desktop's, so that it looks and behaves the same everywhere.
class QtFileDialog : public FileDialogService {
public:
    std::optional<QString> choose(const FileDialogRequest &request) override;
};
