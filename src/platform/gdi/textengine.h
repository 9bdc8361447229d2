#pragma once

#include "platform/gdi/colorref.h"
#include "platform/scopedoverride.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

namespace Gdi {

// What the device context's text drawing asks of glyphs: how high a line is, how wide a run is,
// and drawing one run. Replaceable, so that tests can use fixed cells (BlockTextEngine).
class TextEngine {
public:
    virtual ~TextEngine() = default;

    // The height of one line of text in the font.
    virtual int lineHeight(const QFont &font) const = 0;
    // The advance width of the run.
    virtual int width(const QFont &font, const QString &text) const = 0;
    // Draws the run with the top of its line at `top` and its first character at `x`, in
    // `colour`, without filling a background, clipped to `clip`; the characters at the positions
    // in `underlined` get an underline.
    virtual void drawRun(QImage &surface, const QRect &clip, int x, int top, const QFont &font,
                         const QString &text, ColorRef colour, const QList<int> &underlined) const = 0;
};

// The engine every device context uses: Qt's font rendering unless one is set.
const TextEngine &textEngine();
// Uses another engine in the whole program while it lives (nullptr means Qt's).
class ScopedTextEngine : public ScopedOverride<std::shared_ptr<const TextEngine>> {
public:
    explicit ScopedTextEngine(std::shared_ptr<const TextEngine> engine);
};

// Qt's font rendering: QFontMetrics for sizes, QPainter for drawing.
class QtTextEngine : public TextEngine {
public:
    int lineHeight(const QFont &font) const override;
    int width(const QFont &font, const QString &text) const override;
    void drawRun(QImage &surface, const QRect &clip, int x, int top, const QFont &font,
                 const QString &text, ColorRef colour, const QList<int> &underlined) const override;
};

} // namespace Gdi
