#include "journeys/SavedWorlds.h"

#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"

#include <filesystem>
#include <fstream>

namespace Tarvish::Testing::SavedWorlds {

void MakeNew(const std::string& terrainId, const std::string& name) {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = terrainId;
    const std::filesystem::path folder = Files::DataFolder() / "offline" / "home";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Concat("0", Offline::WorldContext::Extension)) << Json::Write(world);

    // The character that the game makes beside a world found alone is named by its id; a player makes theirs in
    // the creator and names it there.
    Offline::PlayerContext player;
    player.PlayerSlot = 0;
    player.Initialize(folder / Concat("0", Offline::PlayerContext::Extension));
    player.PlayerInfo->PlayerName = player.AppearPlayer.Name = name;
    player.Save();
}

} // namespace Tarvish::Testing::SavedWorlds
