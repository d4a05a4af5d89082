// A player's requests. The input is a run of them, each a type code of four bytes, a length of two and the packed
// record. Whatever they did, the host must still be on the island and the slot must load again.
#include "engine/io/Files.h"
#include "fuzz/Fuzzer.h"
#include "net/wire/MessagePacking.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/Cheats.h"
#include "support/LocalIsland.h"

namespace Tarvish::Testing {
namespace {

using namespace Offline;

/// Gives the requests things to name: the structures "s0" to "s5" and the items "i0" to "i4".
void Furnish(LocalIsland& island, IslandClient& host) {
    for (const auto* what : {"6001 size:2,2 wall:wood", "6011", "6020", "6041", "6043", "6052"})
        host.Command(std::string("prop ") + what);
    auto& structures = island.Island().Artifacts;
    for (auto [id, structure] : std::exchange(structures, {})) {
        structure.EntityId = structure.Display.EntityId = "s" + std::to_string(structures.size());
        structures[structure.EntityId] = structure;
    }

    auto& bag = island.Host().InventoryItems;
    bag.clear();
    for (const auto* prototype : {"door_02_plank", "seed_corn", "hat_straw", "instrument_guitar", "reins_mossback"}) {
        bag.push_back(Cheats::MakeItem(prototype, 1).value());
        bag.back().Id = "i" + std::to_string(bag.size() - 1);
    }
}

void AskAll(IslandClient& host, std::span<const uint8_t> input) {
    struct [[gnu::packed]] {
        uint32_t TypeCode;
        uint16_t Size;
    } head;
    while (input.size() >= sizeof head) {
        std::memcpy(&head, input.data(), sizeof head);
        const auto packed = input.subspan(sizeof head, std::min<size_t>(head.Size, input.size() - sizeof head));
        input = input.subspan(sizeof head + packed.size());

        const auto* type = Messages::FindRecord(head.TypeCode);
        if (!type || type->RecordName == "Auth" || type->RecordName == "Ready") continue;
        try {
            const auto request = type->Create();
            Network::Unpacker unpacker(packed);
            Network::MessagePacking::Unpack(unpacker, *type, request.get());
            host.Ask({*type, request.get()});
        } catch (const Network::WireError&) {
        }
    }
}

} // namespace

const std::string_view FuzzerName = "requests";

void Fuzz(std::span<const uint8_t> input) {
    std::filesystem::remove_all(Files::DataFolder() / "offline");
    {
        LocalIsland island;
        auto host = island.EnterAsHost();
        Furnish(island, host);
        AskAll(host, input);
        if (!host.IsConnected()) throw std::logic_error("The host was dropped");
    }
    if (Server(Server::CreativeKey, {}).Contexts().size() != 1) throw std::logic_error("The slot cannot be read");
}

} // namespace Tarvish::Testing
