/*
 * Keeps a list of cuts and turns it into an outline, which replaces the target's quad after each
 * of its fills. AddSlice and RemoveSlice only change the list and mark it dirty; Refresh computes
 * the outline and has the target filled again, and OnFillSprite then draws it. The outline stays
 * convex and holds the sprite's centre, since a cut removes only what lies beyond its dot, and the
 * fan round the centre relies on that.
 */
#include "ui/framework/effects/sprites/UISliceSprite.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr float SameDot = 1e-5f;
/// A corner this near a cut lies on it.
constexpr float OnLine = 1e-3f;

auto IsAt(Vector2 dot) {
    return [dot](Vector2 other) { return glm::distance(dot, other) < SameDot; };
}

// Clips a convex polygon at one line, edge by edge. The dot must not be the centre, which gives no
// direction to normalize; AddSlice refuses it.
std::vector<Vector2> Cut(const std::vector<Vector2>& polygon, Vector2 dot) {
    const auto beyond = [dot](Vector2 point) { return glm::dot(point - dot, glm::normalize(dot)); };
    std::vector<Vector2> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vector2 from = polygon[index];
        const Vector2 to = polygon[(index + 1) % polygon.size()];
        const float start = beyond(from);
        const float end = beyond(to);
        if (start <= OnLine) kept.push_back(from);
        // Only an edge with ends clearly on either side gets a new corner, so one lying on the
        // line is not added twice. With distances of -3 and 1 the new corner is at 3/4 of the
        // edge.
        if (std::min(start, end) < -OnLine && std::max(start, end) > OnLine)
            kept.push_back(Lerp(from, to, start / (start - end)));
    }
    return kept;
}

} // namespace

DEFINE_COMPONENT(UISliceSprite, _target, _slices);

void UISliceSprite::OnAwake() {
    HookTarget();
    // Cuts loaded with the component have not set _isDirty, so this relies on Refresh being forced
    // by default.
    if (!_slices.empty()) Refresh();
}

UISprite* UISliceSprite::GetTarget() const {
    return _target.Get();
}

void UISliceSprite::SetTarget(UISprite* target) {
    if (target == _target.Get()) return;
    if (_target) {
        _target->OnPostFill = {};
        _target->MarkAsChanged();
    }
    _target = target;
    HookTarget();
}

void UISliceSprite::HookTarget() {
    if (!_target) return;
    // OnFillSprite reads vertices 0 and 2 as opposite corners of the whole picture, which takes a
    // sprite of a single quad.
    _target->SetSpriteType(Sprites::Type::Simple);
    _target->SetPivot(Pivot::Center);
    _target->OnPostFill = {this, &UISliceSprite::OnFillSprite};
    _target->MarkAsChanged();
}

bool UISliceSprite::AddSlice(Vector2 dot) {
    if (!_target || IsAt(dot)(Vector2()) || HasSlice(dot)) return false;
    // Rounded down to whole units: a width of 101 allows dots from -50 to 50.
    const Vector2 half = glm::floor(_target->LocalSize() / 2.f);
    if (!Box2{-half, half}.Contains(dot)) return false;
    _slices.push_back(dot);
    return _isDirty = true;
}

bool UISliceSprite::RemoveSlice(Vector2 dot) {
    const bool removed = std::erase_if(_slices, IsAt(dot)) > 0;
    _isDirty |= removed;
    return removed;
}

bool UISliceSprite::HasSlice(Vector2 dot) const {
    return std::ranges::any_of(_slices, IsAt(dot));
}

void UISliceSprite::ClearSlices() {
    if (_slices.empty()) return;
    _slices.clear();
    Refresh();
}

void UISliceSprite::Refresh(bool forceRefresh) {
    // The flag is cleared even when forced, but stays set while there is no target.
    if (!_target || !(std::exchange(_isDirty, false) || forceRefresh)) return;
    std::vector<Vector2> outline = CutOutline();
    if (outline == _outline) return;
    _outline = std::move(outline);
    _target->MarkAsChanged();
}

std::vector<Vector2> UISliceSprite::CutOutline() const {
    const UISpriteData* sprite = _target->GetAtlasSprite();
    if (!sprite) return {};
    const Vector2 half = sprite->VisiblePart().Size() * _target->LocalSize() / 2.f;
    std::vector<Vector2> outline{half, {-half.x, half.y}, -half, {half.x, -half.y}};
    for (const Vector2& dot : _slices) outline = Cut(outline, dot);
    // Repeat brings the angles into 0 to 2 pi, so a corner at -45 degrees counts as 315. Starting
    // at the smallest gives equal shapes equal lists, which the comparison in Refresh needs.
    const auto angle = [](Vector2 corner) { return Repeat(std::atan2(corner.y, corner.x), 2 * Pi); };
    std::ranges::rotate(outline, std::ranges::min_element(outline, {}, angle));
    return outline;
}

void UISliceSprite::OnFillSprite(UIWidget& widget, int bufferOffset, UIGeometry::Arguments& arguments) {
    if (_outline.empty() || !arguments.HasVertices()) return;
    // A flipped sprite has its first and third corner the other way round, which carries over to the fan.
    const Box2 quad{arguments.Verts[0], arguments.Verts[2]};
    const Box2 uv{arguments.Uvs[0], arguments.Uvs[2]};
    const Color color = arguments.Cols[0];
    // The quad, its coordinates and its colour have to be copied before this, as it empties the
    // buffers that they come from.
    arguments.Clear();
    for (std::size_t index = 0; index < _outline.size(); ++index) {
        // Each triangle is written as a quad with the centre at both ends, so a rectangle becomes
        // 4 quads with 16 vertices. The next corner comes before the present one to run clockwise,
        // against the outline's own order.
        for (const Vector2& point : {Vector2(), _outline[(index + 1) % _outline.size()], _outline[index], Vector2()}) {
            arguments.Verts.emplace_back(quad.Center() + point, 0);
            arguments.Uvs.push_back(uv.Center() + uv.Size() * point / quad.Size());
            arguments.Cols.push_back(color);
        }
    }
    OnPostFill(widget, bufferOffset, arguments);
}

} // namespace Tarvish
