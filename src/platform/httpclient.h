#pragma once

#include "platform/installedservice.h"

#include <QByteArray>
#include <QUrl>
#include <chrono>

// What came back from an HTTP request: whether an answer arrived at all, its status and body.
struct HttpReply {
    bool answered = false; // false: no connection, a broken transfer, an answer longer than allowed,
                           // or the time ran out
    int status = 0;        // the HTTP status when answered
    QByteArray body;
    bool untrustedCertificate = false; // not answered because the server's certificate was not
                                       // trusted: the request was not sent
};

// The program's HTTP client. A request is sent and waited for while the application's events go
// on (the caller keeps its window from starting another one); a new connection serves each call.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Sends `body` with the given content type as an HTTP POST to `address` and waits for the
    // whole answer, at most `timeout`; an answer whose body grows past `answerLimit` bytes is given
    // up as soon as it does. A redirect is not followed: its 3xx status is the answer. Server
    // certificates are always checked, and one that is not trusted ends the request unanswered.
    virtual HttpReply post(const QUrl &address, const QByteArray &contentType, const QByteArray &body,
                           std::chrono::milliseconds timeout, qint64 answerLimit) = 0;
};

// The real client lives in the module velquin_blogservices.so (platform/blogservicesmodule.h),
// loaded at the first request, so that Qt Network is not loaded at every start; without the
// module no request is answered.

template <>
std::unique_ptr<HttpClient> InstalledService<HttpClient>::makeDefault();
