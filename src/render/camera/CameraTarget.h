// What the world camera looks at: the local player (the default), an object, or a fixed point.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Tarvish {

class CameraTarget {
public:
    CameraTarget() = default;
    /// Null is the local player.
    explicit CameraTarget(Node* object);
    explicit CameraTarget(Vector3 position) : _type(Kind::Point), _position(position) {}

    /// A destroyed object gives where it stood when it became the target; a missing player, the camera's last target.
    Vector3 Get() const;

    bool operator==(const CameraTarget& other) const;

private:
    enum class Kind { LocalPlayer, Object, Point };

    Kind _type = Kind::LocalPlayer;
    Ref<Node> _object;
    Vector3 _position;
};

} // namespace Tarvish
