/*
 * Posts one blog entry. It checks the address, sends NewPostRequest as UTF-8 text/xml through the
 * installed HttpClient, and turns the reply into a BlogPostOutcome.
 */
#include "output/blogposting.h"

#include "output/newpostanswer.h"
#include "platform/httpclient.h"

#include <QUrl>

namespace {

// An answer to a new entry is a few hundred bytes; one past this size is no blog's answer.
constexpr qint64 AnswerLimit = 1024 * 1024;

} // namespace

BlogPostOutcome PostBlogEntry(const QString &address, const BlogEntry &entry, std::chrono::milliseconds timeout)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // A malformed address, a scheme other than http or https, or an empty host fails before
    // anything is sent.
    if (!url.isValid() || !web || url.host().isEmpty())
        return BlogPostOutcome::ConnectionFailed;

    const HttpReply reply = InstalledService<HttpClient>::get().post(
        url, QByteArrayLiteral("text/xml"), NewPostRequest(entry).toUtf8(), timeout, AnswerLimit);
    // The certificate is checked before the status, so an untrusted server is reported as such
    // rather than as a connection failure.
    if (reply.untrustedCertificate)
        return BlogPostOutcome::UntrustedCertificate;
    if (!reply.answered || reply.status < 200 || reply.status > 299)
        return BlogPostOutcome::ConnectionFailed;
    switch (ReadNewPostAnswer(reply.body)) {
    case NewPostAnswer::Published: return BlogPostOutcome::Published;
    case NewPostAnswer::Fault: return BlogPostOutcome::Refused;
    // A 2xx answer that is not XML-RPC falls through to ConnectionFailed.
    case NewPostAnswer::Unreadable: break;
    }
    return BlogPostOutcome::ConnectionFailed;
}
