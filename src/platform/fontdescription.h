#pragma once

#include <QFont>
#include <QString>

// A font as a control stores it: face name, size in points, style flags and character set.
struct FontDescription {
    QString name = QStringLiteral("宋体");
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 134; // GB2312

    // Points at 96 pixels per inch, rounded half to even (9 pt gives 12 px, 10.5 pt gives 14 px),
    // at least 1, so that layouts do not depend on the screen.
    static int pixelSize(double points);

    // The Qt font: the installed face standing for the name (fontnames.h), the pixel size above
    // and the style flags. The character set has no Qt counterpart and is only kept.
    QFont toQFont() const;
    // A Qt font described: its family as the face name, its size in points (from its pixel size
    // when it has none), its style flags; the default character set.
    static FontDescription fromQFont(const QFont &font);

    friend bool operator==(const FontDescription &, const FontDescription &) = default;
};
