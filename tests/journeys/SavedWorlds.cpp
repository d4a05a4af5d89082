#include "journeys/SavedWorlds.h"

#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "offline/saves/WorldContext.h"

#include <filesystem>
#include <fstream>

namespace Tarvish::Testing::SavedWorlds {

void MakeNew(const std::string& terrainId) {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = terrainId;
    const std::filesystem::path file =
        Files::DataFolder() / "offline" / "home" / Concat("0", Offline::WorldContext::Extension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << Json::Write(world);
}

} // namespace Tarvish::Testing::SavedWorlds
