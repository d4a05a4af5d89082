// What the fighting journeys share: another player who appears beside the local one, and the local player's own
// records as the online world first sent them.
#pragma once

#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/math/Rect.h"
#include "engine/window/Screen.h"
#include "net/messages/players/Entities.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Player.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "world/terrain/Util.h"

#include <string>
#include <string_view>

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

/// Where a widget stands on the screen.
inline Rect Area(const Node& widget) {
    const Vector2 one = Player::PointOn(widget, Vector2(0)), other = Player::PointOn(widget, Vector2(1));
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

/// Where the minimap stands on the screen, or an empty rectangle while it is hidden.
inline Rect MinimapArea(const Player& player) {
    const Node* map = player.Find("MinimapGroup_PC/Frame");
    if (!map) map = player.Find("MinimapGroup/Frame");
    return map && map->IsActive() ? Area(*map) : Rect{};
}

/// Someone seen whole where the player lands: feet and head inside the screen, clear of its edges, and neither under
/// the minimap.
inline void ExpectInSight(Player& player, const Node& body, std::string_view who) {
    // A figure's head and its name stand this high over its feet; the edges leave room for its shoulders.
    constexpr float Tall = 170, Edge = 24;
    const Rect screen{Edge, Edge, Screen::Width() - 2 * Edge, Screen::Height() - 2 * Edge};
    const Rect under = MinimapArea(player);
    for (const float height : {0.f, Tall}) {
        const Vector3 seen = MainCamera::WorldToScreenPos(body.Position() + Vector3(0, height, 0));
        const Vector2 point(seen);
        const std::string where = Concat(height > 0 ? "head" : "feet", " at ", point.x, ", ", point.y);
        player.Expect(screen.Contains(point), Concat(who, "'s ", where, " inside the screen"));
        player.Expect(!under.Contains(point), Concat(who, "'s ", where, " clear of the minimap"));
    }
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
