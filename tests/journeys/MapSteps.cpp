/*
 * Injects the zoom gesture that fits the player's platform, and reads back how wide a pet's marker
 * is drawn on the map.
 */
#include "journeys/MapSteps.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "support/client/journey/Player.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Testing::MapSteps {

void ZoomIn(Player& player) {
    const Vector2 middle(640, 360);
    if (!player.IsMobile()) {
        Input::Inject::Mouse(middle);
        Input::Inject::Wheel({0, 2});
        player.Wait(0.2);
        return;
    }
    for (int frame = 0; frame <= 10; ++frame) {
        // Half the gap between the fingers: it grows from 40 at frame 0 to 160 at frame 10, so
        // they part from 80 to 320.
        const float spread = 40 + 12.0f * frame;
        Input::Inject::Finger(0, middle - Vector2(spread, 0), true);
        Input::Inject::Finger(1, middle + Vector2(spread, 0), true);
        player.Wait(0.02);
    }
    // Both fingers are let go, or they would still be down in the next step.
    Input::Inject::Finger(0, middle, false);
    Input::Inject::Finger(1, middle, false);
    player.Wait(0.3);
}

int PetMarkerSize(const std::string& petId) {
    // Before the indicators exist, or for an indicator of another class, the marker is null and
    // the width 0.
    const auto* marker = MapIndicators::HasInstance()
                             ? dynamic_cast<const MapIconIndicator*>(
                                   MapIndicators::Instance()->GetIndicator(petId, Logic::Map::IndicatorType::Pet))
                             : nullptr;
    const Node* icon = marker && !marker->IsHidden ? marker->GetNode()->FindDescendant("Sprite") : nullptr;
    return icon ? icon->Get<UISprite>()->Width() : 0;
}

} // namespace Tarvish::Testing::MapSteps
