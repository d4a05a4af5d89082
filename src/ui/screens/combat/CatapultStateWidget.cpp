/*
 * Binds to the catapult the local player drives when the widget is enabled, then follows it
 * through two events. A state change refreshes the ammunition count, and a fired shot sets the
 * start and end of a cooldown; both are dropped unless they concern the bound catapult. OnUpdate
 * turns those two times into the fill, the seconds and the sounds, and shows the ready mark once
 * the end has passed.
 */
#include "ui/screens/combat/CatapultStateWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Catapult.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleCatapult.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {
namespace {

constexpr auto FiredSound = "ui_catapult_point_area";
constexpr auto ReadySound = "ui_catapult_available";
constexpr auto TickSound = "ui_catapult_cooltime";

} // namespace

DEFINE_COMPONENT(CatapultStateWidget, _bulletCountLabel, _readyToFireObject, _cooltimeObject, _cooltimeLabel,
                 _cooltimeSprite);

Catapult* CatapultStateWidget::Bound() const {
    return _catapult ? _catapult->GetArtifactComponent<Catapult>() : nullptr;
}

void CatapultStateWidget::OnEnable() {
    Component::OnEnable();
    Artifact::ArtifactStateChanged.Add(this, &CatapultStateWidget::OnCatapultStateChanged);
    CombatSystem::Instance()->VehicleProjectileFired.Add(this, &CatapultStateWidget::OnVehicleProjectileFired);
    // Cleared first, so that leaving early below keeps no catapult from an earlier mount and later
    // events are ignored.
    _catapult = nullptr;
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    const Driver* driver = me ? me->Driver.Get() : nullptr;
    auto* vehicle = driver ? dynamic_cast<VehicleCatapult*>(driver->Vehicle()) : nullptr;
    Node* object = vehicle ? vehicle->GetArtifact() : nullptr;
    auto* structure = object ? object->Get<Artifact>() : nullptr;
    if (!structure || !structure->GetArtifactComponent<Catapult>()) return;
    _catapult = structure;
    // The event tells only of later changes, so the count is filled in once by hand.
    OnCatapultStateChanged(structure);
}

void CatapultStateWidget::OnDisable() {
    Artifact::ArtifactStateChanged.Remove(this, &CatapultStateWidget::OnCatapultStateChanged);
    if (CombatSystem::HasInstance())
        CombatSystem::Instance()->VehicleProjectileFired.Remove(this, &CatapultStateWidget::OnVehicleProjectileFired);
    Component::OnDisable();
}

void CatapultStateWidget::OnCatapultStateChanged(Artifact* structure) {
    if (!structure || structure != _catapult.Get()) return;
    const auto& state = structure->ArtifactState.Catapult;
    SetBulletCount(state ? state->RemainedProjectilesSize : 0, state ? state->MaxProjectilesSize : 0);
}

void CatapultStateWidget::SetBulletCount(int current, int max) {
    _bulletCountLabel->SetText(L10N::T::_("투척물 {0}/{1}", current, max));
}

void CatapultStateWidget::OnVehicleProjectileFired(const Messages::VehicleProjectileFired& fired) {
    if (!_catapult || fired.EntityId != _catapult->EntityId) return;
    SoundManager::PlayEvent(FiredSound);
    const double now = Time::Now();
    // CoolingUntil is on the server's clock, so only the time left is carried over: until 1005 at
    // server time 1000 is 5 seconds, and at engine time 50 the cooldown ends at 55.
    SetCooltime(now, now + (fired.CoolingUntil - Times::ServerNow()));
}

void CatapultStateWidget::SetCooltime(double start, double end) {
    _cooltimeStart = start;
    _cooltimeEnd = end;
    // No percentage or second equals -1, so the next update of a running cooldown redraws
    // everything.
    _cooltimePercent = _remainCooltime = -1;
}

void CatapultStateWidget::OnUpdate() {
    const double now = Time::Now();
    if (now > _cooltimeEnd) {
        if (!_readyToFireObject->IsActive()) {
            _readyToFireObject->SetActive(true);
            SoundManager::PlayEvent(ReadySound);
        }
        _cooltimeObject->SetActive(false);
        return;
    }
    const double span = _cooltimeEnd - _cooltimeStart;
    const double passed = span > 0 ? (now - _cooltimeStart) / span : 1;
    // The widgets are touched only when the whole percentage changes. At 2.5 of 10 seconds it is
    // 25, the label reads 8 and the fill is 0.75.
    const int percent = static_cast<int>(std::ceil(passed * 100));
    if (percent == _cooltimePercent) return;
    _cooltimePercent = percent;
    _readyToFireObject->SetActive(false);
    _cooltimeObject->SetActive(true);
    const int seconds = static_cast<int>(std::ceil(_cooltimeEnd - now));
    if (seconds != _remainCooltime) {
        // The first number after a shot is silent, since FiredSound has just played: a cooldown of
        // 3 seconds ticks at 2 and 1.
        if (seconds > 0 && _remainCooltime != -1) SoundManager::PlayEvent(TickSound);
        _cooltimeLabel->SetText(std::to_string(seconds));
        _remainCooltime = seconds;
    }
    _cooltimeSprite->SetFillAmount(static_cast<float>(1 - passed));
}

} // namespace Tarvish
