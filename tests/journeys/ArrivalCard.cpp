// The card that names the island on arrival is lifted by a click, a tap or a key, and that press is the card's alone:
// neither the ring of what lies behind it nor the screen of the key comes up.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <optional>

namespace Tarvish::Testing {
namespace {

bool IsRingOpen() {
    return InteractionMenuListWidgetBase::IsShow ||
           (InteractionSystem::HasInstance() && InteractionSystem::Instance()->Target() != nullptr);
}

/// From the title to the card, waiting until it says that a touch lifts it.
void ArriveToTheCard(Player& player) {
    player.Restart();
    Road::PressStart(player);
    player.WaitUntil("the land", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); }, 90);
    player.WaitFor("DefaultCurtain/Continue");
}

void ExpectOnlyTheCardLifted(Player& player, std::string_view shot) {
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Wait(1);
    player.Look(shot);
    player.Expect(!IsRingOpen(), "no ring opened by what lifted the card");
    player.Expect(!player.Find("InventoryGroup/Content/Bag/Grid"), "no bag opened by what lifted the card");
}

/// Pressed on the card where a tree stands behind it, held until the card has faded away, and let go over the tree.
void LiftOverATree(Player& player) {
    player.Step(player.IsMobile() ? "lifting the card by a tap over a tree"
                                  : "lifting the card by a click over a tree");
    ArriveToTheCard(player);
    const std::optional<Point2> tile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tile.has_value(), "a tree near the landing place");
    const Node* tree = TerrainBase::Instance()->GetTileObject(*tile)->NaturalObject->GetNode();
    const Vector2 over(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
    player.Point(over, false);
    player.Point(over, true);
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Point(over, false);
    ExpectOnlyTheCardLifted(player, "lifted_over_a_tree");

    player.Step("the tree's ring, now that nothing covers it");
    player.ClickAt(over);
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
}

} // namespace

JOURNEY(arrival_card) {
    Road::ReachIsland(player);
    if (!player.IsMobile()) {
        player.Step("lifting the card by the bag's key");
        ArriveToTheCard(player);
        player.Press(KeyCode::I);
        ExpectOnlyTheCardLifted(player, "lifted_by_a_key");
    }
    LiftOverATree(player);
    Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
