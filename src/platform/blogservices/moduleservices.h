#pragma once

#include <memory>

class HttpClient;
class SecretStore;

// The services of the blog module, each made in its own source; the module's plugin object
// (blogservicesplugin.cpp) hands them out.
std::unique_ptr<HttpClient> makeNetworkHttpClient();
std::unique_ptr<SecretStore> makeKeychainSecretStore();
