// The blog module's plugin object: what the program finds when it loads velquin_blogservices.so.
#include "platform/blogservices/moduleservices.h"
#include "platform/blogservicesmodule.h"
#include "platform/httpclient.h"
#include "platform/secretstore.h"

#include <QObject>
#include <QtPlugin>

class BlogServicesPlugin : public QObject, public BlogServicesModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELQUIN_BLOG_SERVICES_MODULE_IID)
    Q_INTERFACES(BlogServicesModule)
public:
    std::unique_ptr<HttpClient> createHttpClient() override { return makeNetworkHttpClient(); }
    std::unique_ptr<SecretStore> createSecretStore() override { return makeKeychainSecretStore(); }
};

#include "blogservicesplugin.moc"
