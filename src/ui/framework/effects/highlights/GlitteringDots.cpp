/*
 * Moves positions round a closed outline and draws the widget's sprite at each one. Show sets the
 * time window, then Initialize measures the outline and turns the starts into shares of its
 * length. OnUpdate advances those shares, and OnFill draws them as upright copies or as pieces
 * bent along the track. The divisions by the total length rely on Initialize hiding the dots when
 * there is none.
 */
#include "ui/framework/effects/highlights/GlitteringDots.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/framework/effects/InheritedAlpha.h"

#include <numeric>

namespace Tarvish {
namespace {

constexpr float SamePoint = 1e-5f;

float SegmentLength(std::span<const Vector3> points, std::size_t index) {
    return glm::distance(points[index], points[(index + 1) % points.size()]);
}

float LengthBefore(std::span<const Vector3> points, std::size_t end) {
    float length = 0;
    for (std::size_t index = 0; index < end; ++index) length += SegmentLength(points, index);
    return length;
}

// Only neighbours are compared by std::unique, so the last point is checked against the first
// separately: the outline is closed. A repeated point would make a segment without a direction,
// which OutlineTrack cannot use.
void DropRepeats(std::vector<Vector3>& points) {
    const auto same = [](Vector3 one, Vector3 other) { return glm::distance(one, other) < SamePoint; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
}

} // namespace

DEFINE_COMPONENT(GlitteringDots, _fixedSpriteSize, _duration, _delay, _speed, _fadeDuration, Points, InitPos);

Vector3 GlitteringDots::GetCenter(std::span<const Vector3> points) {
    const Vector3 sum = std::accumulate(points.begin(), points.end(), Vector3());
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

float GlitteringDots::GetTotalLength(std::span<const Vector3> points) {
    return LengthBefore(points, points.size());
}

// On a square with sides of 100, index 1 with ratio 0.5 gives (100 + 50) / 400 = 0.375. An index
// out of range falls back to the first point.
float GlitteringDots::ToRatio(DotPosition position, std::span<const Vector3> points) {
    const float total = GetTotalLength(points);
    if (total <= 0 || position.Index < 0 || position.Index >= std::ssize(points)) return 0;
    return (LengthBefore(points, position.Index) + position.Ratio * SegmentLength(points, position.Index)) / total;
}

void GlitteringDots::Initialize() {
    // Must come before the measuring; the indices in InitPos count the points that remain after
    // it.
    DropRepeats(Points);
    _totalLength = GetTotalLength(Points);
    _track = _fixedSpriteSize ? OutlineTrack() : OutlineTrack(Points, GetHeight());
    _dotPositions.clear();
    if (_totalLength <= 0) return Hide();
    for (const DotPosition& start : InitPos) _dotPositions.push_back(Repeat(ToRatio(start, Points), 1));
}

void GlitteringDots::Show(float duration, float delay) {
    if (_isShow || !GetNode()->IsActive()) return;
    // Set before Initialize, which may clear it again through Hide.
    _isShow = true;
    _enableAt = Time::Now() + delay;
    // Counted from the end of the delay: a delay of 1 and a duration of 3 end 4 seconds after the
    // call.
    _hideAt = duration > 0 ? std::optional(_enableAt + duration) : std::nullopt;
    Initialize();
}

void GlitteringDots::Hide() {
    _isShow = false;
    MarkAsChanged();
}

void GlitteringDots::OnEnable() {
    CustomFillSprite::OnEnable();
    Play();
}

void GlitteringDots::OnDisable() {
    CustomFillSprite::OnDisable();
    // Without this _isShow would stay set, and the Play of the next OnEnable would return at once.
    Hide();
}

void GlitteringDots::OnUpdate() {
    if (!_isShow || Time::Now() < _enableAt) return;
    if (_hideAt && Time::Now() > *_hideAt) return Hide();
    // The speed is in units, the position a share: 100 units a second on an outline of 400 add
    // 0.25 each second.
    for (float& ratio : _dotPositions) ratio = Repeat(ratio + _speed * Time::Delta() / _totalLength, 1);
    MarkAsChanged();
}

float GlitteringDots::DotAlpha() const {
    const auto age = static_cast<float>(Time::Now() - _enableAt);
    const float rest = _hideAt ? static_cast<float>(*_hideAt - Time::Now()) : _fadeDuration;
    return _fadeDuration > 0 ? Clamp01(std::min(age, rest) / _fadeDuration) : 1;
}

void GlitteringDots::OnFill(UIGeometry::Arguments& arguments) {
    if (!_isShow || Time::Now() < _enableAt || !GetAtlasSprite()) return;
    const int offset = arguments.VertexCount();
    const float alpha = DotAlpha();
    for (const float ratio : _dotPositions) {
        if (_fixedSpriteSize) {
            DrawSprite(arguments, {.Sprite = GetAtlasSprite(),
                                   .Position = PointAt(ratio),
                                   .Size = LocalSize(),
                                   .Color = Colors::White.WithAlpha(alpha * InheritedAlpha(*this))});
        } else {
            DrawOnTrack(ratio, Colors::White.WithAlpha(alpha), arguments);
        }
    }
    FinishFill(offset, arguments);
}

Vector2 GlitteringDots::PointAt(float ratio) const {
    float way = ratio * _totalLength;
    for (std::size_t index = 0; index < Points.size(); ++index) {
        const float length = SegmentLength(Points, index);
        if (way < length) return Lerp(Points[index], Points[(index + 1) % Points.size()], way / length);
        way -= length;
    }
    // Reached when rounding leaves a remainder past the last segment; the end of a closed outline
    // is its first point.
    return Points.empty() ? Vector2() : Vector2(Points.front());
}

// Works in section numbers. With 60 sections, an outline of 400 and a width of 40, a dot spans 6
// sections; at ratio 0.125 it runs from 7.5 to 13.5. It may pass the last section, since At wraps
// round. A track without sections draws nothing, as the loop never starts.
void GlitteringDots::DrawOnTrack(float ratio, Color color, UIGeometry::Arguments& arguments) const {
    const auto sections = static_cast<float>(_track.Count());
    const float tail = ratio * sections;
    const float length = GetWidth() / _totalLength * sections;
    for (float from = tail; from < tail + length;) {
        // Cuts at whole sections, so that each piece bends with the track. Rounding up instead
        // would not advance from a whole number, and the loop would never end.
        const float to = std::min(std::floor(from) + 1, tail + length);
        const OutlineTrack::Section back = _track.At(from);
        const OutlineTrack::Section front = _track.At(to);
        DrawSprite(arguments, GetAtlasSprite(), {back.Left, back.Right, front.Right, front.Left}, color,
                   {(from - tail) / length, 0, (to - from) / length, 1});
        from = to;
    }
}

} // namespace Tarvish
