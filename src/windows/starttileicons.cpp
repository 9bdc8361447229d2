/*
 * Draws the start window's tile pictures in code. pixmap makes a transparent square of the asked
 * size at the device pixel ratio, scales the painter so the 36-unit grid fills it, and calls the
 * tile's entry in the drawings table. Each drawing function paints in grid units with shared
 * helpers: drawShape for filled and outlined shapes, drawMarks for strokes without outline, and
 * builders for polygon, circle, rounded-rectangle and star paths. Shapes are drawn back to front,
 * so later ones cover earlier ones.
 */
#include "windows/starttileicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace {

// Every picture is drawn on a grid of 36 x 36 units, whatever size it is asked at.
constexpr qreal Grid = 36;

// The colours are shared by all pictures; Outline also fills the dark parts, such as the wand and
// the monitor's frame.
const QColor Outline(0x2b, 0x3a, 0x55);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Fold(0xd8, 0xe2, 0xee);
const QColor Blue(0x3f, 0x86, 0xd8);
const QColor Sky(0xa8, 0xd4, 0xfa);
const QColor Gold(0xf7, 0xb7, 0x31);
const QColor Green(0x3c, 0xa4, 0x5c);
const QColor FolderBack(0xe3, 0x9a, 0x2b);
const QColor FolderFront(0xfc, 0xd3, 0x6e);
const QColor TagRed(0xe2, 0x5b, 0x4d);
const QColor Steel(0x8a, 0x9c, 0xb8);
const QColor SteelLight(0xd0, 0xda, 0xe8);

QPen outlinePen()
{
    // The width is in grid units, so it scales with the picture: at 72 pixels it is 1.6 * 72 / 36
    // = 3.2 pixels wide.
    return QPen(Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a shape and draws its dark outline.
void drawShape(QPainter &painter, const QPainterPath &shape, const QColor &fill)
{
    painter.setPen(outlinePen());
    painter.setBrush(fill);
    painter.drawPath(shape);
}

// Thick round-ended strokes in one colour, without an outline: the marks on a shape.
void drawMarks(QPainter &painter, const QColor &colour, qreal width, std::initializer_list<QLineF> lines)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF &line : lines)
        painter.drawLine(line);
}

QPainterPath polygonPath(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    // Closing the subpath joins the last point back to the first, so callers list each corner
    // once.
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath roundedRectPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A five-pointed star with one point up.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    // Ten points alternate between the outer and inner radius, 36 degrees apart, from -90 degrees,
    // which points up because y grows downward: k = 0 is the top tip, centre - (0, outer), and k =
    // 1 an inner point at -54 degrees.
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 ? inner : outer;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return polygonPath(points);
}

// A sheet of paper with its top right corner folded down.
void drawPage(QPainter &painter, const QRectF &sheet)
{
    // The sheet's outline cuts 7 units off the top right corner, and a triangle with its right
    // angle at (right - 7, top + 7) is drawn over the cut as the folded flap.
    constexpr qreal fold = 7;
    const QPointF foldTop(sheet.right() - fold, sheet.top());
    const QPointF foldSide(sheet.right(), sheet.top() + fold);
    drawShape(painter, polygonPath({sheet.topLeft(), foldTop, foldSide, sheet.bottomRight(), sheet.bottomLeft()}), Paper);
    drawShape(painter, polygonPath({foldTop, QPointF(foldTop.x(), foldSide.y()), foldSide}), Fold);
}

void drawNewConfiguration(QPainter &painter)
{
    // The green badge overlaps the sheet's lower right corner and is drawn after it, so it lies on
    // top; its two white strokes form a plus 7.6 units across.
    drawPage(painter, QRectF(QPointF(7, 3), QPointF(27, 33)));
    const QPointF badge(25.5, 25.5);
    drawShape(painter, circlePath(badge, 7.5), Green);
    drawMarks(painter, Paper, 2.4, {QLineF(badge - QPointF(0, 3.8), badge + QPointF(0, 3.8)),
                                    QLineF(badge - QPointF(3.8, 0), badge + QPointF(3.8, 0))});
}

void drawHardwareInformation(QPainter &painter)
{
    drawShape(painter, circlePath(QPointF(18, 18), 15), Blue);
    // The dot and bar are cut in paper colour without a pen, so they carry no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Paper);
    painter.drawEllipse(QPointF(18, 10.5), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(15.7, 15, 4.6, 13), 1.4, 1.4);
}

void drawWizard(QPainter &painter)
{
    // save and restore keep the shift and the -45 degree turn to the wand, so the star and the
    // sparkles are placed in plain grid units; the paper band covers the wand from 2 to 8 along
    // its length.
    painter.save();
    painter.translate(12.5, 23.5);
    painter.rotate(-45);
    drawShape(painter, roundedRectPath(QRectF(-12, -2.8, 20, 5.6), 1.8), Outline);
    drawShape(painter, roundedRectPath(QRectF(2, -2.8, 6, 5.6), 1.4), Paper);
    painter.restore();
    drawShape(painter, starPath(QPointF(25, 11), 9, 3.8), Gold);
    drawMarks(painter, Gold, 2, {QLineF(7, 8, 7, 12), QLineF(5, 10, 9, 10), QLineF(29, 25, 29, 29),
                                 QLineF(27, 27, 31, 27)});
}

void drawRecommendedHardware(QPainter &painter)
{
    // The neck and the foot come first so the frame covers their tops; the screen is inset 3 units
    // on each side of the frame, 6..30 by 8..23 inside 3..33 by 5..26.
    drawShape(painter, polygonPath({QPointF(15, 25), QPointF(21, 25), QPointF(22.5, 30), QPointF(13.5, 30)}), Steel);
    drawShape(painter, roundedRectPath(QRectF(9, 29.5, 18, 3.5), 1.5), Steel);
    drawShape(painter, roundedRectPath(QRectF(3, 5, 30, 21), 2.5), Outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Sky);
    painter.drawRect(QRectF(6, 8, 24, 15));
    drawShape(painter, starPath(QPointF(18, 15.8), 6.5, 2.7), Gold);
}

void drawOpenFile(QPainter &painter)
{
    // The back's tab runs from x 3 to 12 and slopes down to 10.5; the front, drawn last over the
    // sheet, slants right and reaches x 34, past the back's edge at 29.
    drawShape(painter, polygonPath({QPointF(3, 7), QPointF(12, 7), QPointF(15, 10.5), QPointF(29, 10.5),
                                    QPointF(29, 30), QPointF(3, 30)}),
              FolderBack);
    drawShape(painter, roundedRectPath(QRectF(7, 13, 19, 10), 0.8), Paper);
    drawShape(painter, polygonPath({QPointF(3, 30), QPointF(8.5, 17), QPointF(34, 17), QPointF(28.5, 30)}),
              FolderFront);
}

void drawRecommendedConfigurations(QPainter &painter)
{
    drawPage(painter, QRectF(QPointF(5, 3), QPointF(25, 33)));
    // Four blue strokes of falling length stand for lines of text; the star drawn after them
    // overlaps the sheet's lower right.
    drawMarks(painter, Blue, 2.2, {QLineF(9.5, 12, 18.5, 12), QLineF(9.5, 17, 20.5, 17), QLineF(9.5, 22, 16, 22),
                                   QLineF(9.5, 27, 14, 27)});
    drawShape(painter, starPath(QPointF(25.5, 25), 9, 3.8), Gold);
}

void drawHardwarePrices(QPainter &painter)
{
    // The tag is built around the origin and turned 45 degrees about (17.5, 17.5).
    painter.save();
    painter.translate(17.5, 17.5);
    painter.rotate(45);
    QPainterPath tag = polygonPath({QPointF(-16, 0), QPointF(-9, -9), QPointF(13.5, -9), QPointF(13.5, 9),
                                    QPointF(-9, 9)});
    // The hole is subtracted from the path rather than painted, so the background shows through
    // it.
    drawShape(painter, tag.subtracted(circlePath(QPointF(-9, 0), 2.3)), TagRed);
    painter.restore();
    // The yuan sign, upright on the tag's broad end.
    const QPointF mid(20, 20);
    // Two strokes meet at mid as a V, a stem runs down from there, and two crossbars sit at 1.2
    // and 4.2 below mid.
    drawMarks(painter, Paper, 1.9,
              {QLineF(mid + QPointF(-3.5, -5.5), mid), QLineF(mid + QPointF(3.5, -5.5), mid),
               QLineF(mid, mid + QPointF(0, 6.5)), QLineF(mid + QPointF(-3.3, 1.2), mid + QPointF(3.3, 1.2)),
               QLineF(mid + QPointF(-3.3, 4.2), mid + QPointF(3.3, 4.2))});
}

void drawSettingsCentre(QPainter &painter)
{
    const QPointF centre(18, 18);
    constexpr int teeth = 8;
    QPolygonF rim;
    // Each tooth adds four rim points: at 15 degrees either side of its middle on radius 12, the
    // root, and at 8 degrees either side on radius 16, the tip; the first tooth, middle 0, gives
    // angles -15, -8, 8 and 15 degrees, 32 points in all.
    for (int k = 0; k < teeth; ++k) {
        const qreal middle = 360.0 / teeth * k;
        for (const auto &[offset, radius] : {std::pair{-15.0, 12.0}, {-8.0, 16.0}, {8.0, 16.0}, {15.0, 12.0}}) {
            const qreal angle = qDegreesToRadians(middle + offset);
            rim << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
    }
    // The same hole is cut from the gear and from the hub disc, so the centre stays transparent.
    const QPainterPath hole = circlePath(centre, 4.2);
    drawShape(painter, polygonPath(rim).subtracted(hole), Steel);
    drawShape(painter, circlePath(centre, 7.5).subtracted(hole), SteelLight);
}

using Drawing = void (*)(QPainter &);
// Tile numbers index this table: tile 0 draws the new configuration, tile 7 the settings centre.
constexpr std::array<Drawing, StartTileIcons::Count> drawings = {
    drawNewConfiguration, drawHardwareInformation, drawWizard,    drawRecommendedHardware,
    drawOpenFile,         drawRecommendedConfigurations, drawHardwarePrices, drawSettingsCentre,
};

} // namespace

QPixmap StartTileIcons::pixmap(int tile, int size, qreal dpr)
{
    // An unknown tile, or a size or ratio that is not positive, gives a null pixmap.
    if (tile < 0 || tile >= Count || size <= 0 || dpr <= 0)
        return {};
    // The physical side is rounded up: size 35 at ratio 1.25 is 43.75, so 44 pixels; size 36 at
    // 1.25 is exactly 45.
    const int side = qCeil(size * dpr);
    QPixmap picture(side, side);
    picture.setDevicePixelRatio(dpr);
    // Filled with transparency first, so the parts no shape covers stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter works in logical pixels of the ratio-carrying pixmap, so scaling by size / 36
    // maps the grid onto it: size 48 gives a factor of 1.333.
    painter.scale(size / Grid, size / Grid);
    drawings[tile](painter);
    return picture;
}
