/*
 * Provides the program-wide text engine. A function-local shared pointer holds the engine and is
 * created as a QtTextEngine on first use; textEngine() dereferences it, and ScopedTextEngine hands
 * that same slot to ScopedOverride together with a replacement. QtTextEngine measures text with
 * QFontMetrics and draws a run with QPainter, painting each underline as a filled rectangle under
 * a single character.
 */
#include "platform/gdi/textengine.h"

#include <QFontMetrics>
#include <QPainter>

namespace Gdi {
namespace {

std::shared_ptr<const TextEngine> &installed()
{
    static std::shared_ptr<const TextEngine> engine = std::make_shared<QtTextEngine>();
    return engine;
}

} // namespace

const TextEngine &textEngine() { return *installed(); }

// A null argument is replaced by a fresh QtTextEngine, so null never reaches the slot that
// textEngine() dereferences.
ScopedTextEngine::ScopedTextEngine(std::shared_ptr<const TextEngine> engine)
    : ScopedOverride(installed(), engine ? std::move(engine) : std::make_shared<QtTextEngine>())
{
}

int QtTextEngine::lineHeight(const QFont &font) const
{
    return QFontMetrics(font).height();
}

int QtTextEngine::width(const QFont &font, const QString &text) const
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void QtTextEngine::drawRun(QImage &surface, const QRect &clip, int x, int top, const QFont &font,
                           const QString &text, ColorRef colour, const QList<int> &underlined) const
{
    // An empty clip or run returns before any QPainter is opened on the surface.
    if (clip.isEmpty() || text.isEmpty())
        return;
    const QFontMetrics metrics(font);
    QPainter painter(&surface);
    painter.setClipRect(clip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(toQRgb(colour)));
    // drawText places text by its baseline, so the line top is moved down by the ascent: top 10
    // with ascent 12 draws at baseline 22.
    const int baseline = top + metrics.ascent();
    painter.drawText(QPoint(x, baseline), text);
    for (int index : underlined) {
        // Positions outside the run are skipped rather than measured.
        if (index < 0 || index >= text.size())
            continue;
        // The underline starts after the advance of the characters before the index and spans that
        // one character's advance; its thickness is at least 1 even when lineWidth() is 0.
        const int from = x + metrics.horizontalAdvance(text.left(index));
        const int length = metrics.horizontalAdvance(text.mid(index, 1));
        const int thickness = std::max(1, metrics.lineWidth());
        painter.fillRect(QRect(from, baseline + metrics.underlinePos(), length, thickness),
                         QColor::fromRgb(toQRgb(colour)));
    }
}

} // namespace Gdi
