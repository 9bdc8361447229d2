/*
 * Wraps the text report in the forum font tag that markup chooses. None, or any other value,
 * returns the text unchanged.
 */
#include "output/forumreport.h"

#include "output/textreport.h"

QString ForumReport(const Configuration &configuration, const QString &totalText, ForumMarkup markup)
{
    const QString text = TextReport(configuration, totalText);
    switch (markup) {
    case ForumMarkup::Bmb:
        return QStringLiteral("[font=宋体]") + text + QStringLiteral("[/font]");
    case ForumMarkup::Ubb:
        return QStringLiteral("[face=宋体]") + text + QStringLiteral("[/face]");
    case ForumMarkup::None:
        break;
    }
    return text;
}
