#pragma once

#include "platform/installedservice.h"

#include <QString>

// The system clipboard: emptied, then given a plain text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setText(const QString &text) = 0;
};

template <>
std::unique_ptr<ClipboardService> InstalledService<ClipboardService>::makeDefault();
