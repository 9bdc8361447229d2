#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

// The ICU converter named "GBK" is the Windows code page 936 table (with 0x80 as the euro sign),
// and writes "?" for a character it has no code for.
static constexpr char CodecName[] = "GBK";

namespace {

// Decodes GBK bytes arriving in pieces straight into one string.
class Decoding {
public:
    // Room for `expectedBytes` and the closing line feed, so a whole file is decoded in place.
    explicit Decoding(qsizetype expectedBytes)
    {
        m_text.resize(m_decoder.requiredSpace(expectedBytes + 1));
    }

    void feed(QByteArrayView bytes)
    {
        const qsizetype needed = m_decoder.requiredSpace(bytes.size());
        if (m_text.size() - m_used < needed)
            m_text.resize(qMax(m_text.size() * 2, m_used + needed));
        m_used = m_decoder.appendToBuffer(m_text.data() + m_used, bytes) - m_text.constData();
    }

    QString finish()
    {
        // The converter holds back a lead byte that ends the input; a line feed after it makes
        // it show up as U+FFFD.
        feed("\n");
        m_text.resize(m_used - 1);
        return std::move(m_text);
    }

private:
    QStringDecoder m_decoder {CodecName};
    QString m_text;
    qsizetype m_used = 0;
};

} // namespace

QString decode(QByteArrayView bytes)
{
    Decoding decoding(bytes.size());
    decoding.feed(bytes);
    return decoding.finish();
}

QStringEncoder encoder()
{
    return QStringEncoder(CodecName, QStringConverter::Flag::Stateless);
}

QByteArray encode(QStringView text)
{
    return encoder().encode(text);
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
    Decoding decoding(file.size());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return decoding.finish();
        decoding.feed(QByteArrayView(buffer, count));
    }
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
    // A file nobody may write to is the user's way of keeping it: replacing it by renaming a new
    // file over it would get past that, so it fails as writing into it would.
    // (The mode bits, not the current user's access: root may write anywhere.)
    constexpr QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo existing(path);
    if (existing.exists() && (!(existing.permissions() & writeBits) || !existing.isWritable())) {
        if (error)
            *error = QStringLiteral("The file is read-only");
        return false;
    }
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
