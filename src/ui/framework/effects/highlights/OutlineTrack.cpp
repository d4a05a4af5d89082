#include "ui/framework/effects/highlights/OutlineTrack.h"

#include "engine/math/Scalar.h"

namespace Tarvish {
namespace {

constexpr float UnitsPerSection = 6;
constexpr float DegreesPerSection = 20;
/// A joint that turns by less than this needs no corner.
constexpr float StraightTurn = 10;
/// The inner edges of a hairpin would meet ever further away.
constexpr float SharpestTurn = 170;

float Heading(Vector2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vector2 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Positive to the left.
float Turn(Vector2 incoming, Vector2 outgoing) {
    return DeltaAngle(Heading(incoming), Heading(outgoing));
}

/// How far before and after a joint the straight parts end, for a band of width 1.
float Setback(Vector2 incoming, Vector2 outgoing) {
    return std::tan(glm::radians(std::min(std::abs(Turn(incoming, outgoing)), SharpestTurn)) / 2) / 2;
}

} // namespace

OutlineTrack::OutlineTrack(std::span<const Vector3> points, float width) : _width(width) {
    const auto point = [&](std::size_t index) { return Vector2(points[index % points.size()]); };
    const auto direction = [&](std::size_t index) { return Normalized(point(index + 1) - point(index)); };
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 before = direction(index + points.size() - 1);
        const Vector2 along = direction(index);
        const Vector2 after = direction(index + 1);
        const Vector2 end = point(index + 1) - along * width * Setback(along, after);
        FillLine(point(index) + along * width * Setback(before, along), end);
        FillCorner(end, along, after);
    }
}

void OutlineTrack::FillLine(Vector2 from, Vector2 to) {
    const int count = RoundToInt(glm::distance(from, to) / UnitsPerSection);
    const Vector2 along = Normalized(to - from);
    const Vector2 toRight = Vector2(along.y, -along.x) * _width / 2.f;
    for (int index = 0; index < count; ++index) {
        const Vector2 middle = Lerp(from, to, static_cast<float>(index) / static_cast<float>(count));
        _sections.push_back({middle - toRight, middle + toRight});
    }
}

// From the end of a straight part: the inner edge stays where it is while the outer one sweeps round it.
void OutlineTrack::FillCorner(Vector2 point, Vector2 incoming, Vector2 outgoing) {
    const float turn = Turn(incoming, outgoing);
    if (std::abs(turn) < StraightTurn) return;
    const float outwards = Heading(incoming) + (turn < 0 ? 90.f : -90.f);
    const Vector2 inner = point - Towards(outwards) * _width / 2.f;
    const int count = RoundToInt(std::abs(turn) / DegreesPerSection);
    for (int index = 0; index < count; ++index) {
        const float swept = turn * static_cast<float>(index) / static_cast<float>(count);
        const Vector2 outer = inner + Towards(outwards + swept) * _width;
        _sections.push_back(turn < 0 ? Section{outer, inner} : Section{inner, outer});
    }
}

OutlineTrack::Section OutlineTrack::At(float position) const {
    const int index = FloorToInt(position);
    const Section& from = _sections[index % Count()];
    const Section& to = _sections[(index + 1) % Count()];
    const float between = position - static_cast<float>(index);
    return {Lerp(from.Left, to.Left, between), Lerp(from.Right, to.Right, between)};
}

} // namespace Tarvish
