// The blog posting's HTTP transfer through Qt Network, in the module velquin_blogservices.so.
#include "platform/blogservices/moduleservices.h"
#include "platform/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

class NetworkHttpClient : public HttpClient {
public:
    HttpReply post(const QUrl &address, const QByteArray &contentType, const QByteArray &body,
                   std::chrono::milliseconds timeout) override
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply *reply = manager.post(request, body);

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(timeout);
        if (!reply->isFinished())
            loop.exec();

        // A status with an error below the content errors (refused, closed, timed out, aborted)
        // belongs to a partial answer: that is no answer. HTTP error statuses are answers.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        HttpReply result;
        if (status.isValid() && (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied)) {
            result.answered = true;
            result.status = status.toInt();
            result.body = reply->readAll();
        }
        delete reply;
        return result;
    }
};

} // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient()
{
    return std::make_unique<NetworkHttpClient>();
}
