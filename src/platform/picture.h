#pragma once

#include <QImage>

// A picture a control stores and draws (a button's icon, a tab's picture): the image and what
// kind of picture it came as, which decides how it is painted.
struct Picture {
    enum class Kind {
        None,
        Bitmap,
        Icon,
        // Anything else a host may hand over (a metafile): stored, never drawn.
        Other,
    };

    Kind kind = Kind::None;
    QImage image;

    bool isEmpty() const { return kind == Kind::None || image.isNull(); }
    int width() const { return image.width(); }
    int height() const { return image.height(); }

    friend bool operator==(const Picture &a, const Picture &b)
    {
        return a.kind == b.kind && a.image == b.image;
    }
};
