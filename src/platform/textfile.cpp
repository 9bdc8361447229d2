#include "platform/textfile.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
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

std::optional<QString> readText(const QString &path, qint64 limit)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const bool bounded = limit != AnySize;
    if (bounded && file.size() > limit)
        return std::nullopt;
    Decoding decoding(file.size());
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return decoding.finish();
        total += count;
        if (bounded && total > limit)
            return std::nullopt; // it grew while being read
        decoding.feed(QByteArrayView(buffer, count));
    }
}

std::optional<QStringList> readLines(const QString &path, qint64 limit)
{
    const std::optional<QString> text = readText(path, limit);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

bool writeWhole(const QString &path, const QString &text, WriteFailure *failure)
{
    QByteArray bytes = encode(text);
    bytes.append("\r\n");
    return WholeFile::write(path, bytes, failure);
}

} // namespace TextFile
