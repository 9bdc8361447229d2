#pragma once

#include <QString>

// What a new blog entry carries: the login and the entry's title, body and category.
struct BlogEntry {
    QString user;
    QString password;
    QString title;
    QString description; // the BlogReport: already XML text, inserted as it stands
    QString category;
};

// The XML-RPC call metaWeblog.newPost for `entry`: nine lines, each ending with CR LF, with the
// parameters blog identifier (empty), user name, password, the entry struct (title, description,
// category) and the publish flag 1. User name, password, title and category are escaped as XML
// text, so the blog receives them exactly as typed.
QString NewPostRequest(const BlogEntry &entry);
