/*
 * Works out where a rectangle's anchored sides belong and hands those places to the subclass
 * through OnAnchor. FollowAnchors drives this: it calls FindAnchorPlaces, which lets a target rect
 * apply its own anchors before reading its box, so one call can run through a chain of rects. A
 * layout version shared by all rects and a pending flag in each decide whether the work is due.
 * KeepAnchorsAt goes the other way and turns a rectangle back into anchor offsets. Final alpha
 * climbs the parent rects, stored in each under a pass number.
 */
#include "ui/toolkit/widgets/UIRect.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <cmath>

namespace Tarvish {
namespace {

// Sides are numbered left, bottom, right, top: the axis is side % 2, and the far side of an axis is axis + 2.
constexpr std::array Sides{&UIRect::LeftAnchor, &UIRect::BottomAnchor, &UIRect::RightAnchor, &UIRect::TopAnchor};

int AxisOf(std::size_t side) {
    return static_cast<int>(side % 2);
}

bool SharesTarget(const AnchorPoint& first, const AnchorPoint& second) {
    return first.TargetType == second.TargetType && first.Target == second.Target;
}

// Places found through world space carry rounding noise whenever something above moves.
bool AreClose(const std::optional<float>& first, const std::optional<float>& second) {
    constexpr float Noise = 0.05f;
    // Two sides without a place count as equal; a side that gains or loses its place counts as
    // changed.
    return first && second ? std::abs(*first - *second) < Noise : first.has_value() == second.has_value();
}

} // namespace

DEFINE_COMPONENT(UIRect, Keyed("leftAnchor", LeftAnchor), Keyed("rightAnchor", RightAnchor),
                 Keyed("bottomAnchor", BottomAnchor), Keyed("topAnchor", TopAnchor),
                 Keyed("updateAnchors", UpdateAnchorsOn), Keyed("visibleRatio", _visibleRatio));

std::array<Vector3, 4> UIRect::LocalCorners() const {
    const auto corners = LocalBox().Corners();
    return {Vector3(corners[0], 0), Vector3(corners[1], 0), Vector3(corners[2], 0), Vector3(corners[3], 0)};
}

std::array<Vector3, 4> UIRect::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vector3& corner : corners) corner = GetNode()->ToWorld(corner);
    return corners;
}

std::array<Vector3, 4> UIRect::GetSides(const Node* relativeTo) const {
    const auto corners = LocalCorners();
    const Matrix4 matrix = NodeSpace::Between(*GetNode(), relativeTo);
    std::array<Vector3, 4> sides;
    // Corners run from bottom-left to top-left and on, so the middles come out as left, top,
    // right, bottom. The anchor sides are numbered left, bottom, right, top, so an index does not
    // carry over from one to the other.
    for (std::size_t side = 0; side < sides.size(); ++side)
        sides[side] = matrix * Vector4((corners[side] + corners[(side + 1) % 4]) * 0.5f, 1);
    return sides;
}

Box2 UIRect::BoxIn(const Node* space) const {
    const Box2 box = LocalBox();
    return box.Transformed(NodeSpace::Between(*GetNode(), space));
}

void UIRect::SetVisibleRatio(float ratio) {
    if (_visibleRatio == ratio) return;
    _visibleRatio = ratio;
    Invalidate(false);
}

bool UIRect::GetVisible() const {
    return _visibleRatio > ToolkitMath::Threshold;
}

float UIRect::CalculateFinalAlpha() const {
    // A new pass makes the whole chain multiply afresh, so a change of alpha further up needs no
    // notice.
    return FinalAlphaIn(NextAlphaPass());
}

float UIRect::FinalAlphaIn(unsigned pass) const {
    // Passes start at 1 and _alphaPass at 0, so the first request computes. Rects asked with the
    // same pass share the result of a common parent.
    if (_alphaPass != pass) {
        _alphaPass = pass;
        const UIRect* parent = ParentRect();
        _finalAlpha = GetAlpha() * _visibleRatio * (parent ? parent->FinalAlphaIn(pass) : 1);
    }
    return _finalAlpha;
}

// With false the base does nothing; redrawing is left to the overrides. The rects below are told
// with false so that they do not pass the call on in turn.
void UIRect::Invalidate(bool includeChildren) {
    if (!includeChildren) return;
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>())
        if (rect != this) rect->Invalidate(false);
}

UIRect* UIRect::ParentRect() const {
    // The search starts at the parent node, or the rect would find itself. Finding no parent rect
    // is remembered as well, until _parentFound is cleared.
    if (!_parentFound) {
        _parent = TesselTools::FindInParents<UIRect>(GetNode()->Parent());
        // Only a component that has woken hears of a new parent.
        _parentFound = IsAwake();
    }
    return _parent.Get();
}

UIRoot* UIRect::Root() const {
    return GetNode()->GetInParents<UIRoot>();
}

Camera* UIRect::AnchorCamera() const {
    return TesselTools::FindCameraForLayer(GetNode()->Layer);
}

void UIRect::ParentHasChanged() {
    _parentFound = false;
    if (UpdateAnchorsOn == AnchorUpdate::OnChange) _anchorsPending = true;
}

void UIRect::OnEnable() {
    _parentFound = false;
    if (UpdateAnchorsOn != AnchorUpdate::OnStart) _anchorsPending = true;
    // On the first enabling OnStart is still to come and settles the rect there; later enablings
    // have to settle here.
    if (HasStarted()) Settle();
}

void UIRect::OnStart() {
    _parentFound = false;
    if (UpdateAnchorsOn != AnchorUpdate::OnChange) _anchorsPending = true;
    Settle();
}

const AnchorPoint& UIRect::AnchorAt(std::size_t side) const {
    return this->*Sides[side];
}
AnchorPoint& UIRect::AnchorAt(std::size_t side) {
    return this->*Sides[side];
}

bool UIRect::IsAnchored() const {
    // The qualified calls look at the four sides themselves, whatever a subclass answers in its
    // overrides.
    return (UIRect::IsAnchoredHorizontally() || UIRect::IsAnchoredVertically()) && CanBeAnchored();
}

bool UIRect::IsFullyAnchored() const {
    return std::ranges::all_of(Sides, [this](auto side) { return (this->*side).HasTarget(); });
}

// Either side of the axis is enough, but a pin on a side without a target does not count.
bool UIRect::IsPinned(int axis) const {
    const auto pins = [this](int side) {
        const AnchorPoint& anchor = AnchorAt(static_cast<std::size_t>(side));
        return anchor.Pin && anchor.HasTarget();
    };
    return pins(axis) || pins(axis + 2);
}

bool UIRect::IsStretched(int axis) const {
    return (axis == 0 ? UIRect::IsAnchoredHorizontally() : UIRect::IsAnchoredVertically()) && !IsPinned(axis);
}

void UIRect::SetAnchor(Node* target) {
    for (const auto side : Sides) {
        AnchorPoint& anchor = this->*side;
        // Only the fraction and the offset carry over; a pin or another target type goes back to
        // its default.
        anchor = {.Target = target, .Relative = anchor.Relative, .Absolute = anchor.Absolute};
    }
    UpdateAnchors();
}

void UIRect::SetAnchor(Node* target, int left, int bottom, int right, int top) {
    SetAnchor(target, 0, left, 0, bottom, 1, right, 1, top);
}

// The argument types pick the overload: four ints of 0 stretch over the target, while four floats
// of 0 put every side at its bottom-left corner.
void UIRect::SetAnchor(Node* target, float left, float bottom, float right, float top) {
    SetAnchor(target, left, 0, bottom, 0, right, 0, top, 0);
}

void UIRect::SetAnchor(Node* target, float left, int leftOffset, float bottom, int bottomOffset, float right,
                       int rightOffset, float top, int topOffset) {
    LeftAnchor = {.Relative = left, .Absolute = leftOffset};
    BottomAnchor = {.Relative = bottom, .Absolute = bottomOffset};
    RightAnchor = {.Relative = right, .Absolute = rightOffset};
    TopAnchor = {.Relative = top, .Absolute = topOffset};
    SetAnchor(target);
}

void UIRect::SetScreenRect(int left, int top, int width, int height) {
    // Top and bottom both hang from the parent's top edge. With left 10, top 20, width 100 and
    // height 50, the offsets are 10 and 110 from the left edge, and -70 and -20 from the top.
    SetAnchor(GetNode()->Parent(), 0, left, 1, -top - height, 0, left + width, 1, -top);
}

RectPlacement UIRect::GetPlacement() const {
    return {.Anchors = {LeftAnchor, BottomAnchor, RightAnchor, TopAnchor}, .Position = GetNode()->LocalPosition()};
}

void UIRect::SetPlacement(const RectPlacement& placement) {
    for (std::size_t side = 0; side < Sides.size(); ++side) AnchorAt(side) = placement.Anchors[side];
    GetNode()->SetLocalPosition(placement.Position);
    ResetAnchors();
}

unsigned UIRect::NextAlphaPass() {
    static unsigned pass = 0;
    return ++pass;
}

void UIRect::UpdateAnchors() {
    ResetAnchors();
    FollowAnchors();
}

void UIRect::FollowAnchors() {
    // The first test ends circles: a rect met again while it looks for its own places returns at
    // once, and its box is read as it stands.
    if (_isAnchoring || (_followedVersion == _layoutVersion && !_anchorsPending)) return;
    // What is anchored to this rect may already have looked at it in this version.
    if (_followedVersion == _layoutVersion) OutdateLayouts();
    // Noted before the targets are asked: if one of them raises the version meanwhile, this rect
    // counts as outdated and looks again.
    _followedVersion = _layoutVersion;
    // The exchange stands first so that a pending request is used up in every mode.
    const bool forced = std::exchange(_anchorsPending, false) || UpdateAnchorsOn == AnchorUpdate::OnUpdate;
    if ((!forced && UpdateAnchorsOn != AnchorUpdate::OnChange) || !IsAnchored()) return;

    // Rects anchored to each other would otherwise ask each other for ever.
    _isAnchoring = true;
    const AnchorPlaces places = FindAnchorPlaces();
    _isAnchoring = false;
    // The comparison is with the places last applied, not last seen, so slow drift adds up: two
    // moves of 0.03 pass the noise limit of 0.05 together. Returning here leaves a rect that a
    // tween has moved where it is.
    if (!forced && std::ranges::equal(places, _appliedPlaces, AreClose)) return;
    _appliedPlaces = places;
    if (places != AnchorPlaces{}) OnAnchor(places);
}

UIRect::AnchorPlaces UIRect::FindAnchorPlaces() {
    AnchorPlaces places;
    std::optional<Box2> box;
    for (std::size_t side = 0; side < places.size(); ++side) {
        const AnchorPoint& anchor = AnchorAt(side);
        // Neighbouring sides mostly name one target, so its box is kept until the target changes.
        // An empty box is kept too, and leaves those sides without a place.
        if (side == 0 || !SharesTarget(anchor, AnchorAt(side - 1))) box = FindTargetBox(side);
        if (!box) continue;
        // For a left side at 0.5 with offset 10, a target box from 100 to 300 gives 200 + 10 =
        // 210.
        const float place = box->At(Vector2(anchor.Relative))[AxisOf(side)] + static_cast<float>(anchor.Absolute);
        // Nothing can be told in the space of a node that is scaled to nothing.
        if (std::isfinite(place)) places[side] = place;
    }
    return places;
}

std::optional<Box2> UIRect::FindTargetBox(std::size_t side) {
    const AnchorPoint& anchor = AnchorAt(side);
    Node* parent = GetNode()->Parent();
    if (anchor.TargetType == AnchorTargetType::Screen) {
        const Camera* camera = EventCamera::MainCamera();
        return camera ? std::optional(NodeSpace::ViewBox(*camera, parent)) : std::nullopt;
    }

    if (anchor.TargetType == AnchorTargetType::Parent) {
        UIRect* above = ParentRect();
        if (!above) return std::nullopt;
        // The parent must settle before it is measured, or this rect would follow its old box.
        above->FollowAnchors();
        const Box2 box = above->BoxForChildren();
        // The box is in the space of the rect's own node, which is already the right one unless
        // plain nodes lie between.
        return above->GetNode() == parent ? box : box.Transformed(NodeSpace::Between(*above->GetNode(), parent));
    }

    Node* target = anchor.Target.Get();
    if (!target) return std::nullopt;
    TargetCache& cache = _targets[side];
    // Looked up again while no rect is held, so one added to the target later is still found.
    if (cache.Target.Get() != target || !cache.Rect) cache = {target, target->Get<UIRect>()};
    if (cache.Rect) {
        cache.Rect->FollowAnchors();
        return cache.Rect->BoxIn(parent);
    }
    // A target without a rect is a point, rounded to whole units. Both corners are equal, so the
    // anchor's fraction makes no difference and only its offset counts.
    const Vector2 point = glm::floor(NodeSpace::AsSeenFrom(*target, *GetNode()) + 0.5f);
    return Box2{point, point};
}

Box2 UIRect::ApplyAnchors(Box2 current, const AnchorPlaces& places) const {
    for (std::size_t side = 0; side < places.size(); ++side) {
        if (!places[side]) continue;
        const int axis = AxisOf(side);
        // A pin moves the whole rectangle and keeps its size; a plain anchor moves one side. With
        // x from 0 to 100, pin 0.5 and place 200, the shift is 150 and the result 150 to 250.
        // Later sides start from the rectangle as already moved.
        if (const auto pin = AnchorAt(side).Pin) {
            Vector2 shift{};
            shift[axis] = *places[side] - current.At(Vector2(*pin))[axis];
            current = current.Moved(shift);
        } else {
            (side < 2 ? current.Min : current.Max)[axis] = *places[side];
        }
    }
    return current;
}

void UIRect::KeepAnchorsAt(const Box2& box) {
    if (!IsAnchored()) return;
    _appliedPlaces = FindAnchorPlaces();
    for (std::size_t side = 0; side < _appliedPlaces.size(); ++side) {
        std::optional<float>& place = _appliedPlaces[side];
        if (!place) continue;
        AnchorPoint& anchor = AnchorAt(side);
        const float wanted = box.At(Vector2(anchor.Pin.value_or(side < 2 ? 0.f : 1.f)))[AxisOf(side)];
        // Offsets are whole numbers, so up to half a unit is lost: wanted 50.4 with the place at
        // 40 shifts by 10. The stored place moves along, so the next check in OnChange mode sees
        // no change and does not apply the anchors over it.
        const int shift = ToolkitMath::RoundHalfUp(wanted - *place);
        anchor.Absolute += shift;
        *place += static_cast<float>(shift);
    }
}

} // namespace Tarvish
