// The circles around living animals, out of which the local player is pushed.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>

namespace Tarvish {

class CharacterBehavior;

class LocalUnitPushArea : public Owner {
public:
    struct Push {
        Vector3 Direction;
        /// From 0 at the rim to 1 in the middle.
        float Power = 0;
    };

    /// Follows the animals that come and go, from when the session is ready.
    void SubscribeAnimals();
    /// An animal that the table does not know never pushes.
    void OnAppearAnimal(CharacterBehavior* animal);
    void OnDisappearAnimal(CharacterBehavior* animal);

    /// The strongest at that point.
    std::optional<Push> ProcessUnitPush(Vector3 position) const;

private:
    struct Unit {
        Ref<CharacterBehavior> Target;
        float Radius = 0;

        Push Process(Vector3 position) const;
    };

    OrderedMap<std::string, Unit> _units;
};

} // namespace Tarvish
