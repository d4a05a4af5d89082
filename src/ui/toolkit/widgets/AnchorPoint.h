// One side of a rect, tied to a place on another rect, a plain node or the screen.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <optional>

namespace Tarvish {

class Node;

/// Parent is whatever node the rect hangs under at the time, which a template cannot know of its own root.
ENUM(AnchorTargetType, Target, Screen, Parent);

struct AnchorPoint {
    Ref<Node> Target;
    AnchorTargetType TargetType = AnchorTargetType::Target;
    /// 0 is the target's left or bottom side, 1 its right or top side.
    float Relative = 0;
    int Absolute = 0;
    /// When set, the rect keeps its size on this axis and moves so that this fraction of it lies on the anchor.
    std::optional<float> Pin;

    /// Whether a target is named; the screen counts only while there is an interface camera.
    bool HasTarget() const;

    void Set(float relative, float absolute);
    void Set(Node* target, float relative, float absolute);
    void SetScreen(float relative, float absolute);
    /// Takes the candidate with the smallest offset; the last one wins ties.
    void SetToNearest(float fromLeft, float fromCenter, float fromRight);

    bool operator==(const AnchorPoint&) const = default;

    FIELDS(Target, TargetType, Relative, Absolute, Pin)
};

} // namespace Tarvish
