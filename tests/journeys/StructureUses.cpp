// Using what stands on the creative island from its interaction ring: washing at a well, resting on a chair, a table
// dressed one way and then another, a gate opened and closed, a music box played and stopped, a board written on, a
// field sown with a seed picked from the bag, a house raised a storey with a roof and one without, and taken away
// with the furniture in it.
#include "actors/model/props/PlayerAttachedProp.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/parts/Farm.h"
#include "actors/structures/parts/MessageBoard.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using namespace StructureSteps;

// Drops the difference in height, so a seat or basin raised above the ground adds nothing to the
// result: an offset of 12, 50 and 16 in x, y and z gives 20. The local player must exist by the
// time this is called.
float DistanceToPlayer(const Node& node) {
    const Vector3 offset = node.Position() - PlayerBehavior::LocalPlayer()->GetNode()->Position();
    return glm::length(Vector2(offset.x, offset.z));
}

/// Chooses a storey from the house's ring, with a roof or without, and pays what it costs.
void AddStorey(Player& player, const std::string& house, Interaction roof, std::string_view look = {}) {
    // A tap on the house may have walked the player into it, and a house opened around its guest shows no roof to
    // tap: the player steps out onto open ground first, as one would.
    if (PlayerBehavior::LocalPlayer()->IsIndoor()) {
        player.ClickAt(ScreenOf(OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile())));
        // The click only starts the walk. Going on while the player is still indoors would look
        // for a point on a house that is open around its guest.
        player.WaitUntil("the player out of the house", [] { return !PlayerBehavior::LocalPlayer()->IsIndoor(); });
        player.Wait(0.6);
    }
    // Taken after the walk out, so that the point is found on the house as it shows from outside.
    // The house must stand, since the result of Find is used directly.
    const Node& building = *Find(house)->GetNode();
    const Vector2 point = Ring::PointOn(player, building, OnScreen(building));
    // A phone has no pointer to rest on the house, so only the PC moves one there before the
    // click.
    if (!player.IsMobile()) player.Point(point, false);
    player.ClickAt(point);
    // RingEntry gives null until the entry shows, which the wait takes as not yet. The entry is
    // looked up again for the click instead of being kept from here.
    player.WaitUntil("the ring to offer a storey", [] { return RingEntry(Interaction::ExtendFloor); });
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*RingEntry(Interaction::ExtendFloor)->GetNode()));
    // Choosing the storey entry does not build by itself: it opens a fan of sub-entries, and roof
    // must be the code of one of them, ExtendFloorWithRoof or ExtendFloorWithoutRoof.
    player.WaitUntil("the choice of a roof", [roof] { return SubEntry(roof); });
    player.Wait(0.4);
    if (!look.empty()) player.Look(look);
    player.ClickAt(Player::CenterOf(*SubEntry(roof)->GetNode()));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    // Returns once the cost is confirmed, without waiting for the house to grow. Callers wait for
    // the storey count themselves.
    player.Click(Concat("MessageBox/", Player::Label("확인")));
}

} // namespace

// The steps share one island and build on each other: the gate, the board and the table of early
// steps are looked for again after the restart. Structures are mostly kept by id and looked up
// afresh in each wait, so a structure that has gone reads as null there instead of leaving a stale
// pointer.
JOURNEY(structure_uses) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");

    player.Step("washing at a well");
    const std::string well = Build(player, 6033);
    Use(player, well, Interaction::Wash, "uses_well_ring");
    const Node* basin = Find(well)->GetNode()->FindDescendant("Attachment_Player_Wash");
    // A well without that attachment point leaves basin null, and the wait then never comes true.
    // Within 20 on the ground counts as being at the basin.
    player.WaitUntil("the player at the well's basin", [&] { return basin && DistanceToPlayer(*basin) < 20; });
    player.Wait(1);
    player.Look("uses_washing");
    player.WaitUntil("the wash to run",
                     [] { return TimerSystem::Instance()->FindTimer(GameManager::PlayerId, "WashBody") != nullptr; });

    player.Step("sitting on a chair");
    const std::string chair = Build(player, 6042);
    // The chair offers no rest to one still bent over the basin: a player waits to be done washing.
    player.WaitUntil("the wash to end",
                     [] { return TimerSystem::Instance()->FindTimer(GameManager::PlayerId, "WashBody") == nullptr; });
    // Declared before listening, so it is destroyed after it: the lambda holds a reference to this
    // counter.
    int restsHeard = 0;
    const Owner listening;
    // Added before the chair is used, so that the event cannot slip by unheard. The comparison
    // adds 1 for a rest and 0 for other types, and the wait below wants exactly 1.
    Logic::PlayGuide::PlayGuideSystem::Instance()->ExternalEventOccured.Add(
        &listening, [&](const std::string& type, const std::string&) { restsHeard += type == "rest"; });
    Use(player, chair, Interaction::Rest);
    player.WaitUntil("the guide told of the rest", [&] { return restsHeard == 1; });
    const Node* seat = Find(chair)->GetNode()->FindDescendant("Attachment_Player_Rest");
    player.WaitUntil("the player on the chair", [&] { return seat && DistanceToPlayer(*seat) < 20; });
    // The chair holds its sitter on the seat, facing its way, until they get up.
    const auto seated = [&] {
        // Looks the chair and its prop up on each call, and gives false when either is missing.
        // The table step calls this again to see that the sitter was let go.
        const auto* prop = Find(chair) ? Find(chair)->GetNode()->GetInChildren<PlayerAttachedProp>() : nullptr;
        return prop && prop->Holds(*PlayerBehavior::LocalPlayer());
    };
    player.WaitUntil("the chair to hold its sitter", seated);
    // The earlier wait measured the player's node, on the ground plane and within 20. This takes
    // the visible figure instead, in all three dimensions and within 1, so a figure left standing
    // beside or above the seat fails.
    const Node& figure = *PlayerBehavior::LocalPlayer()->MeshObjectTransform();
    player.Expect(glm::distance(figure.Position(), seat->Position()) < 1, "the figure on the chair's seat");
    player.Look("uses_seated");

    player.Step("dressing a table");
    const std::string table = Build(player, 6041);
    // Gives an empty string while the table is missing or bare, otherwise the first decoration's
    // model and colour. The same model in colour 1 and then in colour 2 gives two different
    // strings.
    const auto decoration = [&]() -> std::string {
        const Artifact* built = Find(table);
        if (!built || built->Display.Decorations.empty()) return {};
        // A cloth may come back in another colour: the model and its colour together say what lies there.
        const auto& [model, colour] = built->Display.Decorations.begin()->second;
        return Concat(model, " ", colour);
    };
    Use(player, table, Interaction::ChangeDecoration, "uses_table_ring");
    player.WaitUntil("something on the table", [&] { return !decoration().empty(); });
    // Nothing told the player to get up: using the table has to do it. Both sides are checked, the
    // chair's prop and the player's own attached state.
    player.Expect(!seated() && !PlayerBehavior::LocalPlayer()->AttachedReady, "the chair to have let its sitter go");
    const std::string first = decoration();
    // The display record names the decoration, but the model may follow later, so the picture
    // waits for the model as well.
    player.WaitUntil("its model", [&] {
        const Artifact* built = Find(table);
        return built && built->Models->GetCategory("Decoration", false) != nullptr;
    });
    player.Wait(1);
    player.Look("uses_table_dressed");
    Use(player, table, Interaction::ChangeDecoration);
    // An empty string also differs from the first one, so a table that is bare for a moment
    // between two decorations must not count as dressed anew.
    player.WaitUntil("something else on the table", [&] { return decoration() != first && !decoration().empty(); });

    player.Step("winding up a music box, and stopping it");
    const std::string box = Build(player, 6043);
    Use(player, box, Interaction::TurnOnMusic);
    player.WaitUntil("the music box to play", [&] { return Find(box) && Find(box)->Display.Music.has_value(); });
    Use(player, box, Interaction::TurnOffMusic);
    // The check that the box is still found matters here: without it, a box that had vanished
    // could not be told from one that had stopped. The gate's closing below is guarded the same
    // way.
    player.WaitUntil("the music box to stop", [&] { return Find(box) && !Find(box)->Display.Music.has_value(); });

    player.Step("opening a gate, and closing it");
    const std::string gate = Build(player, 6011);
    Use(player, gate, Interaction::OpenGate);
    player.WaitUntil("the gate to open", [&] { return Find(gate) && Find(gate)->ArtifactState.GateOpened; });
    player.Wait(1);
    player.Look("uses_gate_open");
    Use(player, gate, Interaction::CloseGate, "uses_gate_ring");
    player.WaitUntil("the gate to close", [&] { return Find(gate) && !Find(gate)->ArtifactState.GateOpened; });
    // A shut gate bars the way: the player steps back from it, towards the camera, before going on.
    WalkByClickTo(player, Find(gate)->WorldTile - Point2(2, 2));

    player.Step("writing on a board");
    const std::string board = Build(player, 6051);
    Use(player, board, Interaction::ScribbleText);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    // The brackets are there on purpose: the words must come back as typed, both from the board's
    // text and in the tooltip.
    player.Type("Fresh water at the well [b]today[/b]");
    player.Look("uses_board_text");
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the words on the board", [&] {
        // Needs the board's part, the exact text with its brackets, and the text display switched
        // on, since stored words alone would not show that they can be seen.
        const auto* part = Find(board) ? Find(board)->GetArtifactComponent<MessageBoard>() : nullptr;
        return part && part->Text() == "Fresh water at the well [b]today[/b]" && part->TextBoard()->IsEnabled();
    });
    player.Look("uses_board");

    player.Step("reading the board's words by selecting it");
    const Node& boardNode = *Find(board)->GetNode();
    const Vector2 onBoard = Ring::PointOn(player, boardNode, OnScreen(boardNode));
    if (!player.IsMobile()) player.Point(onBoard, false);
    player.ClickAt(onBoard);
    player.WaitUntil("the words in a tooltip by the board", [] {
        // A tooltip that is found may still be inactive or empty, so all three conditions are
        // needed before its words are read.
        const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tooltip && tooltip->GetNode()->IsActive() && tooltip->HasText();
    });
    // The writer's brackets show as they were typed, never as bold.
    player.WaitFor(Concat("WidgetTooltipControl/'", EscapeMarkup("Fresh water at the well [b]today[/b]"), "'"));
    player.Wait(0.3);
    player.Look("uses_board_tooltip");
    player.Click("WidgetTooltipControl");
    // Closing is judged by the tooltip's node turning inactive. The lookup has to find the tooltip
    // even then, because its result is used without a check.
    player.WaitUntil("the tooltip to close",
                     [] { return !UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->GetNode()->IsActive(); });
    // The board's ring stays open behind its words; leaving it as a player does, it would cover what comes next.
    if (InteractionMenuListWidgetBase::IsShow) {
        // A phone has no Escape key, so there a tap on open ground closes the ring.
        if (player.IsMobile())
            player.ClickAt(ScreenOf(OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile())));
        else
            player.Press(KeyCode::Escape);
        player.WaitUntil("the board's ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
    }

    player.Step("sowing a field with a seed chosen from the bag");
    const std::string field = Build(player, 6020);
    // Sent before the ring is used, so that the bag has a seed to offer. Its arrival is not
    // awaited here; the wait for an item in the selector covers it.
    Connections::Frontend().Send(Messages::Cheat{"it seed_corn 1"});
    Use(player, field, Interaction::Plant);
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Wait(0.5);
    player.Look("uses_seed_choice");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the corn on the field", [&] {
        // A field may have no farm part or no crop sprite yet. The sprite must also be active, so
        // that the corn is seen and not merely present.
        const Farm* farm = Find(field) ? Find(field)->GetArtifactComponent<Farm>() : nullptr;
        return farm && farm->CropSprite() && farm->CropSprite()->GetNode()->IsActive();
    });
    player.Look("uses_field_sown");

    player.Step("adding a storey with its roof to a house");
    const std::string house = Build(player, 6001, "size:2,2 tile:plank pillar:wood wall:wood roof:leaf");
    // Copied while the house stands: the tile is needed after the house has gone, to see that
    // nothing was left on it.
    const Point2 houseTile = Find(house)->WorldTile;
    AddStorey(player, house, Interaction::ExtendFloorWithRoof, "uses_storey_choice");
    player.WaitUntil("the house two storeys high", [&] { return Find(house) && Find(house)->Stories.Value() == 2; });
    player.Wait(1);
    player.Look("uses_storey");

    player.Step("adding a storey open to the sky");
    // Goes on top of the storey just added, so the count awaited is 3, not 2.
    AddStorey(player, house, Interaction::ExtendFloorWithoutRoof);
    player.WaitUntil("the house three storeys high", [&] { return Find(house) && Find(house)->Stories.Value() == 3; });
    player.Wait(1);
    player.Look("uses_storey_open");

    player.Step("taking away a house with a chair in it");
    // The house's own tile puts the chair indoors. For a house on tile 10, 12 the text reads "prop
    // 6042 position:10,12 floor:0".
    Connections::Frontend().Send(
        Messages::Cheat{Concat("prop 6042 position:", houseTile.x, ",", houseTile.y, " floor:0")});
    // Must come before the removal, or the house might be taken away while still empty and the
    // step would prove nothing about furniture.
    player.WaitUntil("the chair inside", [&] { return Find(house) && Find(house)->HasInterior(); });
    Use(player, house, Interaction::DestructArtifact, "uses_house_ring");
    player.Wait(1);
    player.Look("uses_after_remove");
    player.WaitFor(Concat("MessageBox/", Player::Label("네")));
    player.Look("uses_remove_question");
    player.Click(Concat("MessageBox/", Player::Label("네")));
    player.WaitUntil("the house to go", [&] { return !Find(house); });
    // The house's id going does not prove that the chair went with it. The tile is asked for
    // whatever structure is left there.
    player.WaitUntil("nothing left inside",
                     [&] { return !TerrainBase::Instance()->GetTileObject(houseTile)->GetArtifact(); });

    player.Step("coming back");
    // Only ids are used from here on. Node pointers and references taken before the restart, such
    // as basin, seat and boardNode, must not be.
    player.Restart();
    Road::ReachIsland(player);
    player.Wait(1);
    player.Expect(Find(gate) && !Find(gate)->ArtifactState.GateOpened, "the gate still shut");
    player.Expect(Find(board) != nullptr, "the board still there");
    player.Expect(Find(table) && !Find(table)->Display.Decorations.empty(), "the table still dressed");
    player.Expect(!Find(house), "the house still gone");
}

/// A player who lies down to rest in a cottage carries the name plate down with the head, where it stood at the
/// height of a standing player's.
JOURNEY(resting_in_a_cottage) {
    Road::ReachIsland(player);
    player.Step("resting in a cottage");
    const std::string cottage = Build(player, 6160);
    Use(player, cottage, Interaction::Rest);
    const PlayerBehavior& self = *PlayerBehavior::LocalPlayer();
    // Gives the head's height over the player's node, or 0 when the figure has no head part to
    // ask.
    const auto headRise = [&] {
        const Node* head = self.GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
        return head ? head->Position().y - self.GetNode()->Position().y : 0.0f;
    };
    // The lower bound shuts out the 0 of a missing head, and the upper one a player still on their
    // feet. A rise of 40 passes, while 0 and 150 do not.
    player.WaitUntil("the player lying down", [&] { return headRise() > 0 && headRise() < 100; }, 20);
    player.Wait(1);
    // Looked up again after the pause and used unchecked: the wait above could only end with a
    // head present.
    const Node* head = self.GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
    // Both offsets are measured from the player, so the next check can compare them directly, on
    // the ground plane only.
    const Vector3 plate = self.FloatingUIPosition() - self.CurrentPosition();
    const Vector3 toHead = head->Position() - self.GetNode()->Position();
    player.Expect(glm::length(Vector2(plate.x - toHead.x, plate.z - toHead.z)) < 1,
                  "the plate over the head, not over the feet");
    // Below 0 means that the plate has sunk under the player's current position. A plate left at
    // standing height would give a positive number.
    player.Expect(plate.y < 0, Concat("the plate brought down with the head, not ", plate.y, " over the feet"));
    player.Look("resting_plate");
}

} // namespace Tarvish::Testing
