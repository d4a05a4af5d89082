/*
 * Turns a target in the world or on the interface into an arrow and a pressing hand. The arrow
 * widget projects its target each late update, holds the marker inside a margin, moves it off the
 * task list and records whether the place is in view. The helper group reads that record to choose
 * what the hand points at: the arrow's place once it is in view, else the click target it was
 * given. A target at exactly the zero vector counts as none throughout.
 */
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "engine/window/Screen.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/prologue/todo/PrologueToDoListGroup.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueArrowTargetWidget, _arrowScreenMargin, _arrowSprite);
DEFINE_COMPONENT(ProloguePlayGuideHelperGroup, _arrowTarget, _clickTarget, _handSprite);

namespace {

/// Half the arrow's own size, kept off the edge besides the margin.
constexpr float ArrowHalfSize = 64;
/// Between the marker's middle and the task list: half the marker and its bob, and a gap.
constexpr float MarkerClearance = 48;

} // namespace

PrologueClickTargetLocator::PrologueClickTargetLocator(Node* targetTransform, Vector3 worldPos)
    : _worldPos(worldPos), _targetTransform(targetTransform),
      _widget(targetTransform ? targetTransform->Get<UIWidget>() : nullptr) {}

Vector3 PrologueClickTargetLocator::GetTesselPosition() const {
    // The node wins over the world position and is read at each call, so the hand follows an
    // element that moves.
    if (_targetTransform) return UIUtility::ToRootPosition(*_targetTransform);
    if (_worldPos != Vector3(0.0f)) return MainCamera::WorldToTesselPos(_worldPos);
    return {};
}

bool PrologueClickTargetLocator::IsVisible() const {
    if ((!_targetTransform || !_targetTransform->IsActive()) && _worldPos == Vector3(0.0f)) return false;
    // A node without a widget counts as visible once the check above has passed.
    return !_widget || _widget->IsVisible();
}

void PrologueArrowTargetWidget::OnAwake() {
    GetNode()->SetActive(IsEnabled());
}

void PrologueArrowTargetWidget::SetTarget(Vector3 position) {
    _targetPos = position;
    GetNode()->SetActive(IsEnabled());
}

void PrologueArrowTargetWidget::ClearTarget() {
    _targetPos = Vector3(0.0f);
    GetNode()->SetActive(false);
}

bool PrologueArrowTargetWidget::ShowTargetIfEnabled(bool visible) {
    // Having no target counts as success; false comes back only when this call has dropped one.
    if (!IsEnabled()) return true;
    GetNode()->SetActive(visible);
    if (visible) return true;
    ClearTarget();
    return false;
}

bool PrologueArrowTargetWidget::FinishTargetIf() {
    // The flag dates from the last OnLateUpdate, so a target set since then is not yet judged by
    // its own place.
    if (!IsEnabled() || !_withinScreen) return true;
    ClearTarget();
    return false;
}

PrologueArrowTargetWidget::Placement PrologueArrowTargetWidget::Place(Vector2 s, Vector2 size, float margin) {
    const Vector2 centre = size * 0.5f;
    const Vector2 v = s - centre;
    if (s.x >= margin && s.y >= margin && s.x <= size.x - margin && s.y < size.y - margin)
        return {.Position = s, .Rotation = 0, .WithinScreen = true, .Pointing = false};
    // Each factor is twice the share of v that reaches the margin on that axis, and the smaller
    // one meets its edge first. On a 1000 by 600 screen with margin 100, a target at (1300, 300)
    // has v (800, 0), so fx is 1, fy is infinite and the arrow stands at x 500 + 800 / 2 = 900,
    // turned by -90 to point right.
    const float fx = std::abs(v.x) > 0 ? (size.x - 2 * margin) / std::abs(v.x) : INFINITY;
    const float fy = std::abs(v.y) > 0 ? (size.y - 2 * margin) / std::abs(v.y) : INFINITY;
    const float f = std::min(fx, fy);
    const Vector2 n = glm::length(v) > 0 ? glm::normalize(v) : Vector2(0, 1);
    return {.Position = centre + f * v / 2.f,
            .Rotation = -glm::degrees(std::atan2(n.x, n.y)),
            .WithinScreen = false,
            .Pointing = true};
}

PrologueArrowTargetWidget::Placement PrologueArrowTargetWidget::KeepClear(Placement placed, const Box2& box,
                                                                          float clearance) {
    const Box2 around{box.Min - Vector2(clearance), box.Max + Vector2(clearance)};
    if (!around.Contains(placed.Position)) return placed;
    const Vector2 at = placed.Position;
    // Compares the distances to the left and lower sides of the widened box. With its corner at
    // (252, 152), a marker at (280, 300) is 28 from the left and 148 from below, so it moves to
    // (252, 300).
    const bool leftward = at.x - around.Min.x < at.y - around.Min.y;
    Placement moved = placed;
    moved.Position = leftward ? Vector2(around.Min.x, at.y) : Vector2(at.x, around.Min.y);
    // An arrow at the screen's edge keeps its way; a marker on a place in view points back at it.
    if (!placed.Pointing) moved.Rotation = leftward ? -90.f : 0.f;
    moved.Pointing = true;
    return moved;
}

void PrologueArrowTargetWidget::OnLateUpdate() {
    if (!IsEnabled()) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    Vector3 point = _targetPos;
    if (player) {
        const Vector3 from = player->GetNode()->Position();
        const Vector3 d = _targetPos - from;
        // Only the distance is shortened, so the direction from the player holds; a place 5000
        // away is projected as if it were 3200 away.
        if (glm::length(d) > FarthestTarget) point = from + glm::normalize(d) * FarthestTarget;
    }
    const Vector3 screen = MainCamera::WorldToScreenPos(point);
    // Place works in pixels while the margin is in interface units, hence the division: 164 units
    // at a scale of 0.5 make 328 pixels.
    const float margin = (_arrowScreenMargin + ArrowHalfSize) / MainCamera::TesselScale();
    const Placement placed = Place({screen.x, screen.y},
                                   {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, margin);
    Node& space = *GetNode()->Parent();
    const Vector3 local = MainCamera::ScreenPosToTesselPos(placed.Position, &space);
    Placement shown = placed;
    shown.Position = Vector2(local);
    const auto* list = UIManager::FindScript<PrologueToDoListGroup>();
    // The box is asked for in the parent's space, so this step has to follow the conversion from
    // pixels.
    if (const auto box = list ? list->ShownBox(space) : std::nullopt) shown = KeepClear(shown, *box, MarkerClearance);
    GetNode()->SetLocalPosition({shown.Position, 0});
    _arrowSprite->SetLocalRotation(AngleAxis(shown.Rotation, Axis::Forward));
    _arrowSprite->SetActive(shown.Pointing);
    // A marker pushed off the task list still counts as in view, so FinishTargetIf and the hand
    // treat the place as reached by the camera.
    _withinScreen = placed.WithinScreen;
}

void ProloguePlayGuideHelperGroup::SetTarget(Vector3 position) {
    _arrowTarget->SetTarget(position);
    // The widget takes a zero position as no target, and the locator is dropped to agree with it.
    if (_arrowTarget->IsEnabled())
        _arrowTargetLocator.emplace(nullptr, position);
    else
        _arrowTargetLocator.reset();
}

void ProloguePlayGuideHelperGroup::ClearTarget() {
    _arrowTarget->ClearTarget();
    _arrowTargetLocator.reset();
}

bool ProloguePlayGuideHelperGroup::FinishTargetIf() {
    return _arrowTarget->FinishTargetIf();
}

bool ProloguePlayGuideHelperGroup::ShowTargetIfEnabled(bool visible) {
    return _arrowTarget->ShowTargetIfEnabled(visible);
}

void ProloguePlayGuideHelperGroup::EnableClickTarget(PrologueClickTargetLocator locator) {
    _clickTargetLocator.emplace(std::move(locator));
    // Starts the shrink test in ProcessClickTarget from the hand's present scale, not from one
    // left by an earlier target.
    _clickTargetPrevScale = _handSprite->GetNode()->LocalScale().x;
}

void ProloguePlayGuideHelperGroup::DisableClickTarget() {
    _clickTargetLocator.reset();
}

bool ProloguePlayGuideHelperGroup::IsHandShown() const {
    return _clickTarget->IsActiveSelf();
}

void ProloguePlayGuideHelperGroup::OnLateUpdate() {
    // The click target is kept while the arrow's place has the hand, and gets it back when the
    // arrow is cleared or leaves the view. FinishTargetIf and ShowTargetIfEnabled can leave an old
    // arrow locator behind, so IsEnabled is asked first.
    if (_arrowTarget->IsEnabled() && _arrowTarget->WithinScreen())
        ProcessClickTarget(_arrowTargetLocator);
    else
        ProcessClickTarget(_clickTargetLocator);
}

void ProloguePlayGuideHelperGroup::ProcessClickTarget(const std::optional<PrologueClickTargetLocator>& locator) {
    if (!locator) return _clickTarget->SetActive(false);
    Vector3 at = locator->GetTesselPosition() + locator->GetOffset();
    at.z = 0;
    // The hand hangs straight under the screen, whose origin is the root's.
    _clickTarget->SetLocalPosition(at);
    _clickTarget->SetLocalRotation(Quaternion(1, 0, 0, 0));
    // The PC's pointer needs no hand.
    _clickTarget->SetActive(!Platform::Instance().UsePCUI() && locator->IsVisible());
    const float scale = _handSprite->GetNode()->LocalScale().x;
    // The picture follows the scale's change since the last call: from 1 to 0.9 the hand is
    // pressing, while a growing or steady scale shows it lifted.
    _handSprite->SetSprite(scale < _clickTargetPrevScale ? "guide_hand_touched" : "guide_hand_normal");
    _clickTargetPrevScale = scale;
}

} // namespace Tarvish
