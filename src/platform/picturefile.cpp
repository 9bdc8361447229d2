#include "platform/picturefile.h"

#include <QImageReader>

std::optional<Picture> loadPictureFile(const QString &path)
{
    QImageReader reader(path);
    // The reader names the format only while the image is still unread.
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const bool icon = format.compare("ico", Qt::CaseInsensitive) == 0 || format.compare("cur", Qt::CaseInsensitive) == 0;
    return Picture{icon ? Picture::Kind::Icon : Picture::Kind::Bitmap, image.convertToFormat(QImage::Format_ARGB32)};
}
