// The players' requests. The input is a run of them, each a byte that picks the request and its sender, and then its
// fields. Whatever they did, the host must still be on the island and the slot must read back as it was written.
#include "core/json/Json.h"
#include "fuzz/Fuzzer.h"
#include "net/messages/market/Market.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/Cheats.h"
#include "support/net/RecordDrawer.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Testing {
namespace {

using namespace Offline;

// clang-format off
constexpr std::string_view Requests[] = {
    "ArtifactDisplay", "BuyProduct", "ChangeMannequinDisplay", "ChargeEffect", "Cheat", "CloseGate", "DestructArtifact",
    "DisappearEntityOnTile", "Display", "DumpItems", "Equip", "ExtendFloor", "GetAddOns", "GetArtifactBlueprints",
    "GetAvailableEmotions", "GetEstateLicenses", "GetFavoriteProducts", "GetGrazedPets", "GetMusics", "GetQuests",
    "GetRecipes", "Move", "OpenGate", "PlaceAddOns", "PlantSeed", "PlayMusic", "RemoveMusicFromSlot", "RestOn",
    "SaveMusicToSlot", "SayInExclusiveChannel", "Scribble", "SearchProducts", "SetChunk", "SetStorageItem", "StopMusic",
    "TakeOutItem", "Touch", "TurnOffMusic", "TurnOnMusic", "Wash"};

const std::vector<std::string> Words = {
    "", "s0", "s1", "s2", "s3", "s4", "s5", "i0", "i1", "i2", "i3", "i4", "i5",
    "equip", "head", "body", "door", "add_on", "add_on_model_key", "instrument", "timbre", "male_model", "female_model",
    "m", "it", "prop", "immortal", "it_color", "natural", "weather", "pet_grazing", "remove_grazing",
    "hat_straw", "seed_corn", "1", "60", "-1", "2147483647", "6001", "6011", "6052", "10001",
    "position:120,130", "size:3,2", "rotation:1", "stories:2", "floor:1", "wall:wood", "roof:leaf"};
// clang-format on

/// Keeps a run short.
constexpr int MostRequests = 24;

struct Slot {
    WorldContext World;
    PlayerContext Player;
};

/// A flat island with the structures "s0" to "s5", and a character with the items "i0" to "i4". Neither has a file.
Slot Furnish() {
    LocalIsland island;
    auto host = island.EnterAsHost();
    Slot slot{{.TerrainId = "flat", .Garden = NaturalInfo::ToBytes(std::vector{NaturalInfo{{5, 5}, 10001}})},
              island.Host()};
    for (const auto* what : {"6001 size:2,2 wall:wood", "6011", "6020", "6041", "6043", "6052"})
        host.Command(std::string("prop ") + what);
    for (auto [id, structure] : island.Island().Artifacts) {
        structure.EntityId = structure.Display.EntityId = "s" + std::to_string(slot.World.Artifacts.size());
        slot.World.Artifacts[structure.EntityId] = structure;
    }

    slot.Player.Path.clear();
    auto& bag = slot.Player.InventoryItems;
    bag.clear();
    for (const auto* prototype : {"door_02_plank", "seed_corn", "hat_straw", "instrument_guitar", "reins_mossback"}) {
        bag.push_back(Cheats::MakeItem(prototype, 1).value());
        bag.back().Id = "i" + std::to_string(bag.size() - 1);
    }
    return slot;
}

/// A visitor brings the same items, and as "i5" one of its own invention, which may end up in the host's save.
IslandClient LetVisitorIn(LocalIsland& island, RecordDrawer& drawer) {
    PlayerContext visitor = island.Host();
    visitor.PlayerInfo->PlayerEntityId = "visitor";
    visitor.InventoryItems.push_back(*drawer.Draw(Messages::Item::CompiledType()).As<Messages::Item>());
    visitor.InventoryItems.back().Id = "i5";

    IslandClient client(island);
    client.LogIn(island.OpenSession(&visitor, "192.168.0.7"));
    return client;
}

template <class Record>
void CheckReadsBack(const Record& record) {
    const auto saved = Json::Write(record);
    const auto loaded = Json::Read<Record>(saved);
    if (!loaded || Json::Write(*loaded) != saved) throw std::logic_error("A save does not read back: " + saved);
}

} // namespace

const std::string_view FuzzerName = "requests";

void Fuzz(std::span<const uint8_t> input) {
    static const Slot furnished = Furnish();
    LocalIsland island(
        Context{std::make_shared<WorldContext>(furnished.World), std::make_shared<PlayerContext>(furnished.Player)});
    auto host = island.EnterAsHost();
    std::optional<IslandClient> visitor;

    RecordDrawer drawer(input, Words);
    for (int asked = 0; asked < MostRequests && !drawer.IsSpent(); ++asked) {
        const uint8_t choice = drawer.DrawByte();
        const bool isVisitors = choice >= 4 * std::size(Requests);
        if (isVisitors && !visitor) visitor.emplace(LetVisitorIn(island, drawer));
        const auto request = drawer.Draw(*Messages::FindRecord(Requests[choice % std::size(Requests)]));
        for (const auto& page : (isVisitors ? *visitor : host).Ask(request.View()).All<Messages::Products>()) {
            if (!page._Products.empty()) drawer.Words.push_back(page._Products[0].Id);
        }
    }
    host.Take();
    if (!host.IsConnected()) throw std::logic_error("The host was dropped");
    CheckReadsBack(island.Island());
    CheckReadsBack(island.Host());
}

} // namespace Tarvish::Testing
