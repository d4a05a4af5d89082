// A sprinkler: keeps the count and the duration of its "Sprinkle" menu entry in step with the charges that its state
// holds, whether the menu was just touched or is open while a new state arrives.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "ui/toolkit/Palette.h"

namespace Tarvish {

namespace Messages {
struct SprinklerState;
}

class InteractionMenuList;
class InteractionObject;
struct InteractionMenuData;

class Sprinklable : public ArtifactComponent {
public:
    /// The tint of the tiles that a sprinkler waters, where the placement and the information show them.
    static constexpr Color WateringTileColor = Palette::Water;
    /// The tint of the watered tiles that the sprinkler also fertilised.
    static constexpr Color FertilizingTileColor = Palette::Good;
    /// The entry with the state's charges and the data's sprinkling time.
    static InteractionMenuData SetSprinklerMenu(InteractionMenuData menu, const Messages::SprinklerState& sprinkler);
    /// After a touch has filled the target's menus, before they are applied.
    static void SetSprinklerMenu(InteractionMenuList& menus, const InteractionObject& target);

    bool OnUpdateState(double eventTime) override;
};

} // namespace Tarvish
