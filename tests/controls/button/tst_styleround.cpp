// Style 10: its picture tables against the constraints of the look (outline, white rule, order,
// sizes, the rows and band colours it gives), and the painted face pixel by pixel against the
// painting steps over those tables, at several sizes and over two backgrounds.

#include "controls/button/roundfaces.h"
#include "styledbutton.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

#include <map>
#include <set>

using Gdi::ColorRef;
using Gdi::rgb;

namespace {

// Marks picture pixels no piece covers; rowOf substitutes it for missing entries, and tables()
// rejects it as a stored colour.
constexpr ColorRef White = rgb(255, 255, 255);

// The band colours per face: left band columns 0..17, right band W-17..W-1, top band rows
// 0..11, bottom band rows H-11..H-1, and the interior.
struct Bands {
    // left holds 18 colours, right 17, top 12 and bottom 11. On the 34 by 22 picture, left[17] and
    // right[0] both fall on column 17, and top[11] and bottom[0] both fall on row 11; in every
    // face each such pair holds the same colour.
    std::vector<ColorRef> left, right, top, bottom;
    // Equals left[17] and right[0] in every face, so the interior meets the side bands without a
    // seam.
    ColorRef interior;
};

// bottom[5] is pure white, which widening reads at row H - 6; left[0], right[16] and bottom[10]
// are the same in all three faces.
const Bands NormalBands{
    {rgb(247, 247, 247), rgb(160, 160, 160), rgb(153, 153, 153), rgb(195, 195, 195), rgb(201, 201, 201),
     rgb(213, 213, 213), rgb(215, 215, 215), rgb(223, 223, 223), rgb(224, 224, 224), rgb(224, 224, 224),
     rgb(228, 228, 228), rgb(230, 232, 230), rgb(231, 231, 232), rgb(232, 231, 234), rgb(232, 231, 234),
     rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234)},
    {rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234), rgb(231, 231, 231),
     rgb(230, 230, 230), rgb(228, 228, 228), rgb(224, 224, 224), rgb(224, 224, 224), rgb(222, 222, 222),
     rgb(217, 217, 217), rgb(211, 211, 211), rgb(204, 204, 204), rgb(195, 195, 195), rgb(163, 163, 163),
     rgb(156, 156, 156), rgb(246, 246, 246)},
    {rgb(106, 105, 103), rgb(246, 244, 245), rgb(244, 242, 243), rgb(238, 238, 238), rgb(235, 235, 235),
     rgb(234, 232, 235), rgb(234, 232, 235), rgb(234, 234, 234), rgb(225, 225, 225), rgb(227, 226, 229),
     rgb(232, 231, 234), rgb(233, 235, 232)},
    {rgb(233, 235, 232), rgb(239, 241, 238), rgb(242, 242, 242), rgb(245, 245, 245), rgb(254, 254, 255),
     rgb(255, 255, 255), rgb(253, 253, 253), rgb(254, 254, 254), rgb(251, 251, 251), rgb(84, 84, 84),
     rgb(197, 197, 197)},
    rgb(232, 231, 234)};

const Bands HotBands{
    {rgb(247, 247, 247), rgb(158, 160, 176), rgb(19, 46, 113), rgb(20, 95, 189), rgb(39, 115, 209),
     rgb(49, 127, 212), rgb(61, 140, 217), rgb(75, 148, 217), rgb(79, 148, 215), rgb(85, 156, 220),
     rgb(87, 155, 220), rgb(98, 163, 227), rgb(101, 162, 227), rgb(103, 163, 226), rgb(101, 161, 224),
     rgb(106, 166, 227), rgb(106, 166, 227), rgb(106, 166, 226)},
    {rgb(106, 166, 226), rgb(106, 166, 226), rgb(100, 164, 225), rgb(99, 163, 224), rgb(99, 163, 224),
     rgb(97, 161, 225), rgb(91, 159, 224), rgb(85, 152, 222), rgb(82, 151, 220), rgb(75, 147, 219),
     rgb(57, 141, 214), rgb(45, 127, 209), rgb(38, 116, 214), rgb(19, 93, 192), rgb(20, 53, 124),
     rgb(152, 155, 171), rgb(246, 246, 246)},
    {rgb(8, 6, 69), rgb(201, 212, 241), rgb(189, 200, 229), rgb(161, 192, 232), rgb(152, 184, 224),
     rgb(142, 180, 227), rgb(139, 177, 224), rgb(127, 180, 233), rgb(99, 153, 206), rgb(100, 160, 221),
     rgb(106, 166, 226), rgb(118, 172, 230)},
    {rgb(118, 172, 230), rgb(129, 182, 241), rgb(138, 189, 243), rgb(146, 197, 252), rgb(151, 206, 248),
     rgb(158, 213, 254), rgb(163, 221, 247), rgb(173, 230, 255), rgb(197, 226, 233), rgb(64, 93, 99),
     rgb(197, 197, 197)},
    rgb(106, 166, 226)};

const Bands PressedBands{
    {rgb(247, 247, 247), rgb(155, 157, 169), rgb(23, 45, 99), rgb(29, 90, 166), rgb(46, 108, 185),
     rgb(56, 119, 188), rgb(66, 130, 193), rgb(78, 137, 194), rgb(82, 138, 193), rgb(87, 145, 197),
     rgb(89, 145, 197), rgb(99, 152, 204), rgb(101, 150, 204), rgb(103, 151, 203), rgb(101, 149, 201),
     rgb(106, 154, 204), rgb(106, 154, 204), rgb(106, 155, 204)},
    {rgb(106, 155, 204), rgb(106, 155, 204), rgb(100, 152, 202), rgb(99, 151, 201), rgb(99, 151, 201),
     rgb(98, 149, 202), rgb(93, 148, 201), rgb(87, 142, 198), rgb(85, 140, 196), rgb(78, 136, 195),
     rgb(62, 130, 190), rgb(52, 118, 185), rgb(45, 109, 189), rgb(28, 88, 168), rgb(25, 51, 109),
     rgb(148, 151, 164), rgb(246, 246, 246)},
    {rgb(10, 9, 60), rgb(190, 199, 222), rgb(178, 188, 211), rgb(154, 179, 212), rgb(146, 172, 204),
     rgb(138, 168, 207), rgb(135, 165, 204), rgb(125, 167, 210), rgb(98, 142, 185), rgb(100, 148, 198),
     rgb(106, 155, 204), rgb(117, 161, 208)},
    {rgb(117, 161, 208), rgb(127, 170, 218), rgb(135, 176, 220), rgb(142, 184, 228), rgb(147, 191, 225),
     rgb(153, 198, 231), rgb(157, 204, 226), rgb(166, 213, 233), rgb(186, 210, 215), rgb(62, 86, 90),
     rgb(197, 197, 197)},
    rgb(106, 155, 204)};

enum Face { Normal, Hot, Pressed };

// Returns the tables under test; bands() returns the expected copies that tables() compares them
// with.
const RoundFace &tables(Face face)
{
    return face == Normal ? RoundFaces::Normal : face == Hot ? RoundFaces::Hot : RoundFaces::Pressed;
}
const Bands &bands(Face face) { return face == Normal ? NormalBands : face == Hot ? HotBands : PressedBands; }

// The outline: first and last picture column inside it, per picture row (0..21).
constexpr int OutlineBegin[22] = {6, 5, 3, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 5};
constexpr int OutlineEnd[22] = {26, 28, 29, 30, 31, 32, 32, 32, 33, 33, 33, 33, 33, 33, 33, 32, 32, 32, 31, 30, 29, 28};

// A piece's pixels as picture (column, row) -> colour, with its entries in their stored order.
struct PiecePixels {
    // Keeps the table's own order, so tables() can check that entries run row by row, left to
    // right.
    std::vector<std::pair<QPoint, ColorRef>> ordered;
};

PiecePixels picturePixels(std::span<const RoundPieceEntry> piece)
{
    // On a 34 by 22 surface, surface coordinates are picture coordinates.
    PiecePixels p;
    for (const RoundPieceEntry &e : piece)
        p.ordered.push_back({QPoint(e.xOn(34), e.yOn(22)), e.colour});
    return p;
}

// The picture as the four pieces give it; white where none has an entry.
std::map<std::pair<int, int>, ColorRef> pictureOf(Face face)
{
    // Later pieces overwrite earlier ones where they share pixels; tables() shows that shared
    // pixels agree, so the piece order does not change the result.
    std::map<std::pair<int, int>, ColorRef> picture;
    const RoundFace &t = tables(face);
    for (const auto piece : {t.topLeft, t.bottomLeft, t.topRight, t.bottomRight})
        for (const auto &[at, colour] : picturePixels(piece).ordered)
            picture[{at.x(), at.y()}] = colour;
    return picture;
}

// A line that leaves out its end point, in either direction, as the painter draws it.
void line(FaceMap &m, int x1, int y1, int x2, int y2, ColorRef colour)
{
    // Horizontal when the rows match, otherwise vertical along x1; equal end points draw nothing,
    // so on a 34-wide surface line(m, 17, r, 17, r, ...) paints no top band at all.
    if (y1 == y2) {
        for (int x = x1; x != x2; x += (x2 > x1 ? 1 : -1))
            m.pixel(x, y1, colour);
    } else {
        for (int y = y1; y != y2; y += (y2 > y1 ? 1 : -1))
            m.pixel(x1, y, colour);
    }
}

// The face's painting steps over its tables on a W by H surface cleared to `back`.
FaceMap roundFace(int W, int H, Face face, ColorRef back)
{
    const RoundFace &t = tables(face);
    const Bands &b = bands(face);
    // The steps run back colour, interior, pieces, bands, so band pixels overwrite any piece
    // pixels they overlap.
    FaceMap m(W, H, back);
    // Painted only when there is room, e.g. from (18, 11) to (56, 20) on 73 by 29; on 20 by 20 and
    // 34 by 22 it is skipped.
    if (W - 34 > 0 && H - 19 > 0)
        m.box(18, 11, W - 17, H - 9, b.interior);
    // Each entry is placed on the W by H surface through xOn and yOn, so the right and bottom
    // pieces follow the surface size.
    for (const auto piece : {t.topLeft, t.bottomLeft, t.topRight, t.bottomRight})
        for (const RoundPieceEntry &e : piece)
            m.pixel(e.xOn(W), e.yOn(H), e.colour);
    // Columns 0 to 17 run from row 11 up to, but not including, row H - 10; on 34 by 22 that is
    // row 11 alone, painted in the band colours that tables() shows equal to picture row 10.
    for (int c = 0; c <= 17; ++c)
        line(m, c, 11, c, H - 10, b.left[c]);
    for (int i = 0; i < 17; ++i)
        line(m, W - 17 + i, 11, W - 17 + i, H - 10, b.right[i]);
    // Rows 0 to 11 across columns 17 to W - 18; the bottom band then covers rows H - 11 to H - 1
    // over the same columns.
    for (int r = 0; r <= 11; ++r)
        line(m, 17, r, W - 17, r, b.top[r]);
    for (int i = 0; i < 11; ++i)
        line(m, 17, H - 11 + i, W - 17, H - 11 + i, b.bottom[i]);
    return m;
}

} // namespace

// Lets Face serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Face)

class tst_styleround : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:

    void tables_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QList<int>>("sizes");    // top-left, bottom-left, top-right, bottom-right
        // The row shared by a face's top and bottom pieces: row 12 for the normal face and row 10
        // for the hot and pressed ones.
        QTest::addColumn<int>("topPartEnd");
        QTest::newRow("normal") << Normal << QList<int>{212, 161, 197, 145} << 12;
        QTest::newRow("hot") << Hot << QList<int>{176, 202, 163, 187} << 10;
        QTest::newRow("pressed") << Pressed << QList<int>{176, 202, 163, 187} << 10;
    }
    void tables()
    {
        QFETCH(Face, face);
        QFETCH(QList<int>, sizes);
        QFETCH(int, topPartEnd);
        // Qualified because the slot named tables() hides the namespace-scope function of the same
        // name.
        const RoundFace &t = ::tables(face);
        const Bands &b = bands(face);
        QCOMPARE(std::vector<ColorRef>(t.leftBand.begin(), t.leftBand.end()), b.left);
        QCOMPARE(std::vector<ColorRef>(t.rightBand.begin(), t.rightBand.end()), b.right);
        QCOMPARE(std::vector<ColorRef>(t.topBand.begin(), t.topBand.end()), b.top);
        QCOMPARE(std::vector<ColorRef>(t.bottomBand.begin(), t.bottomBand.end()), b.bottom);
        QCOMPARE(t.interior, b.interior);

        // Ordered top-left, bottom-left, top-right, bottom-right, so i < 2 marks a left piece and
        // an even i a top piece.
        const std::span<const RoundPieceEntry> pieces[4] = {t.topLeft, t.bottomLeft, t.topRight, t.bottomRight};
        std::map<std::pair<int, int>, ColorRef> seen;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(pieces[i].size()), sizes[i]);
            const bool left = i < 2, top = i % 2 == 0;
            const PiecePixels p = picturePixels(pieces[i]);
            for (std::size_t n = 0; n < p.ordered.size(); ++n) {
                const auto [at, colour] = p.ordered[n];
                const int c = at.x(), r = at.y();
                const QString where = QStringLiteral("piece %1 entry %2 (%3, %4)").arg(i).arg(n).arg(c).arg(r);
                // Within its part, inside the outline, not white, row by row from the left.
                QVERIFY2(left ? c <= 17 : c >= 17, qPrintable(where));
                QVERIFY2(top ? r <= topPartEnd : r >= topPartEnd, qPrintable(where));
                QVERIFY2(c >= OutlineBegin[r] && c <= OutlineEnd[r], qPrintable(where + " outside the outline"));
                QVERIFY2(colour != White, qPrintable(where));
                if (n > 0) {
                    const QPoint before = p.ordered[n - 1].first;
                    QVERIFY2(before.y() < r || (before.y() == r && before.x() < c), qPrintable(where + " out of order"));
                }
                // Column 17 and the boundary row belong to two pieces with the same colours.
                const auto [it, fresh] = seen.insert({{c, r}, colour});
                QVERIFY2(fresh || it->second == colour, qPrintable(where + " differs from its other copy"));
                // The middle cross is the band table.
                if (r == 10)
                    QVERIFY2(colour == (c <= 17 ? b.left[c] : b.right[c - 17]), qPrintable(where + " row 10"));
                if (c == 17)
                    QVERIFY2(colour == (r <= 11 ? b.top[r] : b.bottom[r - 11]), qPrintable(where + " column 17"));
            }
        }
        // Inside the outline only the normal face has white pixels, in rows H-6 to H-4.
        for (int r = 0; r < 22; ++r) {
            for (int c = OutlineBegin[r]; c <= OutlineEnd[r]; ++c) {
                if (!seen.count({c, r}))
                    QVERIFY2(face == Normal && r >= 16 && r <= 18, qPrintable(QStringLiteral("white (%1, %2)").arg(c).arg(r)));
            }
        }
    }

    // The rows the look's description quotes.
    void quotedRows()
    {
        // Gives columns from..to of picture row r, with White wherever no piece has an entry, so
        // the quoted rows can include white spots.
        auto rowOf = [](Face face, int r, int from, int to) {
            const auto picture = pictureOf(face);
            QList<ColorRef> colours;
            for (int c = from; c <= to; ++c) {
                const auto it = picture.find({c, r});
                colours << (it == picture.end() ? White : it->second);
            }
            return colours;
        };
        QCOMPARE(rowOf(Normal, 0, 6, 17),
                 (QList<ColorRef>{rgb(254, 254, 254), rgb(230, 230, 230), rgb(172, 172, 172), rgb(122, 122, 122),
                                  rgb(108, 108, 108), rgb(107, 107, 107), rgb(111, 111, 111), rgb(111, 111, 113),
                                  rgb(112, 112, 114), rgb(102, 104, 103), rgb(107, 109, 108), rgb(106, 105, 103)}));
        QCOMPARE(rowOf(Hot, 0, 6, 17),
                 (QList<ColorRef>{rgb(254, 254, 254), rgb(229, 229, 230), rgb(165, 165, 169), rgb(94, 94, 108),
                                  rgb(41, 39, 72), rgb(12, 13, 55), rgb(6, 7, 55), rgb(5, 6, 54), rgb(6, 6, 58),
                                  rgb(7, 8, 65), rgb(7, 7, 69), rgb(8, 6, 69)}));
        QCOMPARE(rowOf(Hot, 1, 5, 17),
                 (QList<ColorRef>{rgb(239, 239, 240), rgb(140, 138, 163), rgb(47, 52, 110), rgb(26, 31, 102),
                                  rgb(99, 106, 155), rgb(157, 162, 201), rgb(189, 191, 226), rgb(198, 201, 232),
                                  rgb(204, 211, 239), rgb(204, 211, 239), rgb(201, 213, 240), rgb(201, 213, 240),
                                  rgb(201, 212, 241)}));
        // Row 21, columns 5 to 17, is the same grey ramp in all three faces.
        const QList<ColorRef> shadow{rgb(252, 252, 252), rgb(245, 245, 245), rgb(235, 235, 235), rgb(225, 225, 225),
                                     rgb(214, 214, 214), rgb(206, 206, 206), rgb(201, 201, 201), rgb(199, 199, 199),
                                     rgb(199, 199, 199), rgb(198, 198, 198), rgb(198, 198, 198), rgb(197, 197, 197),
                                     rgb(197, 197, 197)};
        for (Face face : {Normal, Hot, Pressed})
            QCOMPARE(rowOf(face, 21, 5, 17), shadow);
        const ColorRef blueWhite = rgb(254, 254, 255);
        // From column 10 on, row 16 of the normal face alternates a stored near-white with white
        // spots that no piece covers.
        QCOMPARE(rowOf(Normal, 16, 1, 17),
                 (QList<ColorRef>{rgb(246, 246, 246), rgb(214, 214, 214), rgb(123, 123, 123), rgb(141, 141, 141),
                                  rgb(228, 228, 228), rgb(240, 240, 240), rgb(246, 246, 246), rgb(254, 254, 254),
                                  rgb(254, 254, 254), blueWhite, White, blueWhite, White, blueWhite, White,
                                  blueWhite, White}));
    }

    void wholeFace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<Face>("face");
        // 34 by 22 is the picture's own size, where neither the bands nor the interior lengthen.
        for (const QSize size : {QSize(20, 20), QSize(34, 22), QSize(73, 29), QSize(81, 25), QSize(75, 23)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            // States are passed as ints; the rows pair 1 with the normal face, 2 with hot, 3 with
            // pressed, and 4 (disabled) with the normal face.
            auto row = [&](const char *what, int state, bool focus, Face face) {
                QTest::newRow(qPrintable(at + what)) << size << state << focus << face;
            };
            row("normal", 1, false, Normal);
            // Focus turns the normal and disabled states into the hot face but leaves pressed as
            // pressed.
            row("normal, focused: hot face", 1, true, Hot);
            row("hot", 2, false, Hot);
            row("pressed", 3, false, Pressed);
            row("pressed, focused", 3, true, Pressed);
            row("disabled", 4, false, Normal);
            row("disabled, focused: hot face", 4, true, Hot);
        }
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(Face, face);
        // Custom colours are ignored.
        StyledButton b(10, size, {true, rgb(0, 0, 128), rgb(255, 200, 0), true});
        QVERIFY(b.bringTo(state, focus));
        // Built over the button's own back colour, since pixels that no step covers keep it.
        const FaceMap map = roundFace(size.width(), size.height(), face, b.button->surfaceBackColor());
        const QString difference = b.differenceFrom(map, QStringLiteral("style10 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // At the picture's own size the face is the picture, except row 11, which shows row 10.
    void pictureSize()
    {
        for (const auto &[state, face] : {std::pair{1, Normal}, {2, Hot}, {3, Pressed}}) {
            StyledButton b(10, QSize(34, 22));
            QVERIFY(b.bringTo(state, false));
            const auto picture = pictureOf(face);
            const ColorRef back = b.button->surfaceBackColor();
            for (int r = 0; r < 22; ++r) {
                for (int c = 0; c < 34; ++c) {
                    // Row 11 is looked up at row 10 because the side bands repaint row 11 in row
                    // 10's colours; pixels missing from the picture show the back colour, not
                    // white.
                    const auto it = picture.find({c, r == 11 ? 10 : r});
                    const ColorRef want = it == picture.end() ? back : it->second;
                    QCOMPARE(Gdi::fromQRgb(b.button->surface().pixel(c, r)), want);
                }
            }
        }
    }

    // Widening moves the right pieces and lengthens the bands; the left side stays.
    void widening()
    {
        StyledButton narrow(10, QSize(73, 29)), wide(10, QSize(90, 29));
        const QImage &n = narrow.button->surface(), &w = wide.button->surface();
        for (int r = 0; r < 29; ++r) {
            // Mirrored: column c is compared from the left edge, and W - 1 - c from the right edge
            // of each width.
            for (int c = 0; c < 17; ++c) {
                QCOMPARE(w.pixel(c, r), n.pixel(c, r));
                QCOMPARE(w.pixel(90 - 1 - c, r), n.pixel(73 - 1 - c, r));
            }
        }
        // The normal face's white spots show the back colour; its band row H-6 is white.
        QCOMPARE(Gdi::fromQRgb(n.pixel(11, 29 - 6)), narrow.button->surfaceBackColor());
        QCOMPARE(Gdi::fromQRgb(n.pixel(40, 29 - 6)), White);
        // Column 0, column W-1 and row H-1 are the same in every face.
        QCOMPARE(Gdi::fromQRgb(n.pixel(0, 14)), rgb(247, 247, 247));
        QCOMPARE(Gdi::fromQRgb(n.pixel(72, 14)), rgb(246, 246, 246));
        QCOMPARE(Gdi::fromQRgb(n.pixel(40, 28)), rgb(197, 197, 197));
    }
};

QTEST_MAIN(tst_styleround)
#include "tst_styleround.moc"
