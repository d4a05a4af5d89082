// Draws a flat arrow on the ground from a creature or player to the target it has just chosen: the arrow grows to
// its end, its tail chases the head for a moment, and it vanishes a little later. The local player's own choices
// draw nothing.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct TargetChanged;
}

class Mesh;

class EnemySelectorArrow : public Component {
    COMPONENT(EnemySelectorArrow, Component)

public:
    /// An end of an arrow: a fixed place, or an object that it follows.
    struct Target {
        std::optional<Vector3> Position;
        Ref<Node> Transform;
        bool IsValid() const { return Position || Transform; }
        Vector3 At() const { return Position ? *Position : Transform->Position(); }
    };

    void Show(Target start, Target end);
    /// The tail and the head on the ground now, and the share of the length drawn.
    void Place(double now);
    float Length() const { return _length; }
    Vector3 Tail() const { return _tail; }

private:
    void OnUpdate() override { Place(Time::Now()); }
    void Draw(float length);

    float _selectTime = 0.3f;
    float _endDelay = 2;
    float _arrowTailChaseDelay = 0.7f;
    float _halfWidth = 18;
    float _headLength = 48;
    Color _color{1, 0.35f, 0.25f, 0.85f};
    double _enableTime = 0;
    Target _start;
    Target _end;
    std::shared_ptr<Mesh> _mesh;
    float _length = 0;
    Vector3 _tail;
};

class EnemySelector : public Singleton<EnemySelector> {
    COMPONENT(EnemySelector, Singleton)

public:
    static void SetTarget(EnemySelectorArrow::Target start, EnemySelectorArrow::Target end);
    void SetTargetImpl(EnemySelectorArrow::Target start, EnemySelectorArrow::Target end);
    int ShowingCount() const;

private:
    void OnStart() override;
    void OnTargetChanged(const Messages::TargetChanged& changed);

    Link<EnemySelectorArrow> _arrowBase;
    std::vector<Ref<EnemySelectorArrow>> _arrows;
};

} // namespace Tarvish
