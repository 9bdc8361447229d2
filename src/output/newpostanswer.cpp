/*
 * Sorts a blog's reply by its root element and that element's first child, then reads to the end
 * so that a truncated or malformed body counts as Unreadable.
 */
#include "output/newpostanswer.h"

#include <QXmlStreamReader>

NewPostAnswer ReadNewPostAnswer(const QByteArray &body)
{
    QXmlStreamReader xml(body);
    // An empty body, or one whose first element is something else, fails here.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("methodResponse"))
        return NewPostAnswer::Unreadable;
    if (!xml.readNextStartElement())
        return NewPostAnswer::Unreadable;
    NewPostAnswer answer;
    if (xml.name() == QLatin1String("params"))
        answer = NewPostAnswer::Published;
    else if (xml.name() == QLatin1String("fault"))
        answer = NewPostAnswer::Fault;
    else
        return NewPostAnswer::Unreadable;
    // The rest must be well-formed too: a cut-off answer is not an answer.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? NewPostAnswer::Unreadable : answer;
}
