// The strip's properties in the forms the form designer edits and saves: the tab count as a
// number that can be set, and each tab's values as lists.
#include "controls/tabstrip/xpkestreltab.h"

#include <QBuffer>

#include <functional>

namespace {

// The prefix records the picture's kind ahead of its base64 PNG data, so reading it back restores
// an icon as an icon and a bitmap as a bitmap.
const QString BitmapPrefix = QStringLiteral("bitmap:");
const QString IconPrefix = QStringLiteral("icon:");

// An empty picture gives an empty string; any other is saved as PNG into memory, base64-encoded
// and prefixed with its kind.
QString pictureText(const Picture &picture)
{
    if (picture.isEmpty())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.image.save(&buffer, "PNG");
    const QString prefix = picture.kind == Picture::Kind::Icon ? IconPrefix : BitmapPrefix;
    return prefix + QString::fromLatin1(png.toBase64());
}

// Text with neither prefix, including the empty string, or whose data does not decode as PNG,
// gives an empty Picture; a decoded image is converted to ARGB32.
Picture pictureFromText(const QString &text)
{
    const bool icon = text.startsWith(IconPrefix);
    if (!icon && !text.startsWith(BitmapPrefix))
        return Picture();
    const QByteArray png = QByteArray::fromBase64(text.mid(icon ? IconPrefix.size() : BitmapPrefix.size()).toLatin1());
    const QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        return Picture();
    return Picture{icon ? Picture::Kind::Icon : Picture::Kind::Bitmap, image.convertToFormat(QImage::Format_ARGB32)};
}

// The setters compare against "1", so any other entry, such as "true", reads as false.
QString flagText(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Adds or deletes one tab at a time, but never deletes down to fewer than one: with 3 tabs, a
// count of 0 deletes two and leaves one.
void xpKestrelTab::setNumberOfTabs(int count)
{
    while (m_NumberOfTabs < count)
        AddTab();
    while (m_NumberOfTabs > qMax(count, 1))
        DeleteTab();
}

namespace {

// One entry a tab, from tab 1 on.
QStringList perTab(int count, const std::function<QString(int)> &entry)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << entry(i);
    return list;
}

// Entry k goes to tab k; tabs are added at the end while the list is longer.
void assignPerTab(xpKestrelTab &strip, const QStringList &entries, const std::function<void(int, const QString &)> &assign)
{
    // The tab count only grows here, so a short list changes only its leading tabs: with 5 tabs, 3
    // entries set tabs 1 to 3; with 2 tabs, 4 entries first add tabs 3 and 4.
    strip.setNumberOfTabs(qMax<int>(strip.NumberOfTabs(), int(entries.size())));
    for (int i = 1; i <= entries.size(); ++i)
        assign(i, entries[i - 1]);
}

} // namespace

QStringList xpKestrelTab::TabCaptions() const
{
    return perTab(m_NumberOfTabs, [this](int i) { return TabCaption(i); });
}

void xpKestrelTab::setTabCaptions(const QStringList &captions)
{
    assignPerTab(*this, captions, [this](int i, const QString &caption) { setTabCaption(i, caption); });
}

QStringList xpKestrelTab::TabWidths() const
{
    return perTab(m_NumberOfTabs, [this](int i) { return QString::number(TabWidth(i)); });
}

void xpKestrelTab::setTabWidths(const QStringList &widths)
{
    assignPerTab(*this, widths, [this](int i, const QString &text) {
        // An entry that is not an integer leaves that tab's width as it was, though the tab has
        // already been added.
        bool ok = false;
        const int width = text.toInt(&ok);
        if (ok)
            setTabWidth(i, width);
    });
}

QStringList xpKestrelTab::TabEnabledStates() const
{
    return perTab(m_NumberOfTabs, [this](int i) { return flagText(TabEnabled(i)); });
}

void xpKestrelTab::setTabEnabledStates(const QStringList &states)
{
    assignPerTab(*this, states, [this](int i, const QString &state) { setTabEnabled(i, state == flagText(true)); });
}

QStringList xpKestrelTab::TabAutoSizes() const
{
    return perTab(m_NumberOfTabs, [this](int i) { return flagText(AutoSize(i)); });
}

void xpKestrelTab::setTabAutoSizes(const QStringList &states)
{
    assignPerTab(*this, states, [this](int i, const QString &state) { setAutoSize(i, state == flagText(true)); });
}

QStringList xpKestrelTab::TabPictures() const
{
    return perTab(m_NumberOfTabs, [this](int i) { return pictureText(TabPicture(i)); });
}

void xpKestrelTab::setTabPictures(const QStringList &pictures)
{
    assignPerTab(*this, pictures, [this](int i, const QString &text) { setTabPicture(i, pictureFromText(text)); });
}
