/*
 * Works out the outline of the screen area that masks leave free, and rounds it into a closed run
 * of curves that Border looks up by angle. The constructor applies the masks, adds the corners of
 * what is left, drops covered points, sorts the rest by angle and builds the outline from them;
 * each step needs the one before it. Quadrants and angles are taken about the origin, so the
 * screen's rectangle has to lie around it.
 */
#include "ui/framework/display/ScreenArea.h"

#include "core/maths/Maths.h"

#include <algorithm>

namespace Tarvish {

namespace {

// Anticlockwise, as the angles grow. Tests such as quadrant <= TopLeft mean the top half, so the
// order has to stay.
enum Quadrant { TopRight, TopLeft, BottomLeft, BottomRight };

struct Point {
    Vector2 Pos;
    /// A corner of the free rectangle, not of a mask.
    bool Base = false;
    Quadrant Dir = TopRight;
};

struct Edges {
    Vector2 Min;
    Vector2 Max;
};

Quadrant QuadrantOf(Vector2 point) {
    if (point.y > 0) return point.x > 0 ? TopRight : TopLeft;
    return point.x > 0 ? BottomRight : BottomLeft;
}

float AngleOf(Vector2 point) {
    return Maths::PositiveAngDeg(glm::degrees(std::atan2(point.y, point.x)));
}

/// A mask within one quadrant notches that corner; one that spans an axis moves that edge in.
void ApplyMask(const ScreenArea::Corners& corners, Edges& free, std::vector<Point>& points) {
    struct Rule {
        int Corner;
        Quadrant Notches;
        int AlongX;
        int AlongY;
    };
    // Each rule names the mask corner that faces the origin in its quadrant: corner 0, the lower
    // left one, for TopRight. AlongX and AlongY are that corner's neighbours in the same row and
    // column.
    constexpr Rule Rules[] = {{0, TopRight, 3, 1}, {1, BottomRight, 2, 0}, {2, BottomLeft, 1, 3}, {3, TopLeft, 0, 2}};

    for (const Rule& rule : Rules) {
        const Vector2 corner = corners[rule.Corner];
        const Quadrant quadrant = QuadrantOf(corner);
        if (quadrant == rule.Notches) return points.push_back({corner, false, quadrant});

        const bool top = rule.Notches <= TopLeft;
        const bool right = rule.Notches == TopRight || rule.Notches == BottomRight;
        const bool sameRow = (corner.y > 0) == top;
        const bool sameColumn = (corner.x > 0) == right;
        // A neighbour in another quadrant means that the mask spans an axis: one from (-100, 900)
        // to (100, 1000) lowers free.Max.y to 900.
        if (sameRow && QuadrantOf(corners[rule.AlongX]) != quadrant) {
            if (top)
                free.Max.y = std::min(free.Max.y, corner.y);
            else
                free.Min.y = std::max(free.Min.y, corner.y);
            return;
        }
        if (sameColumn && QuadrantOf(corners[rule.AlongY]) != quadrant) {
            if (right)
                free.Max.x = std::min(free.Max.x, corner.x);
            else
                free.Min.x = std::max(free.Min.x, corner.x);
            return;
        }
    }
}

Vector2 CornerOf(const Edges& edges, Quadrant quadrant) {
    return {quadrant == TopRight || quadrant == BottomRight ? edges.Max.x : edges.Min.x,
            quadrant <= TopLeft ? edges.Max.y : edges.Min.y};
}

/// Drops the mask points outside the free rectangle, and whatever lies behind another one.
void DropCoveredPoints(const Edges& free, std::vector<Point>& points) {
    const Rect inner = Rect::FromCorners(free.Min + 1.0f, free.Max - 1.0f);
    const Edges outer{free.Min - 1.0f, free.Max + 1.0f};
    std::erase_if(points, [&](const Point& point) { return !point.Base && !inner.Contains(point.Pos); });

    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].Base) continue;
        const Vector2 corner = CornerOf(outer, points[i].Dir);
        // The shadow reaches 1 past the free corner, so it takes in that corner too: with the
        // corner at (1000, 500), a notch at (900, 400) drops both it and a shallower notch at
        // (950, 450).
        const Rect shadow = Rect::FromCorners(glm::min(points[i].Pos, corner), glm::max(points[i].Pos, corner));
        for (std::size_t other = points.size(); other-- > 0;) {
            if (other == i || !shadow.Contains(points[other].Pos)) continue;
            points.erase(points.begin() + other);
            // Erasing a point before i shifts the current one down by a place, and i follows it.
            if (other < i) --i;
        }
    }
}

std::vector<Vector2> Outline(const Edges& free, const std::vector<Point>& points) {
    std::vector<Vector2> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        if (point.Base) {
            outline.push_back(point.Pos);
            continue;
        }
        // Base points keep the default Dir, so Base has to be tested as well.
        const auto sameCorner = [&](const Point& other) { return !other.Base && other.Dir == point.Dir; };
        const Point& before = points[(i + points.size() - 1) % points.size()];
        const Point& after = points[(i + 1) % points.size()];
        const Vector2 edge = CornerOf(free, point.Dir);
        const Vector2 from = sameCorner(before) ? before.Pos : edge;
        const bool entersSideways = point.Dir == TopRight || point.Dir == BottomLeft;

        // With edge at (1000, 500), a lone notch at (900, 400) gives (1000, 400), (900, 400) and
        // (900, 500).
        outline.push_back(entersSideways ? Vector2(from.x, point.Pos.y) : Vector2(point.Pos.x, from.y));
        outline.push_back(point.Pos);
        if (!sameCorner(after))
            outline.push_back(entersSideways ? Vector2(point.Pos.x, edge.y) : Vector2(edge.x, point.Pos.y));
    }
    return outline;
}

} // namespace

ScreenArea::ScreenArea(Rect screen, std::span<const Corners> masks) {
    Edges free{screen.Min(), screen.Max()};
    std::vector<Point> points;
    for (const Corners& mask : masks) ApplyMask(mask, free, points);
    for (const Quadrant corner : {BottomLeft, TopLeft, TopRight, BottomRight})
        points.push_back({CornerOf(free, corner), true});

    DropCoveredPoints(free, points);
    std::ranges::stable_sort(points, {}, [](const Point& point) { return AngleOf(point.Pos); });
    _points = Outline(free, points);
    RoundCorners();
}

void ScreenArea::RoundCorners() {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vector2 corner = _points[(i + 1) % _points.size()];
        const Vector2 from = (_points[i] + corner) * 0.5f;
        const Vector2 to = (corner + _points[(i + 2) % _points.size()]) * 0.5f;
        // Half sides of 540 and 960 give both handles a length of 540, so one reaches the corner
        // and the other stops short of it.
        const float power = std::min(glm::distance(from, corner), glm::distance(corner, to));
        // An arc that runs up to or across angle 0 has a negative difference: from 270 to 0 it
        // becomes a span of 90.
        const float span = AngleOf(to) - AngleOf(from);
        _arcs.push_back({AngleOf(from),
                         span > 0 ? span : span + 360,
                         {from, from + Normalized(corner - from) * power, to - Normalized(to - corner) * power, to}});
    }
}

Vector2 ScreenArea::Border(float angle) const {
    for (const Arc& arc : _arcs) {
        const float into = Maths::PositiveAngDeg(angle - arc.FromAngle);
        // The share of the span serves as the curve's parameter, so the point returned need not
        // lie at exactly the angle asked for.
        if (into <= arc.Span) return arc.Curve.Get(into / arc.Span);
    }
    return {};
}

} // namespace Tarvish
