/*
 * Supplies the nine price-page captions and builds the navigation page as HTML. The page is a
 * fixed style header followed by one table cell per page, in caption order, each linking either to
 * a local page or to an escaped address.
 */
#include "settings/pricenavpage.h"

const QStringList &PricePageNames()
{
    // A function-local static built on the first call and shared by every caller; index i matches
    // addresses[i] and the local file number i+1.
    static const QStringList names = {
        QStringLiteral("CPU"),  QStringLiteral("主板"),   QStringLiteral("内存"),
        QStringLiteral("硬盘"), QStringLiteral("显卡"),   QStringLiteral("显示器"),
        QStringLiteral("光驱"), QStringLiteral("移动存储"), QStringLiteral("其他")};
    return names;
}

QString PriceNavPage(const QString &mode, const std::array<QString, PricePageCount> &addresses)
{
    QString page = QStringLiteral(
        "<base target=main><style><!-- a{text-decoration:none;color:#000066}  .11p{font-size:11pt}"
        "td{font-size:9pt}a:hover{color:#FF0000;text-decoration:underline}body{font-size:9pt}--></style>"
        "</head>  <body topmargin=0 bgcolor=#FFE6FF><table border=0 width=100% cellpadding=0 "
        "cellspacing=0 height=100%><tr> ");
    for (int i = 0; i < PricePageCount; ++i) {
        page += QStringLiteral("<td width=12% align=center><a href=");
        // Any mode other than "2" gives local links; for example, i=0 gives bj/bj1.htm.
        if (mode == QLatin1String("2"))
            page += QLatin1Char('"') + addresses[i].toHtmlEscaped() + QLatin1Char('"');
        else
            page += QStringLiteral("bj/bj") + QString::number(i + 1) + QStringLiteral(".htm");
        page += QLatin1Char('>') + PricePageNames()[i] + QStringLiteral("</a></td>");
    }
    page += QStringLiteral("</tr></table></body></html>");
    return page;
}
