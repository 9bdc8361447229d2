/*
 * Builds the yes/no question asked before a file changed since the settings centre read it is
 * overwritten.
 */
#include "settings/changedsinceread.h"

QString ChangedSinceReadQuestion(const QString &path)
{
    return QStringLiteral("文件 %1 在设置中心打开后已被修改（可能是另一个 Velquin 或其他程序）。"
                          "保存这一页的修改会替换它现在的内容。\n\n"
                          "要保存这一页的修改吗？选择“否”将保留这个文件现在的内容，并放弃这一页的修改。")
        .arg(path);
}
