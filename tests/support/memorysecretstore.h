#pragma once

#include "platform/secretstore.h"

#include <QMap>

// A secret store for tests: keeps the secrets in memory, or, with `answers` false, behaves as a
// desktop without a secret store (nothing is read or kept).
class MemorySecretStore : public SecretStore {
public:
    QMap<QString, QString> secrets;
    bool answers = true;

    std::optional<QString> read(const QString &key) override
    {
        if (!answers || !secrets.contains(key))
            return std::nullopt;
        return secrets.value(key);
    }
    bool write(const QString &key, const QString &secret) override
    {
        if (answers)
            secrets.insert(key, secret);
        return answers;
    }
};
