#pragma once

#include "facemap.h"
#include "platform/gdi/colorref.h"

#include <QList>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <optional>

// The finished face of a look, stated region by region: each region names its pixels and their
// colour, one colour or band k of a ramp. No two regions may name the same pixel, so the statement
// holds whatever order a look paints in. A pixel that no region names shows the ground, where a
// face has one, inside the ground's box, and the face's remaining colour everywhere else.
class FaceRegions {
public:
    using ColorRef = Gdi::ColorRef;

    // Columns left..right of rows top..bottom, all inclusive; empty when right < left or
    // bottom < top.
    struct Box {
        int left, top, right, bottom;

        static Box row(int y, int left, int right) { return {left, y, right, y}; }
        static Box column(int x, int top, int bottom) { return {x, top, x, bottom}; }
        static Box pixel(int x, int y) { return {x, y, x, y}; }
        bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    };

    // One colour, or a ramp of `steps` steps from `from` in band 0 to `to` in band `steps`, whose
    // band k lies on row first + k (running down) or on column first + k (running across).
    struct Colour {
        enum class Run { Flat, Down, Across };
        Run run;
        ColorRef from, to;
        int first, steps;

        static Colour flat(ColorRef colour) { return {Run::Flat, colour, colour, 0, 0}; }
        static Colour down(int firstRow, int steps, ColorRef from, ColorRef to)
        {
            return {Run::Down, from, to, firstRow, steps};
        }
        static Colour across(int firstColumn, int steps, ColorRef from, ColorRef to)
        {
            return {Run::Across, from, to, firstColumn, steps};
        }

        // The band a pixel lies in; 0 for one colour.
        int band(int x, int y) const { return run == Run::Down ? y - first : run == Run::Across ? x - first : 0; }
        ColorRef at(int x, int y) const
        {
            return run == Run::Flat ? from : FaceMap::rampLine(from, to, steps, band(x, y));
        }
    };

    FaceRegions(QSize size, ColorRef rest) : W(size.width()), H(size.height()), m_rest(rest), m_owner(W * H, -1) {}

    const int W, H;

    void add(const QString &name, std::initializer_list<Box> boxes, Colour colour)
    {
        const int index = int(m_regions.size());
        m_regions.append({name, colour});
        for (const Box &box : boxes) {
            for (int y = box.top; y <= box.bottom; ++y) {
                for (int x = box.left; x <= box.right; ++x)
                    claim(x, y, index);
            }
        }
    }

    // The region that shows inside its box wherever no other region lies.
    void ground(const QString &name, Box box, Colour colour)
    {
        m_ground = Ground{box, {name, colour}};
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x)
                checkBand(x, y, m_ground->region);
        }
    }

    // The outline of the soft looks: the outermost ring of pixels two short of the corners at the
    // left, top and bottom, the right column full height, the four pixels diagonally inside the
    // corners in the outline colour, and eight dots beside the corners.
    void addSoftOutline(ColorRef outline, ColorRef dots)
    {
        using B = Box;
        add(QStringLiteral("outline"),
            {B::row(0, 2, W - 3), B::row(H - 1, 2, W - 3), B::column(0, 2, H - 3), B::column(W - 1, 2, H - 3),
             B::pixel(W - 1, 0), B::pixel(W - 1, H - 1), B::pixel(1, 1), B::pixel(1, H - 2), B::pixel(W - 2, 1),
             B::pixel(W - 2, H - 2)},
            Colour::flat(outline));
        add(QStringLiteral("corner dots"),
            {B::pixel(1, 0), B::pixel(W - 2, 0), B::pixel(0, 1), B::pixel(0, H - 2), B::pixel(1, H - 1),
             B::pixel(W - 2, H - 1), B::pixel(W - 1, 1), B::pixel(W - 1, H - 2)},
            Colour::flat(dots));
    }

    // Where the statement contradicts itself: a pixel named twice, a pixel off the surface or a
    // band outside its ramp. Empty when it is sound.
    const QString &conflict() const { return m_conflict; }

    FaceMap map() const
    {
        FaceMap m(W, H, m_rest);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const int owner = m_owner[y * W + x];
                const Region *region = owner >= 0 ? &m_regions[owner]
                                       : m_ground && m_ground->box.contains(x, y) ? &m_ground->region
                                                                                  : nullptr;
                if (region) {
                    m.pixel(x, y, region->colour.at(x, y));
                    m.name(x, y, region->colour.run == Colour::Run::Flat
                                     ? region->name
                                     : QStringLiteral("%1, band %2").arg(region->name).arg(region->colour.band(x, y)));
                }
            }
        }
        return m;
    }

private:
    struct Region {
        QString name;
        Colour colour;
    };
    struct Ground {
        Box box;
        Region region;
    };

    void note(const QString &conflict)
    {
        if (m_conflict.isEmpty())
            m_conflict = conflict;
    }

    void checkBand(int x, int y, const Region &region)
    {
        const int band = region.colour.band(x, y);
        if (band < 0 || band > region.colour.steps)
            note(QStringLiteral("(%1, %2) of %3 lies in band %4 of %5").arg(x).arg(y).arg(region.name).arg(band)
                     .arg(region.colour.steps));
    }

    void claim(int x, int y, int index)
    {
        const Region &region = m_regions[index];
        if (x < 0 || y < 0 || x >= W || y >= H)
            return note(QStringLiteral("(%1, %2) of %3 lies off the surface").arg(x).arg(y).arg(region.name));
        checkBand(x, y, region);
        int &owner = m_owner[y * W + x];
        if (owner >= 0)
            note(QStringLiteral("(%1, %2) lies in %3 and in %4").arg(x).arg(y).arg(m_regions[owner].name, region.name));
        owner = index;
    }

    ColorRef m_rest;
    QList<Region> m_regions;
    std::optional<Ground> m_ground;
    QList<int> m_owner;
    QString m_conflict;
};
