#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Gdi {

// One line of laid-out text: what is drawn, which of its characters are underlined (the
// access-key letters) and its width.
struct TextLine {
    QString text;
    QList<int> underlined;
    int width = 0;
};

// Whether the character is a wide one (CJK, full-width forms): two cells in a fixed-cell font,
// and a place where word breaking may break a line.
bool isWideCharacter(QChar c);

// The lines DeviceContext::drawText draws for `text` with the format flags (textformat.h) in a
// rectangle `availableWidth` wide, measuring runs with `widthOf`:
//  - unless NoPrefix: "&&" stands for "&", "&x" shows x underlined, a lone "&" at the end is dropped;
//  - SingleLine: one line (line-break characters are left out); otherwise the text breaks at
//    CR LF, a lone CR or a lone LF, and with WordBreak also after blanks and between wide
//    characters wherever a line would grow wider than the rectangle (a word wider than the
//    rectangle keeps a line of its own; blanks at a break are not drawn);
//  - EndEllipsis or WordEllipsis: a line wider than the rectangle keeps the most characters for
//    which they and "..." fit, followed by "...".
QList<TextLine> layoutText(const QString &text, unsigned format, int availableWidth,
                           const std::function<int(const QString &)> &widthOf);

} // namespace Gdi
