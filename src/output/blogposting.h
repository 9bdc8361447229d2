#pragma once

#include "output/newpostrequest.h"

#include <QString>
#include <chrono>

// How posting an entry to a blog ended.
enum class BlogPostOutcome {
    Published,            // the blog answered with the new entry
    Refused,              // the blog answered with an XML-RPC fault (most often a wrong login)
    ConnectionFailed,     // bad address, no connection, time-out, a status other than success (a
                          // redirect too), an answer far too long, or no XML-RPC answer
    UntrustedCertificate, // an https address whose server's certificate was not trusted: nothing
                          // was sent
};

// Posts `entry` with one metaWeblog.newPost call, an HTTP POST of text/xml to `address` (http or
// https only) through the installed HttpClient, waiting at most `timeout` for the answer and
// taking at most 1 MiB of it.
BlogPostOutcome PostBlogEntry(const QString &address, const BlogEntry &entry,
                              std::chrono::milliseconds timeout = std::chrono::seconds(60));
