/*
 * Finds a caption's access key, skipping one leading "&&" pair. For example, "A&&B &Cd" gives "c",
 * and "Save&&" gives "".
 */
#include "controls/tabstrip/accesskey.h"

QString GetAccessKey(const QString &caption)
{
    const qsizetype last = caption.size() - 1;
    qsizetype p = caption.indexOf(u'&');
    if (p < 0 || p == last)
        return {};
    if (caption[p + 1] != u'&')
        return caption.mid(p + 1, 1).toLower();
    const qsizetype q = caption.indexOf(u'&', p + 2);
    if (q < 0 || q == last || caption[q + 1] == u'&')
        return {};
    return caption.mid(q + 1, 1).toLower();
}
