// Reviving a downed player by chest compressions, against the online world.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "audio/SoundManager.h"
#include "journeys/Journey.h"
#include "logic/combat/CPRSystem.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Revival.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CPRGroup.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/toolkit/tweens/Tween.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Downed = "online-wren";

// Copies the last player among the fixture's entering records, so that the fields not set here
// keep that player's values, and turns the copy into a downed one. With no such record it starts
// from an empty message.
Messages::AppearPlayer DownedPlayer(const Online::OnlineWorld& world) {
    Messages::AppearPlayer downed;
    for (const auto& record : world.Script().Entering)
        if (const auto* appear = record.As<Messages::AppearPlayer>()) downed = *appear;
    const std::string id(Downed);
    // The id is repeated in the parts of the message, so each is changed, or it would still name
    // the player copied from.
    downed.EntityId = downed.Title.EntityId = downed.Display.EntityId = downed.Move.EntityId =
        downed.Survival.EntityId = id;
    downed.Name = "Wren";
    downed.IsAlive = false;
    downed.Survival.Life = Gauge::Constant(100, 0, 0);
    // The local position is converted before the offset is added, so 300 and 100 are in world
    // units: from 1000, 2000 the body lies at 1300, 2100. A path of one point gives it nowhere to
    // walk.
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    downed.Move.Movements = {{.Path = {{.Position = {here.x + 300, here.z + 100}}}}};
    return downed;
}

// The point holds only for the camera's present view, so it is taken right before the click.
Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(object.Position()));
}

// The ring's list can hold empty, invalid or inactive entries; these are passed over, so that the
// entry returned is one to click. Null when none offers resuscitation.
const InteractionMenuWidgetBase* ResurrectEntry() {
    for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus)
        if (menu && menu->Valid && menu->GetNode()->IsActive() &&
            menu->Data.Action == InteractionData::Interaction::Resurrect)
            return menu.Get();
    return nullptr;
}

} // namespace

JOURNEY(rescue) {
    Online::OnlineWorld world(Online::Fixture::Named("cpr"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("finding a downed player and choosing to resuscitate");
    world.Push(DownedPlayer(world));
    // The request below names this player, and the lookups after it are not tested for null, so
    // the body must exist first.
    player.WaitUntil("the downed player", [] { return ObjectManager::FindObject(std::string(Downed)); });
    world.Push(Messages::EntityRescueRequested{.EntityId = std::string(Downed)});
    player.WaitUntil("a rescue marker over the downed player", [] {
        const auto* body = ObjectManager::FindObject(std::string(Downed))->Get<PlayerBehavior>();
        const auto* navigation = UIManager::FindScript<NavigateGroup>();
        return navigation && navigation->Point().Has(NavigateGroup::GetKey(*body));
    });
    player.Wait(1);
    player.Look("rescue_marker");
    player.ClickAt(OnScreen(*ObjectManager::FindObject(std::string(Downed))));
    player.WaitUntil("the ring to offer resuscitation", [] { return ResurrectEntry() != nullptr; });
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*ResurrectEntry()->GetNode()));

    player.Step("walking up, and pressing the chest in time");
    player.WaitUntil("the mini game", [] { return CPRGroup::IsShow; }, 20);
    const auto* body = ObjectManager::FindObject(std::string(Downed))->Get<PlayerBehavior>();
    player.Expect(body->IsReceivingCPR, "the body to lie under resuscitation");
    CPRGroup& game = *UIManager::FindScript<CPRGroup>();
    Node& chest = *game.GetNode()->FindDescendant("Chest");
    const Node& counter = *game.GetNode()->FindDescendant("Counter");
    // The scale passes 1.05 only while the number springs, so this is polled at once, before the
    // longer pauses.
    player.WaitUntil("the countdown's first number to spring up", [&] { return counter.LocalScale().x > 1.05f; }, 1);
    // The first note reaches the chest 3.5 s after the start, plus its fall of 450 units at 420 a second.
    player.Wait(3.8);
    player.Look("cpr");
    player.Expect(SoundManager::IsPlaying(game.CprSoundId()), "the resuscitation's music in place of the island's");
    // 3.5 s and 450 / 420, about 1.07 s, make 4.57 s, which is the 3.8 s above plus this 0.77 s.
    // The pause is split so that the picture and the music are checked while the note still falls.
    player.Wait(0.77);
    player.Expect(InputSystem::Instance()->Keyboard->GetCurrentLayer() == InputLayer::MiniGame,
                  "the keyboard to be the mini game's, not the walking player's");
    // The game may end before the presses are used up, so IsShow is tested as well. Only the first
    // press must hit; the others follow at a fixed pause, whether or not a note is there.
    for (int press = 0; press < game.NoteCount() && CPRGroup::IsShow; ++press) {
        if (press == 0) {
            player.Press(KeyCode::Space);
            player.Expect(game.HitCount() == 1, "Space to press the chest as its first note reaches it");
            const auto tweens = chest.GetAll<Tween>();
            player.Expect(!tweens.empty() && tweens.front()->GetFactor() > 0,
                          "the chest to give under Space as under a click");
        } else {
            player.ClickAt(Player::CenterOf(chest));
        }
        player.Wait(0.6);
    }
    player.WaitUntil("the game to end", [] { return !CPRGroup::IsShow; }, 15);
    player.Expect(game.HitCount() > 0, "some presses to have hit their notes");
    // The body was pushed as not alive, so this turns true only through the revival. The end of
    // the resuscitation is a separate flag and has its own wait.
    player.WaitUntil("Wren on her feet again", [&] { return body->IsAlive(); });
    player.WaitUntil("the body to rest", [&] { return !body->IsReceivingCPR; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
