#pragma once

#include "platform/clipboard.h"

#include <QStringList>

// A clipboard for tests: keeps the texts it was given.
class RecordingClipboard : public ClipboardService {
public:
    using Service = ClipboardService; // what ScopedFake installs it as

    QStringList texts;
    void setText(const QString &text) override { texts << text; }
};
