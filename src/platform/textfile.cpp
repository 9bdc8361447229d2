#include "platform/textfile.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>
#include <type_traits>

namespace TextFile {

// The ICU converter named "GBK" is the Windows code page 936 table (with 0x80 as the euro sign),
// and writes "?" for a character it has no code for.
static constexpr char CodecName[] = "GBK";

namespace {

// Opening a GBK converter costs far more than converting a line with it, and the helpers that
// decode or encode run for every field, caption and character. So each thread keeps one decoder
// and one encoder and lends it out, reset, for one use at a time; a use that begins while the
// thread's converter is still lent out (one conversion inside another) gets a converter of its own.
template <typename Converter>
class PooledConverter {
public:
    PooledConverter()
    {
        Slot &slot = threadSlot();
        if (slot.lent) {
            m_own.emplace(make());
            m_converter = &*m_own;
            return;
        }
        if (!slot.converter)
            slot.converter.emplace(make());
        slot.converter->resetState();
        slot.lent = true;
        m_converter = &*slot.converter;
    }
    ~PooledConverter()
    {
        if (!m_own)
            threadSlot().lent = false;
    }
    PooledConverter(const PooledConverter &) = delete;
    PooledConverter &operator=(const PooledConverter &) = delete;

    Converter &operator*() const { return *m_converter; }
    Converter *operator->() const { return m_converter; }

private:
    struct Slot {
        std::optional<Converter> converter;
        bool lent = false;
    };
    static Slot &threadSlot()
    {
        thread_local Slot slot;
        return slot;
    }
    static Converter make()
    {
        if constexpr (std::is_same_v<Converter, QStringEncoder>)
            return QStringEncoder(CodecName, QStringConverter::Flag::Stateless);
        else
            return QStringDecoder(CodecName);
    }

    std::optional<Converter> m_own;
    Converter *m_converter = nullptr;
};

// Decodes GBK bytes arriving in pieces straight into one string.
class Decoding {
public:
    // Room for `expectedBytes` and the closing line feed, so a whole file is decoded in place.
    explicit Decoding(qsizetype expectedBytes)
    {
        m_text.resize(m_decoder->requiredSpace(expectedBytes + 1));
    }

    void feed(QByteArrayView bytes)
    {
        const qsizetype needed = m_decoder->requiredSpace(bytes.size());
        if (m_text.size() - m_used < needed)
            m_text.resize(qMax(m_text.size() * 2, m_used + needed));
        m_used = m_decoder->appendToBuffer(m_text.data() + m_used, bytes) - m_text.constData();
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
    PooledConverter<QStringDecoder> m_decoder;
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
    return PooledConverter<QStringEncoder>()->encode(text);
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
    if (file.size() > limit)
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
        if (total > limit)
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
