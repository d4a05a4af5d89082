// The PC ring's battle entry: a wild animal that the server offers only a fight with shows one large entry in place of
// the wheel, and its key begins the fight, against the online world. The fight empties the bar of context actions,
// and its end brings them back.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/player/PlayerBehavior.h"
#include "core/time/Times.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/combat/CombatSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Entities.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/interaction/InteractionBattleMenuWidget.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidget_PC.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// The same id goes into the pushed message, the AnimalManager lookup and the comparison with the
// combat target, so these must keep sharing the constant.
constexpr auto Boar = "online-boar";

// The result of the cast is dereferenced at once, so this may be called only where the interaction
// menu is the PC list. The journey expects a device that is not mobile before its first call.
InteractionMenuListWidget_PC& Ring() {
    return *dynamic_cast<InteractionMenuListWidget_PC*>(UIManager::FindScript<InteractionGroup>()->InteractionMenu());
}

// Looked up by name on each call. The result can be null, which is why the wait in the journey
// tests it before IsActive.
Node* BattleEntry() {
    return Ring().GetNode()->Find("Battle");
}

// Tells that the name is among what the world has heard, not when or how often it came.
bool Heard(const Online::OnlineWorld& world, std::string_view record) {
    return std::ranges::find(world.FrontendHeard(), record) != world.FrontendHeard().end();
}

/// A boar standing still a few steps east of the player.
Messages::AppearAnimal BoarBeside(double now) {
    WorldPosition at;
    at.SetFromClientPosition(PlayerBehavior::LocalPlayer()->CurrentPosition() + Vector3(260, 0, -60));
    // The one movement has a single path point, stamped with the time the caller passes, so the
    // boar has nowhere to walk to and the pointer can rest on it.
    Messages::AppearAnimal appear{
        .EntityId = Boar,
        .EntityType = 2001,
        .IsAlive = true,
        .Display = {.EntityId = Boar, .BaseScale = 1},
        .Level = 3,
        .Move = {.EntityId = Boar, .Movements = {{.Path = {{.Position = {at.x, at.y}, .Yaw = 270, .Time = now}}}}}};
    appear.Survival = {.EntityId = Boar, .Life = Gauge::Constant(120, 0, 120)};
    return appear;
}

// Projects the point at which the object is interacted with, not its origin, and drops the depth.
// Callers ask again before each use, since a position on the screen is good only for the present
// view.
Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

} // namespace

JOURNEY(online_battle_entry) {
    Online::OnlineWorld world(Online::Fixture::Named("battle_entry"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.Expect(!player.IsMobile(), "the battle entry belongs to the PC ring");

    player.WaitUntil("the context actions of where the player stands",
                     [] { return Road::ContextBar().IsShow.Value(); });

    player.Step("a boar that offers only a fight");
    world.Push(BoarBeside(Connections::Frontend().GetBufferedServerTime()));
    player.WaitUntil("the boar to stand there", [] { return AnimalManager::Instance()->GetAnimal(Boar); }, 10);
    const Ref<AnimalBehavior> boar = AnimalManager::Instance()->GetAnimal(Boar);
    player.Wait(1);
    // With false the button stays up: this hovers, so that the fighting pointer can be checked
    // before the click sends the touch.
    player.Point(OnScreen(*boar->GetNode()), false);
    player.WaitUntil("the fighting pointer over the boar", [] {
        return GameCursorUtil::Manager() && GameCursorUtil::Manager()->CurrentType() == GameCursorType::Battle;
    });
    player.ClickAt(OnScreen(*boar->GetNode()));
    player.WaitUntil("the touch to be sent", [&] { return Heard(world, "Touch"); });
    player.WaitUntil("the battle entry in place of the wheel", [] {
        const Node* entry = BattleEntry();
        return InteractionMenuListWidgetBase::IsShow && entry && entry->IsActive();
    });
    // The wheel's entries are counted only after this pause, so one that opens late beside the
    // battle entry is caught too.
    player.Wait(0.6);
    // Counted rather than merely tested, so that a failure can say how many entries were showing.
    const auto wheelShown =
        std::ranges::count_if(Ring().Menus, [](const auto& menu) { return menu->GetNode()->IsActive(); });
    player.Expect(wheelShown == 0, Concat("no wheel entries beside the battle entry, not ", wheelShown));
    player.Expect(!Ring().NextArrow->GetNode()->IsActive() && !Ring().PrevArrow->GetNode()->IsActive(),
                  "no page arrows");
    // The wait above has already found this node active, so it can be used here without a null
    // test.
    const auto* battle = BattleEntry()->Get<InteractionBattleMenuWidget>();
    player.Expect(battle->Data.Action == InteractionData::Interaction::Attack, "the battle entry to attack");
    player.Look("battle_entry");

    player.Step("the fight key begins the fight");
    player.Press(KeyCode::E);
    player.WaitUntil("the battle view", [] {
        return UIManager::FindScript<CombatGroup>()->BattleView == CombatGroup::BattleViewMode::Battle;
    });
    // The target may be unset while the fight is starting, so its presence is tested before its id
    // is read.
    player.WaitUntil("the boar to be the combat target", [] {
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->GetEntityId() == Boar;
    });
    // Both names must have been heard for the wait to end, but it does not check which of them
    // came first.
    player.WaitUntil(
        "the target reported and the first blow sent",
        [&] { return Heard(world, "SelectBattleTarget") && Heard(world, "UseBattleAction"); }, 20);
    // The server takes the boar as the target: a refusal would say so over the fight.
    Road::ExpectNotRefused(player, world, "SelectBattleTarget");
    player.WaitUntil("the first blow to begin the battle, as the server grants it",
                     [] { return CombatSystem::Instance()->CombatMode(); });
    player.WaitUntil("the ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
    player.Look("battle_entry_fight");
    player.Expect(!Road::ContextBar().IsShow.Value(), "no context actions in the fight");

    player.Step("the boar flees, which ends the battle");
    // The journey plays the server here: the pushed message alone ends the battle. It names
    // "online-robin", not the boar's id, and carries the server's present time.
    world.Push(Messages::BattleEnded{.EntityId = "online-robin", .EventAt = Times::ServerNow()});
    player.WaitUntil("the normal view", [] {
        return UIManager::FindScript<CombatGroup>()->BattleView == CombatGroup::BattleViewMode::Normal;
    });
    player.WaitUntil("the context actions back after the fight", [] { return Road::ContextBar().IsShow.Value(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
