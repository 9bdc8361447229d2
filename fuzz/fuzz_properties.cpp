// The stored properties of both controls. The input is a list of records (key, kind, value) over
// the keys the two controls use; each control reads the bag, writes its properties, and a second
// control reading those writes them back unchanged.
#include "controls/button/skinbutton.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "fuzzcheck.h"
#include "platform/propertybag.h"
#include "platform/textfile.h"

#include <QApplication>

#include <cstring>

namespace {

// The keys the two controls read. There are 38 fixed names plus five per-tab names for tabs 0 to
// 4, such as "TabText3". The list is built once on first use, so every input indexes the same
// list.
const QStringList &keys()
{
    static const QStringList list = [] {
        QStringList k{"Icon", "Style", "Caption", "IconSize", "IconAlign", "CaptionAlign", "iNonThemeStyle",
                      "Enabled", "ShowFocus", "USeCustomColors", "BackColor", "HighlightColor", "FontColor",
                      "FontHighlightColor", "ToolTipText", "Tooltiptitle", "ToolTipIcon", "ToolTipType",
                      "ttBackColor", "ttForeColor", "Font", "ButtonType", "Value", "MaskColor", "UseMaskColor",
                      "MousePointer", "Alignment", "TabHeight", "BackColorScroll", "ForeColor", "ForeColorActive",
                      "ForeColorHot", "ForeColorDisabled", "FrameColor", "ScrollArrowColor", "TabHotStripColor",
                      "SelectedTab", "NumberOfTabs"};
        for (int i = 0; i <= 4; ++i)
            for (const char *tab : {"TabPicture", "AutoSize", "TabWidth", "TabText", "TabEnabled"})
                k << QString::fromLatin1(tab) + QString::number(i);
        return k;
    }();
    return list;
}

// Reads the input front to back; past the end every byte reads as 0, so a record cut short still
// completes with zeros.
class Reader {
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Four bytes, most significant first: 00 00 01 02 gives 258. Missing trailing bytes are zeros,
    // so 01 02 at the very end gives 0x01020000.
    qint32 number()
    {
        quint32 n = 0;
        for (int i = 0; i < 4; ++i)
            n = (n << 8) | byte();
        return qint32(n);
    }
    // A length byte, so at most 255 bytes, followed by that many bytes decoded as GBK, shortened
    // when the input ends first.
    QString text()
    {
        const size_t length = std::min<size_t>(byte(), m_size - std::min(m_at, m_size));
        const QString decoded = TextFile::decode(QByteArrayView(m_data + m_at, qsizetype(length)));
        m_at += length;
        return decoded;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Each record is a key byte taken modulo the key count, a kind byte taken modulo 6, then the value
// for that kind. For example, bytes 02 03 05 followed by five bytes write text under "Caption".
PropertyBag bagFrom(const uint8_t *data, size_t size)
{
    PropertyBag bag;
    Reader in(data, size);
    while (!in.atEnd()) {
        const QString &key = keys()[in.byte() % keys().size()];
        switch (in.byte() % 6) {
        case 0: bag.write(key, bool(in.byte() & 1)); break;
        case 1: bag.write(key, in.number()); break;
        case 2: bag.write(key, Gdi::ColorRef(quint32(in.number()))); break;
        case 3: bag.write(key, in.text()); break;
        case 4: {
            FontDescription font;
            font.name = in.text();
            // Quarter points from the low 16 bits, signed: 42 gives 10.5, and negative sizes are
            // possible.
            font.pointSize = double(qint16(in.number())) / 4;
            const uint8_t flags = in.byte();
            font.bold = flags & 1;
            font.italic = flags & 2;
            font.underline = flags & 4;
            font.strikethrough = flags & 8;
            font.charset = in.byte();
            bag.write(key, font);
            break;
        }
        default: {
            Picture picture;
            // A side of 0 writes a picture without an image and reads no colour, so the next
            // record begins four bytes earlier than with a nonzero side.
            const int side = in.byte() % 40;
            picture.kind = Picture::Kind(in.byte() % 4);
            if (side > 0) {
                picture.image = QImage(side, side, QImage::Format_ARGB32);
                picture.image.fill(QColor::fromRgba(quint32(in.number())));
            }
            bag.write(key, picture);
            break;
        }
        }
    }
    return bag;
}

// Equal key lists, then equal values key by key.
bool sameBags(const PropertyBag &a, const PropertyBag &b)
{
    if (a.keys() != b.keys())
        return false;
    for (const QString &key : a.keys())
        if (a.value(key) != b.value(key))
            return false;
    return true;
}

// The first control turns whatever the fuzzed bag holds into its own properties. The check is that
// a second control reading those writes them back the same, not that the input survives. Both
// controls get the same size so that size-dependent layout cannot differ.
template <typename Control>
void roundTrip(const PropertyBag &stored)
{
    Control first;
    first.resize(300, 120);
    first.ReadProperties(stored);
    PropertyBag written;
    first.WriteProperties(written);
    Control second;
    second.resize(300, 120);
    second.ReadProperties(written);
    PropertyBag again;
    second.WriteProperties(again);
    FUZZ_CHECK(sameBags(written, again));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The offscreen platform lets widgets be made without a display. The application object is
    // static so it lives for the whole run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // Qt reads the font database when the first control measures a caption: once, here, so that
    // no input is charged with it.
    roundTrip<skinButton>(PropertyBag());
    roundTrip<xpKestrelTab>(PropertyBag());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const PropertyBag stored = bagFrom(data, size);
    roundTrip<skinButton>(stored);
    roundTrip<xpKestrelTab>(stored);
    return 0;
}
