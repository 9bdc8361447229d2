// The blog posting's HTTP transfer through Qt Network, in the module velquin_blogservices.so.
#include "platform/blogservices/moduleservices.h"
#include "platform/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// How much of the answer Qt holds for us before it stops reading from the connection: the answer
// is taken over piece by piece, so an endless one never piles up unread.
constexpr qint64 ReadBufferSize = 64 * 1024;

class NetworkHttpClient : public HttpClient {
public:
    HttpReply post(const QUrl &address, const QByteArray &contentType, const QByteArray &body,
                   std::chrono::milliseconds timeout, qint64 answerLimit) override
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // A redirect would be followed as a GET, whose answer is not the answer to this POST.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = manager.post(request, body);
        reply->setReadBufferSize(ReadBufferSize);

        // The answer is taken as it comes; one longer than the limit is given up at once.
        QByteArray answer;
        bool tooLong = false;
        const auto take = [&] {
            if (!reply->isOpen())
                return; // given up
            answer += reply->read(answerLimit + 1 - answer.size());
            if (answer.size() > answerLimit && !tooLong) {
                tooLong = true;
                reply->abort();
            }
        };
        QObject::connect(reply, &QNetworkReply::readyRead, reply, take);

        // The server's certificate is checked and its errors are never ignored, so they end the
        // handshake; noted, they tell that failure apart from the others.
        bool certificateRefused = false;
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&] { certificateRefused = true; });

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(timeout);
        if (!reply->isFinished())
            loop.exec();

        if (!tooLong)
            take();

        // A status with an error below the content errors (refused, closed, timed out, aborted)
        // belongs to a partial answer: that is no answer. HTTP error statuses are answers.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        HttpReply result;
        if (!tooLong && status.isValid()
            && (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied)) {
            result.answered = true;
            result.status = status.toInt();
            result.body = answer;
        } else {
            result.untrustedCertificate = certificateRefused && error == QNetworkReply::SslHandshakeFailedError;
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
