// A table of looks for some widgets, indexed by any enumeration that a screen chooses.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <vector>

namespace Tarvish {

class UIWidget;

class WidgetStates {
public:
    /// An aspect left empty is not touched.
    struct State {
        std::optional<Tarvish::Color> Color;
        std::optional<float> Alpha;
        std::optional<Vector3> Scale;
        /// Plays the node's tweens from their beginning.
        bool Tweener = false;
        std::optional<bool> Active;
        FIELDS(Color, Alpha, Scale, Tweener, Active)
    };

    struct Item {
        Link<UIWidget> Widget;
        std::vector<State> States;
        FIELDS(Widget, States)
    };

    std::vector<Item> Items;

    /// The same value twice in a row applies once. An item without a look for it stays as it is.
    void Apply(int value);
    template <class Enum>
    void Apply(Enum value) {
        Apply(static_cast<int>(value));
    }

    FIELDS(Items)

private:
    std::optional<int> _lateValue;
};

} // namespace Tarvish
