// A bow against another player, against the online world: the arrow is loaded as the draw begins, flies to where the
// server's hit lands, and sticks in the enemy.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/PlayerProjectiles.h"
#include "actors/projectiles/ProjectileController.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Fighters.h"
#include "journeys/Journey.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/players/Appearance.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/screens/combat/BattleActionButtonContainer.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Enemy = "online-wren";
/// Where the fixture's enemy stands, within a bow's reach, so that the player shoots from where they stand: on the
/// grass to the north, up and to the left on the screen, clear of the map in its corner and of the edges, upright too.
constexpr float EnemyWest = 10, EnemyNorth = 300;
const float EnemyDistance = std::hypot(EnemyWest, EnemyNorth);
/// The fixture's bow shoots slowly enough that a picture finds the arrow in the air.
constexpr float ArrowSpeed = 500;

CombatGroup& Screen() {
    return *UIManager::FindScript<CombatGroup>();
}

ProjectileController* Quiver() {
    PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    return me ? PlayerProjectiles::Find(*me) : nullptr;
}

/// The arrow that the player loosed last, if any.
const Projectile* Loosed() {
    const ProjectileController* quiver = Quiver();
    if (!quiver || quiver->Projectiles().empty()) return nullptr;
    return quiver->Projectiles().back().get();
}

Node* EnemyBody() {
    return ObjectManager::FindObject(std::string(Enemy));
}

Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(object.Position() + Vector3(0, 80, 0)));
}

bool Heard(const Online::OnlineWorld& world, std::string_view record) {
    return std::ranges::find(world.FrontendHeard(), record) != world.FrontendHeard().end();
}

BattleActionButton& Slot(int index) {
    return *Screen().ActionButtons().Container().GetActionButton(index);
}

} // namespace

JOURNEY(archery) {
    Online::OnlineWorld world(Online::Fixture::Named("archery"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the bow that the player lands with");
    player.Expect(Fighters::Me(world).Display.WeaponInfo.ProjectileSpeed == ArrowSpeed, "the world's bow to be slow");
    player.WaitUntil("the arrows to be ready", [] { return Quiver() && Quiver()->HasTemplate(); });

    player.Step("the enemy who stands within a bow's reach, chosen in the battle view");
    player.WaitUntil("the enemy to stand there", [] { return EnemyBody() != nullptr; });
    const Vector3 apart = EnemyBody()->Position() - PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.Expect(std::abs(glm::length(Vector2(apart.x, apart.z)) - EnemyDistance) < 50,
                  Concat("the enemy within a bow's reach, ", glm::length(Vector2(apart.x, apart.z)), " away"));
    Fighters::ExpectInSight(player, *EnemyBody(), "the enemy");
    player.WaitUntil("the combat system to count the enemy",
                     [] { return CombatSystem::Instance()->DamageableEntities().HasEnemies(); });
    player.Wait(1);
    player.Click("CombatGroup/Actions/Toggles/Alert");
    player.WaitUntil("the battle view", [] { return Screen().BattleView == CombatGroup::BattleViewMode::Battle; });
    player.WaitUntil("the bow's shot in slot 1", [] { return Slot(1).Id == "shoot"; });
    // One arrow, loosed by hand: fighting by itself, the player would shoot again as soon as the battle began.
    if (Screen().ActionButtons().AutoBattle()) player.Click("CombatGroup/Actions/Slots/Auto");
    player.WaitUntil("shooting by hand", [] { return !Screen().ActionButtons().AutoBattle(); });
    player.ClickAt(OnScreen(*EnemyBody()));
    player.WaitUntil("the enemy to be the combat target", [] {
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->GetEntityId() == Enemy;
    });

    player.Step("drawing, and the hit that the server grants with the shot");
    const Vector3 from = PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.ClickAt(Player::CenterOf(*Slot(1).GetNode()));
    player.WaitUntil("the shot to be sent", [&] { return Heard(world, "UseBattleAction"); }, 10);
    player.Expect(glm::length(PlayerBehavior::LocalPlayer()->CurrentPosition() - from) < 50,
                  "the player to shoot from where they stood");
    player.WaitUntil("an arrow in the hand", [] { return Quiver()->Charged() != nullptr; }, 5);
    Road::ExpectNotRefused(player, world, "UseBattleAction");
    player.Step("the arrow in flight");
    player.WaitUntil("the arrow loosed at the enemy", [] {
        const Projectile* arrow = Loosed();
        return arrow && arrow->HasTarget() && arrow->ShootedAt && arrow->HitTime < 0;
    });
    player.WaitUntil("the arrow halfway", [] {
        const Projectile* arrow = Loosed();
        if (!arrow || !arrow->Arrow || arrow->HitTime >= 0) return true;
        return glm::length(arrow->Arrow->Position() - arrow->BeginPos) > EnemyDistance * 0.4f;
    });
    player.Expect(Loosed()->HitTime < 0, "the arrow still flying");
    player.Look("arrow_flying");

    player.Step("the arrow sticks in the enemy");
    player.WaitUntil("the arrow to strike", [] { return Loosed() && Loosed()->HitTime > 0; }, 5);
    const Projectile& struck = *Loosed();
    player.Expect(!struck.Missed && struck.Arrow && struck.Arrow->IsUnder(EnemyBody()),
                  "the arrow to stick in the body");
    player.Wait(0.5);
    player.Look("arrow_stuck");
    player.Expect(Quiver()->Projectiles().size() == 1 && Loosed()->Arrow, "the arrow to stay in its target");
    // The hit that the server granted with the shot takes its 18 points off the enemy's life.
    player.WaitUntil("the enemy's life down to 82", [] {
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->GetEntityId() == Enemy && target->GetLife().Get() == 82;
    });
    player.Expect(CombatSystem::Instance()->CombatMode(), "the shot to have begun the battle");
    player.Expect(!Ring::Entry(InteractionData::Interaction::Attack), "the ring put away as the battle began");

    player.Step("leaving the battle once the enemy has been left alone long enough");
    player.WaitUntil(
        "the battle to be one the player may leave",
        [] { return CombatSystem::Instance()->BattleLeaveAvailableAt().Value() < Time::Now(); }, 10);
    Fighters::LeaveBattleView(player);
    player.Expect(!CombatSystem::Instance()->CombatMode(), "the battle over");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
