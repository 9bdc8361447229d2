#pragma once

#include <QObject>
#include <memory>

class HttpClient;
class SecretStore;

// The module holding the blog posting's transfer and password store (Qt Network, QtKeychain),
// loaded through ProgramModule at the first request or password.
inline constexpr char BlogServicesModuleFile[] = "velquin_blogservices.so";

class BlogServicesModule {
public:
    virtual ~BlogServicesModule() = default;
    virtual std::unique_ptr<HttpClient> createHttpClient() = 0;
    virtual std::unique_ptr<SecretStore> createSecretStore() = 0;
};

// Change the version with any change of BlogServicesModule, HttpClient or SecretStore.
#define VELQUIN_BLOG_SERVICES_MODULE_IID "org.velquin.BlogServicesModule/3"
Q_DECLARE_INTERFACE(BlogServicesModule, VELQUIN_BLOG_SERVICES_MODULE_IID)
