/*
 * Builds the question asked before an edited list replaces a file that was only partly read or not
 * read at all.
 */
#include "settings/partlyreadlist.h"

QString PartlyReadListQuestion(const QString &path, int unreadableLines)
{
    const QString loss = unreadableLines > 0
        ? QStringLiteral("文件 %1 中有 %2 行含有无法识别的字符，没能完整读入。保存修改会重写整个文件，"
                         "这些行中无法识别的字符将变成“?”。")
              .arg(path, QString::number(unreadableLines)) // in one pass: a path may hold "%2"
        : QStringLiteral("文件 %1 没能读入。保存修改会用列表中的内容替换整个文件，文件原有的内容将丢失。").arg(path);
    return loss + QStringLiteral("\n\n要保存这一页的修改吗？选择“否”将保留这个文件原样，并放弃这一页的修改。");
}
