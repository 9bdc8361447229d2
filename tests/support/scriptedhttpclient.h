#pragma once

#include "platform/httpclient.h"

#include <QList>
#include <functional>

// An HTTP client for tests: records every request and answers with `reply`. `whileWaiting` runs
// inside each request, where the real client lets the application's events run.
class ScriptedHttpClient : public HttpClient {
public:
    using Service = HttpClient; // what ScopedFake installs it as

    struct Request {
        QUrl address;
        QByteArray contentType;
        QByteArray body;
        std::chrono::milliseconds timeout;
        qint64 answerLimit;
    };

    QList<Request> requests;
    HttpReply reply;
    std::function<void()> whileWaiting;

    HttpReply post(const QUrl &address, const QByteArray &contentType, const QByteArray &body,
                   std::chrono::milliseconds timeout, qint64 answerLimit) override
    {
        requests.append({address, contentType, body, timeout, answerLimit});
        if (whileWaiting)
            whileWaiting();
        return reply;
    }
};
