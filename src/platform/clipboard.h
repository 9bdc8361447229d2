#pragma once

#include "platform/installedservice.h"

#include <QString>
#include <QStringList>

// The system clipboard: emptied, then given a plain text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setText(const QString &text) = 0;
};

template <>
std::unique_ptr<ClipboardService> InstalledService<ClipboardService>::makeDefault();

// A clipboard for tests: keeps the texts it was given.
class RecordingClipboard : public ClipboardService {
public:
    QStringList texts;
    void setText(const QString &text) override { texts << text; }
};
