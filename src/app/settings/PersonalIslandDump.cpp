/*
 * Requests the player's island from the server and writes it to disk as two saves, a world and a
 * character. Request shows a waiting popup and sends the message; the reply is passed to Save, and
 * the outcome is announced. Both saves use the slot named in the reply and the current cluster's
 * key, so that they belong together.
 */
#include "app/settings/PersonalIslandDump.h"

#include "app/GameManager.h"
#include "app/settings/SettingsDialogs.h"
#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/SaveFile.h"
#include "offline/saves/WorldContext.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/social/DumpPersonalIslandPopup.h"

namespace Tarvish::PersonalIslandDump {
namespace {

using Offline::PlayerContext;
using Offline::WorldContext;

// Artifacts are keyed by entity id, so of two with the same id the later one stays.
WorldContext ToWorld(const Messages::DumpedPersonalIsland& island, const std::string& clusterKey) {
    WorldContext world{.PlayerSlot = island.PlayerSlot, .TerrainId = island.TerrainId, .Garden = island.Garden};
    world.Initialize(WorldContext::MakePath(island.PlayerSlot, clusterKey));
    for (const auto& artifact : island.Artifacts) world.Artifacts[artifact.EntityId] = artifact;
    return world;
}

PlayerContext ToPlayer(const Messages::DumpedPersonalIsland& island, const std::string& clusterKey) {
    const auto& look = island.AppearPlayer;
    PlayerContext player{
        .PlayerSlot = island.PlayerSlot,
        .AppearPlayer = look,
        .PlayerInfo = {{.PlayerLevel = look.Level, .PlayerName = look.Name, .PlayerEntityId = look.EntityId}},
        .InventoryItems = island.InventoryItems,
    };
    player.Initialize(PlayerContext::MakePath(island.PlayerSlot, clusterKey));
    // Clears `Ext` on the copies only; the server's message keeps its own.
    for (auto& item : player.InventoryItems) item.Ext = {};
    return player;
}

void OnDumped(const Messages::DumpedPersonalIsland& island) {
    const std::string outcome = Save(island) ? L10N::T::_("개인섬 기록이 완료되었습니다.")
                                             : L10N::T::_("개인섬을 기록하지 못했습니다. 저장 공간을 확인해 주세요.");
    SettingsDialogs::Current().Announce(outcome);
}

} // namespace

void Request() {
    auto* waiting = PopupGroup::Take<DumpPersonalIslandPopup>();
    if (waiting) waiting->Show();
    // Looks the popup up again instead of keeping the pointer, since it may be gone when the reply
    // comes.
    const auto hide = [] {
        if (auto* popup = PopupGroup::Take<DumpPersonalIslandPopup>()) popup->Hide();
    };
    Connections::Frontend()
        .Send(Messages::RequestDumpedPersonalIsland{.PlayerEntityId = GameManager::PlayerId})
        .On<Messages::DumpedPersonalIsland>(Forever(), &OnDumped)
        .All(Forever(), hide);
}

bool Save(const Messages::DumpedPersonalIsland& island) {
    const std::string& key = GameManager::ClusterKey;
    // Neither could be loaded again.
    const bool isSlotValid = island.PlayerSlot >= 0 && island.PlayerSlot <= Offline::SaveFile::MaxSlot;
    if (!isSlotValid || WorldContext::MakePath(island.PlayerSlot, key).empty()) return false;
    // Save gives a value that tests false on success, hence the negations. The world is written
    // first, and if that fails the character is not attempted. If only the character fails, the
    // result is false although the new world is already on disk.
    return !ToWorld(island, key).Save(true) && !ToPlayer(island, key).Save();
}

} // namespace Tarvish::PersonalIslandDump
