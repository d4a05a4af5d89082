// Save files. The input is read as a character and as an island; what loads must be playable and must load again.
#include "engine/io/Files.h"
#include "fuzz/Fuzzer.h"
#include "net/messages/world/Terrain.h"
#include "offline/saves/PlayerContext.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Testing {

const std::string_view FuzzerName = "saves";

void Fuzz(std::span<const uint8_t> input) {
    using Offline::Server;
    const auto folder = Files::DataFolder() / "offline" / Server::CreativeKey;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto* name : {"0.world", "0.player"}) std::ofstream(folder / name) << AsText(input);

    const auto loads = [] { return !Server(Server::CreativeKey, {}).Contexts().empty(); };
    if (!loads()) return;
    {
        LocalIsland island;
        auto host = island.EnterAsHost();
        host.Ask(Messages::SetChunk{{3, 4}});
        host.Command("prop 6011 position:60,70");
    }
    if (!loads()) throw std::logic_error("The slot was lost by playing it");
}

} // namespace Tarvish::Testing
