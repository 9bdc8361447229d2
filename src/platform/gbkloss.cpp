#include "platform/gbkloss.h"

#include "platform/messagebox.h"
#include "platform/textfile.h"

namespace {

// Characters named in the question; the rest are counted.
constexpr int ShownCharacters = 20;

// A character as the question shows it: itself when it can be seen, else its code (a zero-width
// or control character would otherwise show as nothing).
QString shown(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    if (QChar::isPrint(character))
        return text;
    return QStringLiteral("U+") + QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString charactersLostInGbk(QStringView text)
{
    // Each character on its own: one GBK cannot hold becomes "?", or nothing at all for the
    // invisible ones (a zero-width joiner, say), which the converter leaves out.
    QList<uint> lost;
    for (const uint character : text.toUcs4()) {
        if (character < 0x80 || lost.contains(character))
            continue;
        const QByteArray written = TextFile::encode(QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1));
        if (written.isEmpty() || written == "?")
            lost << character;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(lost.constData()), lost.size());
}

bool AcceptGbkLoss(QStringView text, QWidget *owner)
{
    const QList<uint> lost = charactersLostInGbk(text).toUcs4();
    if (lost.isEmpty())
        return true;
    QStringList names;
    for (qsizetype i = 0; i < lost.size() && i < ShownCharacters; ++i)
        names << shown(lost[i]);
    QString list = names.join(QLatin1Char(' '));
    if (lost.size() > ShownCharacters)
        list += QStringLiteral(" 等 %1 个字符").arg(lost.size());
    return MsgBox(QStringLiteral("下列字符无法存入文件，保存后会变成“?”或被略去：\n%1\n\n仍要保存吗？").arg(list),
                  MessageIcon::Exclamation, MessageButtons::YesNo, owner)
        == MessageAnswer::Yes;
}
