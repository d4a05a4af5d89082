/*
 * Keeps three shadow nodes under a character with one routine, started once the foot bones have
 * been looked up. Each round checks that it can still follow, places the shadows and waits; when
 * the check fails, the removal event is raised and the routine ends.
 */
#include "render/shadows/ContactShadowModel.h"

#include "actors/character/CharacterBehavior.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"

namespace Tarvish {
namespace {

constexpr float NormalWait = 0.3f;
constexpr float RapidWait = 0.016f;
constexpr float LiftedFootSquared = 5;

} // namespace

DEFINE_COMPONENT(ContactShadowModel, FootShadowOffset, FootShadowRotBiasLeft, FootShadowRotRatioLeft,
                 FootShadowRotBiasRight, FootShadowRotRatioRight, CenterShadowOffset, CenterShadowRot,
                 ShadowRemoveHeight, _leftFootShadow, _rightFootShadow, _centerShadow);

void ContactShadowModel::OnStart() {
    if (Target) {
        _leftFoot = QUtility::FindObjectByName(Target, "Bip001_L_Foot");
        _rightFoot = QUtility::FindObjectByName(Target, "Bip001_R_Foot");
    }
    StartRoutine(Follow());
}

// Place uses the target and both feet without checks of its own, so it must run only after this
// has held.
bool ContactShadowModel::CanFollow() const {
    return Target && Target->IsActive() && Target->Get<CharacterBehavior>() && _leftFoot && _rightFoot &&
           !(DestroyIfInvisible && Target->Position().y > ShadowRemoveHeight);
}

Routine ContactShadowModel::Follow() {
    while (CanFollow()) {
        const float height = std::max(Target->Position().y, 0.f);
        Place(height);
        const float lift = _leftFoot->Position().y - height;
        // Only the left foot is measured, up or down alike: a lift of 3 squares to 9, above 5, so
        // the next round comes after 0.016 seconds rather than 0.3.
        co_await Seconds(IsRapidUpdateMode || lift * lift > LiftedFootSquared ? RapidWait : NormalWait);
    }
    OnRemove.Raise(this);
}

void ContactShadowModel::Place(float height) {
    const Vector3 middle = Maths::Make2D(_leftFoot->Position() + _rightFoot->Position()) / 2.f;
    GetNode()->SetPosition(middle + Axis::Up * height);
    const auto placeFoot = [&](Node& shadow, const Node& foot, float ratio, float bias) {
        shadow.SetPosition(Maths::Make2D(foot.Position()) + Axis::Up * height + FootShadowOffset);
        // The position must be set first, as the angle is read from the local x that it gives: x
        // 3, ratio 2 and bias 10 make 16.
        shadow.SetRotation(AngleAxis(shadow.LocalPosition().x * ratio + bias, Axis::Up));
    };
    placeFoot(*_leftFootShadow, *_leftFoot, FootShadowRotRatioLeft, FootShadowRotBiasLeft);
    placeFoot(*_rightFootShadow, *_rightFoot, FootShadowRotRatioRight, FootShadowRotBiasRight);
    _centerShadow->SetPosition(middle + CenterShadowOffset);
    _centerShadow->SetLocalRotation(FromEuler(CenterShadowRot));
}

} // namespace Tarvish
