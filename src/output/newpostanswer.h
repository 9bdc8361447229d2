#pragma once

#include <QByteArray>

// What a blog's XML-RPC answer to metaWeblog.newPost says.
enum class NewPostAnswer {
    Published,  // a methodResponse with params: the entry was made
    Fault,      // a methodResponse with a fault: the blog refused it (login or otherwise)
    Unreadable, // anything else: not an XML-RPC answer
};

// Reads the answer as XML: a well-formed methodResponse whose first element is params or fault.
NewPostAnswer ReadNewPostAnswer(const QByteArray &body);
