// Shows on the ground where attacks will land: the server's attack warnings, catapult impacts, and the local player's
// own attack preview. It numbers every shown alert and hands the drawing to a renderer by kind.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

#include <vector>

namespace Tarvish {

namespace Messages {
struct AttackAlerted;
struct VehicleProjectileFired;
} // namespace Messages

/// The base of the renderers: each draws its own alerts, and acts only on its own ids.
class AreaOfEffectAlert : public Component {
    COMPONENT(AreaOfEffectAlert, Component)

public:
    virtual int ShowCircle(Vector3 position, float radius, double startAt, double finishAt, double showAt,
                           double hideAt);
    virtual int ShowArc(Vector3 position, float radius, float startAngle, float endAngle, double startAt,
                        double finishAt, double showAt, double hideAt);
    virtual int ShowRect(Vector3 position, float width, float height, float angle, double startAt, double finishAt,
                         double showAt, double hideAt);
    virtual void Stop(int id, float delay) {}
    virtual void Move(int id, Vector3 position) {}
};

class AreaOfEffectVisualizer : public Singleton<AreaOfEffectVisualizer> {
    COMPONENT(AreaOfEffectVisualizer, Singleton)

public:
    NESTED_ENUM(Kind, Alert, Player, Catapult);
    /// Warnings farther than this from the local player are not drawn.
    static constexpr float VisibleDistance = 2000;
    static constexpr float DefaultTestSeconds = 3;

    static int ShowCircle(Kind type, Vector3 position, float radius, double startAt, double finishAt, double showAt,
                          double hideAt);
    static int ShowArc(Kind type, Vector3 position, float radius, float startAngle, float endAngle, double startAt,
                       double finishAt, double showAt, double hideAt);
    static int ShowRect(Kind type, Vector3 position, float width, float height, float angle, double startAt,
                        double finishAt, double showAt, double hideAt);
    static void Stop(int id, float delay);
    static void Move(int id, Vector3 position);
    static int ShowAttackAlerted(const Messages::AttackAlerted& alert) { return ShowAttackAlerted(Kind::Alert, alert); }
    static int ShowAttackAlerted(Kind type, const Messages::AttackAlerted& alert);
    static int ShowVehicleProjectileFired(const Messages::VehicleProjectileFired& fired);
    /// For trying a renderer out: the alert fills from now over `seconds` (3 when not above 0) and then goes.
    static int TestShowRect(Kind type, Vector3 position, float width, float height, float angle, float seconds);
    /// As TestShowRect; a start at or past the end gives the whole circle.
    static int TestShowArc(Kind type, Vector3 position, float radius, float startAngle, float endAngle, float seconds);
    static double Now();
    static int GetNextId() { return _idSequence++; }

private:
    void OnStart() override;
    static AreaOfEffectAlert* GetAlerts(Kind type);
    /// Whether the alert is still to come: its impact or its end lies ahead.
    static bool IsAhead(double finishAt, double hideAt) { return std::max(finishAt, hideAt) >= Now(); }

    static inline int _idSequence = 0;
    std::vector<Ref<AreaOfEffectAlert>> _areaOfEffects;
};

} // namespace Tarvish
