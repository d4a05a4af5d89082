// What the fighting journeys share: another player who appears beside the local one, and the local player's own
// records as the online world first sent them.
#pragma once

#include "actors/player/PlayerBehavior.h"
#include "net/messages/players/Entities.h"
#include "support/client/journey/Player.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "world/terrain/Util.h"

#include <string>

namespace Tarvish::Testing::Fighters {

/// The local player's appearance, as the world's entering records give it.
inline Messages::AppearPlayer Me(const Online::OnlineWorld& world) {
    Messages::AppearPlayer me;
    for (const auto& record : world.Script().Entering)
        if (const auto* appear = record.As<Messages::AppearPlayer>()) me = *appear;
    return me;
}

/// Another player, dressed like the local one but for the hair, standing so far east (and north) of it.
inline Messages::AppearPlayer Stranger(const Online::OnlineWorld& world, const std::string& id, const std::string& name,
                                       int level, float east, float north = 0) {
    Messages::AppearPlayer enemy = Me(world);
    enemy.EntityId = enemy.Title.EntityId = enemy.Display.EntityId = enemy.Move.EntityId = enemy.Survival.EntityId = id;
    enemy.Name = name;
    enemy.Level = level;
    enemy.Display.HairColor = "2E2A26";
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    enemy.Move.Movements = {{.Path = {{.Position = {here.x + east, here.z + north}, .Yaw = 270}}}};
    enemy.Survival.Life = Gauge::Constant(100, 0, 100);
    return enemy;
}

/// Back to the normal view by the Back key, out of combat.
inline void LeaveBattleView(Player& player) {
    player.Step("leaving the battle view");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the normal view", [] {
        return UIManager::FindScript<CombatGroup>()->BattleView == CombatGroup::BattleViewMode::Normal;
    });
    player.Wait(0.5);
}

} // namespace Tarvish::Testing::Fighters
