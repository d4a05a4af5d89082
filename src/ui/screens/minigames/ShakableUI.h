// Parts of the dance screen that a tap, a swipe or a hit kicks aside, and that spring back to their rest poses.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <vector>

namespace Tarvish {

class Node;

struct ShakableUI {
    struct Shakable {
        NESTED_FLAGS_ENUM(Mode, None = 0, Scale = 1, Translate = 2);

        /// Of the return spring, in radians a second.
        float Frequency = 6.2831855f;
        /// How far a kick moves the part, or what it adds to its scale.
        float Intensity = 3;
        float DampingRatio = 0.2f;
        Ref<Node> Target;
        Ref<Node> Destination;
        Mode ShakeMode = Mode::Translate;
        /// Shared by the spring of the position and that of the scale.
        Vector2 Veclocty{0, 0};

        void UpdateSpring(float deltaTime);

        FIELDS(Frequency, Intensity, DampingRatio, Target, Destination, ShakeMode)
    };

    void ShakeControllers(Vector2 direction, Shakable::Mode mode);
    /// All in one random direction.
    void ShakeItems(Shakable::Mode mode);
    void Updated(float deltaTime);
    /// A zero direction stands for one random direction, the same for every part.
    static void Shake(std::vector<Shakable>& parts, Vector3 direction, Shakable::Mode mode);

    std::vector<Shakable> Controllers;
    std::vector<Shakable> Items;

    FIELDS(Controllers, Items)
};

} // namespace Tarvish
