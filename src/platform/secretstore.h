#pragma once

#include "platform/installedservice.h"

#include <QString>
#include <optional>

// The desktop's secret store (the Secret Service of the session's keyring): passwords are kept
// there under the application "Velquin" and a key, never in a settings file. Where no store
// answers, nothing is kept. Calls wait for the store while the application's events go on.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret kept under `key`; nothing when none is kept or no store answers.
    virtual std::optional<QString> read(const QString &key) = 0;
    // Keeps `secret` under `key`, replacing what was kept; false when no store took it.
    virtual bool write(const QString &key, const QString &secret) = 0;
};

// The real store lives in the module velquin_blogservices.so (platform/blogservicesmodule.h),
// loaded at the first use, so that QtKeychain is not loaded at every start; without the module
// nothing is kept.

template <>
std::unique_ptr<SecretStore> InstalledService<SecretStore>::makeDefault();
