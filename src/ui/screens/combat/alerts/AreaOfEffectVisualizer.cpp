/*
 * Turns attack warnings into timed shapes on the ground. When online, combat events arrive through
 * the handlers set in OnStart, have their server times converted to the local clock, and pass
 * through ShowCircle, ShowArc or ShowRect to the renderer registered for their kind. Those three
 * refuse shapes without a size or already over, and a result of -1 means that nothing was shown.
 * Callers keep the returned id for Stop and Move, which offer it to all the renderers because an
 * id does not tell its kind.
 */
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(AreaOfEffectAlert);
DEFINE_COMPONENT(AreaOfEffectVisualizer, _areaOfEffects);

namespace {

constexpr float FullCircle = 360;

Vector3 ClientPosition(const WorldPosition& position) {
    return Terrain::Util::WorldPositionToClientPosition(Vector2(position.x, position.y));
}

} // namespace

// The base versions decline the shape, so a renderer overrides just the shapes it can draw.
// CatapultAlerts, for one, draws circles, and an arc or rectangle sent to it ends here with -1.
int AreaOfEffectAlert::ShowCircle(Vector3, float, double, double, double, double) {
    return -1;
}
int AreaOfEffectAlert::ShowArc(Vector3, float, float, float, double, double, double, double) {
    return -1;
}
int AreaOfEffectAlert::ShowRect(Vector3, float, float, float, double, double, double, double) {
    return -1;
}

void AreaOfEffectVisualizer::OnStart() {
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    CombatSystem& combat = *CombatSystem::Instance();
    // The switch is read when an alert arrives, not when the handler is added, so it can be turned
    // on or off during play without subscribing again.
    combat.AttackAlerted.Add(this, [](const Messages::AttackAlerted& alert) {
        if (CombatSystem::AttackAlertEnabled) ShowAttackAlerted(Kind::Alert, alert);
    });
    combat.VehicleProjectileFired.Add(
        this, [](const Messages::VehicleProjectileFired& fired) { ShowVehicleProjectileFired(fired); });
}

double AreaOfEffectVisualizer::Now() {
    return Time::Now();
}

// The numeric value of the kind is the index into the list, so the order of the renderers in the
// component's data must follow the order of Kind. A short list or an empty slot gives null, which
// the callers treat as nothing to show.
AreaOfEffectAlert* AreaOfEffectVisualizer::GetAlerts(Kind type) {
    if (!HasInstance()) return nullptr;
    const auto& alerts = Instance()->_areaOfEffects;
    const auto index = static_cast<std::size_t>(type);
    return index < alerts.size() ? alerts[index].Get() : nullptr;
}

int AreaOfEffectVisualizer::ShowCircle(Kind type, Vector3 position, float radius, double startAt, double finishAt,
                                       double showAt, double hideAt) {
    AreaOfEffectAlert* alerts = GetAlerts(type);
    // The later of the two times decides. With now at 20, an alert that strikes at 19 but hides at
    // 21 is still passed on, and one that strikes at 18 and hides at 19 is dropped.
    if (!alerts || radius <= 0 || !IsAhead(finishAt, hideAt)) return -1;
    return alerts->ShowCircle(position, radius, startAt, finishAt, showAt, hideAt);
}

int AreaOfEffectVisualizer::ShowArc(Kind type, Vector3 position, float radius, float startAngle, float endAngle,
                                    double startAt, double finishAt, double showAt, double hideAt) {
    AreaOfEffectAlert* alerts = GetAlerts(type);
    if (!alerts || radius <= 0 || !IsAhead(finishAt, hideAt)) return -1;
    return alerts->ShowArc(position, radius, startAngle, endAngle, startAt, finishAt, showAt, hideAt);
}

int AreaOfEffectVisualizer::ShowRect(Kind type, Vector3 position, float width, float height, float angle,
                                     double startAt, double finishAt, double showAt, double hideAt) {
    AreaOfEffectAlert* alerts = GetAlerts(type);
    if (!alerts || width <= 0 || height <= 0 || !IsAhead(finishAt, hideAt)) return -1;
    return alerts->ShowRect(position, width, height, angle, startAt, finishAt, showAt, hideAt);
}

void AreaOfEffectVisualizer::Stop(int id, float delay) {
    // -1 is what a refused Show returns, so a caller can pass its stored id back without checking
    // it first.
    if (id == -1 || !HasInstance()) return;
    for (const auto& alerts : Instance()->_areaOfEffects)
        if (alerts) alerts->Stop(id, delay);
}

void AreaOfEffectVisualizer::Move(int id, Vector3 position) {
    if (id == -1 || !HasInstance()) return;
    for (const auto& alerts : Instance()->_areaOfEffects)
        if (alerts) alerts->Move(id, position);
}

int AreaOfEffectVisualizer::ShowAttackAlerted(Kind type, const Messages::AttackAlerted& alert) {
    if (!alert.Center) return -1;
    const Vector3 center = ClientPosition(*alert.Center);
    // The distance is tested only when there is a local player; without one the alert is shown
    // wherever it lies.
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        player && glm::distance(center, player->CurrentPosition()) > VisibleDistance)
        return -1;
    const double server = Connections::Frontend().GetPredictedServerTime();
    const double now = Now();
    // Server times become local ones by their distance from the predicted server time. With the
    // server at 100 and the local clock at 20, an event at 99.5 starts at 19.5 and an attack at
    // 101.5 lands at 21.5. A start in the past is kept, so a late message shows a fill that is
    // already under way.
    const double startAt = now - (server - alert.EventAt);
    const double finishAt = now - (server - alert.AttackTime);
    const float yaw = alert.Yaw.value_or(0);
    using enum Shared::Battle::DamageType;
    const auto kind = alert.DamageType;
    if ((kind == Melee || kind == CircularArea || kind == Ranged) && alert.Radius.value_or(0) > 0) {
        float from = 0;
        float to = FullCircle;
        // Angles are offsets from the attacker's yaw: a yaw of 90 with angles -30 and 30 gives an
        // arc from 60 to 120. Ranged hits ignore them and keep the full circle, as does an alert
        // that brings none.
        if (kind != Ranged && alert.Angles) {
            from = yaw + alert.Angles->x;
            to = yaw + alert.Angles->y;
        }
        return ShowArc(type, center, *alert.Radius, from, to, startAt, finishAt, startAt, finishAt);
    }
    if (kind == RectangularArea && alert.RectSizeHalves) {
        // The message carries half extents while ShowRect takes full sides, so halves of 50 and
        // 200 become 100 by 400.
        const Vector2 size = *alert.RectSizeHalves * 2.0f;
        return ShowRect(type, center, size.x, size.y, yaw, startAt, finishAt, startAt, finishAt);
    }
    return -1;
}

int AreaOfEffectVisualizer::ShowVehicleProjectileFired(const Messages::VehicleProjectileFired& fired) {
    // The crew of the catapult that fired sees its warning at once.
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    const VehicleBase* vehicle = me && me->Driver ? me->Driver->Vehicle() : nullptr;
    const bool own = vehicle && vehicle->EntityId() == fired.EntityId;
    const double server = Connections::Frontend().GetPredictedServerTime();
    const double now = Now();
    // The fill runs from now, not from the moment of firing, up to the impact. With the server at
    // 100, the local clock at 20, damage at 104 and a warning from 101 to 105, the fill ends at 24
    // and the alert lasts from 21 to 25, or from 20 for the crew.
    return ShowCircle(Kind::Catapult, ClientPosition(fired.TargetPosition), fired.DmgRadius, now,
                      now - (server - fired.DmgAt), own ? now : now - (server - fired.WarnSince),
                      now - (server - fired.WarnUntil));
}

int AreaOfEffectVisualizer::TestShowRect(Kind type, Vector3 position, float width, float height, float angle,
                                         float seconds) {
    const double now = Now();
    const double end = now + (seconds > 0 ? seconds : DefaultTestSeconds);
    return ShowRect(type, position, width, height, angle, now, end, now, end);
}

int AreaOfEffectVisualizer::TestShowArc(Kind type, Vector3 position, float radius, float startAngle, float endAngle,
                                        float seconds) {
    const double now = Now();
    const double end = now + (seconds > 0 ? seconds : DefaultTestSeconds);
    // The whole circle goes through the renderer's ShowCircle, not through ShowArc with 0 to 360
    // as in ShowAttackAlerted, so this also tries out a different override.
    if (startAngle >= endAngle) return ShowCircle(type, position, radius, now, end, now, end);
    return ShowArc(type, position, radius, startAngle, endAngle, now, end, now, end);
}

} // namespace Tarvish
