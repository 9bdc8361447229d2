#pragma once

#include "platform/secretstore.h"

#include <QMap>
#include <functional>

// A secret store for tests: keeps the secrets in memory, or, with `answers` false, behaves as a
// desktop without a secret store or one that refuses (nothing is read or kept). `whileWaiting`
// runs inside each call, where the real store waits for the keyring with the application's
// events going on (a slow keyring, or one showing its prompt).
class MemorySecretStore : public SecretStore {
public:
    using Service = SecretStore; // what ScopedFake installs it as

    QMap<QString, QString> secrets;
    bool answers = true;
    std::function<void()> whileWaiting;

    std::optional<QString> read(const QString &key) override
    {
        wait();
        if (!answers || !secrets.contains(key))
            return std::nullopt;
        return secrets.value(key);
    }
    bool write(const QString &key, const QString &secret) override
    {
        wait();
        if (answers)
            secrets.insert(key, secret);
        return answers;
    }

private:
    void wait()
    {
        if (whileWaiting)
            whileWaiting();
    }
};
