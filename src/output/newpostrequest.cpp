/*
 * Writes the metaWeblog.newPost call as XML text line by line, escaping the typed fields and
 * joining the lines with CR LF.
 */
#include "output/newpostrequest.h"

#include <QStringList>

QString NewPostRequest(const BlogEntry &entry)
{
    // toHtmlEscaped turns &, <, > and the double quote into entities that are also valid XML text,
    // so a password holding "<" does not break the call.
    const auto text = [](const QString &typed) { return typed.toHtmlEscaped(); };
    // The description alone is not passed through text(): any markup in it reaches the blog as
    // markup, and it must be well-formed for the call to parse.
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<methodCall>"),
        QStringLiteral("<methodName>metaWeblog.newPost</methodName>"),
        QStringLiteral("<params>"),
        QStringLiteral("<param><value><string></string></value></param>"),
        QStringLiteral("<param><value><string>") + text(entry.user) + QStringLiteral("</string></value></param>"),
        QStringLiteral("<param><value><string>") + text(entry.password) + QStringLiteral("</string></value></param>"),
        QStringLiteral("<param><value><struct><member><name>title</name><value><string>") + text(entry.title)
            + QStringLiteral("</string></value></member><member><name>description</name><value><string>")
            + entry.description
            + QStringLiteral("</string></value></member><member><name>category</name><value><string>")
            + text(entry.category) + QStringLiteral("</string></value></member></struct></value></param>"),
        QStringLiteral("<param><value><boolean>1</boolean></value></param></params></methodCall>"),
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
