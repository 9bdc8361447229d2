#include "platform/textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

// The ICU converter named "GBK" is the Windows code page 936 table (with 0x80 as the euro sign),
// and writes "?" for a character it has no code for.
static constexpr char CodecName[] = "GBK";

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    if (bytes.isEmpty() || uchar(bytes.back()) < 0x80)
        return decoder.decode(bytes);
    // The converter silently drops a lead byte that ends the input; a line feed after it makes
    // it show up as U+FFFD.
    QString text = decoder.decode(bytes.toByteArray() + '\n');
    text.chop(1);
    return text;
}

QByteArray encode(QStringView text)
{
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

std::optional<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}

std::optional<QStringList> readLines(const QString &path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

bool writeWhole(const QString &path, const QString &text, QString *error)
{
    QByteArray bytes = encode(text);
    bytes.append("\r\n");
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

} // namespace TextFile
