// The desktop's secret store through QtKeychain, in the module velquin_blogservices.so.
#include "platform/blogservices/moduleservices.h"
#include "platform/secretstore.h"

#include "platform/settingsstore.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <qt6keychain/keychain.h>

namespace {

// A store that does not answer within this time counts as absent; an unlock prompt of the
// desktop's keyring is answered well within it.
constexpr std::chrono::seconds StoreTimeout(60);

class KeychainSecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString &key) override
    {
        auto *job = new QKeychain::ReadPasswordJob(QLatin1String(SettingsStore::Application));
        job->setKey(key);
        std::optional<QString> secret;
        run(job, [&] { secret = job->textData(); });
        return secret;
    }

    bool write(const QString &key, const QString &secret) override
    {
        auto *job = new QKeychain::WritePasswordJob(QLatin1String(SettingsStore::Application));
        job->setKey(key);
        job->setTextData(secret);
        bool written = false;
        run(job, [&] { written = true; });
        return written;
    }

private:
    // Starts the job and waits for it, calling `succeeded` when it succeeds in time. The job
    // deletes itself once finished, also when it outlives the wait.
    static void run(QKeychain::Job *job, const std::function<void()> &succeeded)
    {
        job->setInsecureFallback(false); // never a plain-text copy in a settings file
        job->setAutoDelete(true);
        QEventLoop loop;
        bool finished = false;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
            finished = true;
            if (done->error() == QKeychain::NoError)
                succeeded();
            loop.quit();
        });
        QTimer::singleShot(StoreTimeout, &loop, &QEventLoop::quit);
        job->start();
        if (!finished)
            loop.exec();
    }
};

} // namespace

std::unique_ptr<SecretStore> makeKeychainSecretStore()
{
    return std::make_unique<KeychainSecretStore>();
}
