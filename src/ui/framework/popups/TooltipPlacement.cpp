// Where a popup goes: beside its target, inside the screen, with its arrow on the edge that faces the target.
#include "ui/framework/popups/TooltipBase.h"

#include "engine/math/Scalar.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

namespace {

// Pivots are fractions of a box counted from its lower left corner. Taken off a screen fraction,
// this moves the origin to the middle of the screen, where the root's space has its own.
constexpr Vector2 Middle{0.5f, 0.5f};

/// 0 is x.
int AxisOf(TooltipBase::TooltipDirection direction) {
    return direction == TooltipBase::TooltipDirection::Vertical ? 1 : 0;
}

/// `part` is in fractions of the screen, the result in the root's space.
Rect PaddedScreenPart(const Rect& part, int padding) {
    // For the whole screen at 1280 by 720 and a padding of 10, the result runs from (-630, -350)
    // to (630, 350).
    const Vector2 screen(UIManager::ScreenWidth(), UIManager::ScreenHeight());
    const Vector2 inset(static_cast<float>(padding));
    return Rect::FromCorners((part.Min() - Middle) * screen + inset, (part.Max() - Middle) * screen - inset);
}

} // namespace

int TooltipBase::CalcSign(Vector2 position, TooltipDirection direction) {
    // A target right of or above the middle gives -1, and one exactly on the middle gives 1.
    return position[AxisOf(direction)] > 0 ? -1 : 1;
}

Vector2 TooltipBase::AttachPoint(const UIWidget& parent, Vector2 offset) {
    const auto inRoot = [&](Vector2 pivot) {
        return Vector2(UIUtility::ToRootPosition(*parent.GetNode(), {parent.LocalBox().At(pivot), 0}));
    };
    // The widget's centre decides, and the choice is stored, so that UpdatePosition opens the
    // popup on the same side. A widget 100 wide around x = 200 gives -1; with an offset of 10 the
    // popup attaches at 150 - 10 = 140.
    if (Sign == 0) Sign = CalcSign(inRoot(Middle), Direction);
    const int axis = AxisOf(Direction);
    Vector2 edge = Middle;
    edge[axis] = Sign < 0 ? 0 : 1;
    if (Sign < 0) offset[axis] = -offset[axis];
    return inRoot(edge) + offset;
}

void TooltipBase::UpdatePosition() {
    if (Sign == 0) Sign = CalcSign(TargetPos, Direction);
    const Vector2 arrow = _arrow ? _arrow->LocalSize() : Vector2();
    const int axis = AxisOf(Direction);
    const int across = 1 - axis;

    Vector2 pivot = Middle;
    Vector2 offset{};
    // The popup's near edge stays one arrow length from the target. With the target at x = 300, an
    // arrow 20 long and Sign -1, the right edge comes to 280.
    pivot[axis] = Sign < 1 ? 1 : 0;
    offset[axis] = arrow.x * static_cast<float>(Sign);
    if (_defaultArrowOffset > 0) {
        const float half = Widget().LocalSize()[across] / 2;
        // The arrow's thickness is the least distance, which keeps the arrow off the corner.
        // Otherwise half the popup is the most: with a half of 40, a setting of 60 becomes 40,
        // which centres the popup on the target.
        const float fromEdge = _defaultArrowOffset < arrow.y ? arrow.y : std::min(_defaultArrowOffset, half);
        // From the top edge beside the target, from the left edge above or below it.
        const bool beside = Direction == TooltipDirection::Horizontal;
        pivot[across] = beside ? 1 : 0;
        offset[across] = beside ? fromEdge : -fromEdge;
    }
    UIUtility::SetPosition(Widget(), TargetPos + offset, pivot);
    // The order matters: Bounds come last and so win over the safe area, and the arrow is placed
    // only once the popup has stopped moving.
    IntoSafeArea(ScreenPadding);
    IntoBounds();
    UpdateArrowPosition(TargetPos);
    // Both hold for one placement, so a later one picks its side anew.
    Sign = 0;
    Direction = _defaultDiraction;
}

void TooltipBase::SetPosition(const UIWidget& target, Vector2 targetPivot, Vector2 pivot,
                              std::optional<Vector2> arrowOffset) {
    const Vector2 point = target.BoxIn(GetNode()->Parent()).At(targetPivot);
    UIUtility::SetPosition(Widget(), point + arrowOffset.value_or(Vector2()), pivot);
    IntoSafeArea(ScreenPadding);
    if (arrowOffset) UpdateArrowPosition(point);
}

void TooltipBase::IntoSafeArea(int padding) {
    IntoRect(PaddedScreenPart(UIManager::SafeArea(), padding));
}

void TooltipBase::IntoScreen(int padding) {
    IntoRect(PaddedScreenPart({0, 0, 1, 1}, padding));
}

void TooltipBase::IntoBounds() {
    if (!Bounds) return;
    const Node& parent = *Bounds->GetNode()->Parent();
    // The corners are given in the space of the bounds' parent, so it is the parent that converts
    // them.
    const auto corner = [&](Vector2 pivot) {
        return Vector2(UIUtility::ToRootPosition(parent, Vector3(UIUtility::GetPosition(*Bounds, pivot), 0)));
    };
    IntoRect(Rect::FromCorners(corner({0, 0}), corner({1, 1})));
}

void TooltipBase::IntoRect(const Rect& rect) {
    const Vector2 parent = UIUtility::ToRootPosition(*GetNode()->Parent(), {});
    const Vector2 half = Widget().LocalSize() / 2.f;
    Vector2 center = parent + UIUtility::GetPosition(Widget(), Middle);
    for (const int axis : {0, 1}) {
        const float lowest = rect.Min()[axis] + half[axis];
        const float highest = rect.Max()[axis] - half[axis];
        // With a rect from -630 to 630 and a popup 200 wide, the centre stays between -530 and
        // 530. A popup wider than the rect makes lowest exceed highest, which std::clamp does not
        // allow; 0 is the middle of the screen, even if the rect lies elsewhere.
        center[axis] = lowest > highest ? 0 : std::clamp(center[axis], lowest, highest);
    }
    UIUtility::SetPosition(Widget(), center - parent, Middle);
}

void TooltipBase::UpdateArrowPosition(Vector2 targetPos) {
    if (!_arrow) return;
    const Vector2 min = UIUtility::GetPosition(Widget(), {0, 0});
    const Vector2 max = min + Widget().LocalSize();
    const float reach = _arrow->GetWidth() - _arrowMargin;
    // The arrow needs this much room between popup and target. With a length of 20 and a margin of
    // 4, a target 10 from the edge hides it and one 20 away does not.
    if (Rect::FromCorners(min - reach + 1.f, max + reach).Contains(targetPos)) return HideArrow();

    const float inset = _arrow->GetHeight() / 2;
    // Whether the target lies within the popup's extent on that axis, less half the arrow's
    // thickness at both ends, so that the arrow never sticks out past a corner. A target that lies
    // diagonally faces no edge.
    const auto faces = [&](int axis) {
        return targetPos[axis] > min[axis] + inset && targetPos[axis] < max[axis] - inset;
    };
    if (!faces(0) && !faces(1)) return HideArrow();

    const float degrees = faces(0) ? (targetPos.y < min.y ? 270 : 90) : (targetPos.x < min.x ? 180 : 0);
    // Clamping to the box gives the point of the edge nearest to the target.
    const Vector2 onEdge = glm::clamp(targetPos, min, max);
    Node& arrow = *_arrow->GetNode();
    arrow.SetLocalPosition({onEdge - Vector2(GetNode()->LocalPosition()), 0});
    arrow.SetLocalRotation(FromEuler({0, 0, degrees}));
    arrow.SetActive(true);
}

void TooltipBase::HideArrow() {
    UIExtension::Show(_arrow, false);
}

} // namespace Tarvish
