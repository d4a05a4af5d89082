/*
 * Keeps a second copy of the island from which its save is written. CatchUpWith repacks only the
 * structures named to it and copies the other fields whole; Save then hands the copy to
 * SaveFile::Write, whose walk over the reflected type unpacks one record at a time. Nothing here
 * locks, so a copy must not be brought up to date while another thread saves it.
 */
#include "offline/saves/WorldCopy.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "net/Packet.h"
#include "net/wire/MessagePacking.h"
#include "offline/saves/SaveFile.h"

namespace Tarvish::Offline {
namespace {

template <class Table>
void CopyEntry(PackedTable<typename Table::mapped_type>& copy, const Table& source, const std::string& key) {
    // An id that the source no longer has is erased, so the list of changed structures must name
    // the removed ones too.
    if (const auto found = source.find(key); found != source.end())
        copy.Put(key, found->second);
    else
        copy.Erase(key);
}

template <Messages::Record Value>
Value Unpacked(const Bytes& packed) {
    Value value;
    Network::Unpacker unpacker(packed);
    unpacker.KeepAbsentGauges();
    Network::MessagePacking::Unpack(unpacker, Value::CompiledType(), &value);
    return value;
}

} // namespace

template <Messages::Record Value>
void PackedTable<Value>::Put(const std::string& key, const Value& value) {
    // Not one for each thread: the island is saved once more as the program ends, when those are gone.
    Bytes& buffer = _scratch;
    // The buffer starts at 4096 bytes and grows fourfold after each WireError, to 16384, 65536 and
    // so on, up to MaxRecordSize. It keeps its size between calls, so later records seldom need a
    // second try.
    if (buffer.empty()) buffer.resize(4096);
    while (true) {
        try {
            Network::Packer packer(buffer);
            Network::MessagePacking::Pack(packer, value);
            const auto written = packer.Written();
            _packed.insert_or_assign(key, Bytes(written.begin(), written.end()));
            return;
        } catch (const Network::WireError& error) {
            if (buffer.size() >= Network::Packet::MaxRecordSize) {
                Log::Error(Concat("The save keeps ", key, " as it was: ", error.what()));
                return;
            }
            buffer.resize(std::min(buffer.size() * 4, Network::Packet::MaxRecordSize));
        }
    }
}

template <Messages::Record Value>
std::optional<Value> PackedTable<Value>::Get(const std::string& key) const {
    const auto found = _packed.find(key);
    return found != _packed.end() ? std::optional(Unpacked<Value>(found->second)) : std::nullopt;
}

template <Messages::Record Value>
const Reflect::Type& PackedTable<Value>::CompiledType() {
    // Described as a plain table of records, so that the file looks like one, but with the size
    // and functions replaced: those of the description work on an OrderedMap of records, which is
    // not what lies in memory here.
    static const Reflect::Type type = [] {
        Reflect::Type described = Reflect::Detail::Describe<OrderedMap<std::string, Value>>();
        described.Name = "PackedTable";
        described.Size = sizeof(PackedTable);
        described.Create = [] {
            return std::shared_ptr<void>(
                static_cast<void*>(new PackedTable{}), +[](void* table) { delete static_cast<PackedTable*>(table); });
        };
        described.Copy = [](void* to, const void* from) {
            *static_cast<PackedTable*>(to) = *static_cast<const PackedTable*>(from);
        };
        described.Reset = [](void* table) { *static_cast<PackedTable*>(table) = {}; };
        described.Count = [](const void* table) { return static_cast<const PackedTable*>(table)->Size(); };
        described.Insert = nullptr;
        // The value lives only for the one visit, so a visitor must not keep its address.
        described.ForEach = [](const void* table, const std::function<void(const void*, void*)>& visit) {
            for (const auto& [key, packed] : static_cast<const PackedTable*>(table)->_packed) {
                Value value = Unpacked<Value>(packed);
                visit(&key, &value);
            }
        };
        return described;
    }();
    return type;
}

// The member templates are defined in this file alone, so another record type needs a line here
// and its extern twin in the header.
template class PackedTable<Messages::AppearArtifact>;
template class PackedTable<Messages::AddOns>;
template class PackedTable<Messages::Mannequin>;

void WorldCopy::CopyStructures(const WorldContext& source, std::span<const std::string> structures) {
    for (const auto& id : structures) {
        CopyEntry(Artifacts, source.Artifacts, id);
        CopyEntry(ArtifactAddOns, source.ArtifactAddOns, id);
        CopyEntry(ArtifactMannequins, source.ArtifactMannequins, id);
    }
}

void WorldCopy::CatchUpWith(const WorldContext& source, std::span<const std::string> changedStructures) {
    CopyStructures(source, changedStructures);
    // Both lists must name the same fields in the same order. A field added to WorldContext has to
    // be added to both, or the copy would go on saving its old value.
    std::tie(PlayerSlot, TerrainId, AddedNatural, RemovedNatural, GrazedPetList, GrazedReins, Garden, Persistent,
             Path) = std::tie(source.PlayerSlot, source.TerrainId, source.AddedNatural, source.RemovedNatural,
                              source.GrazedPetList, source.GrazedReins, source.Garden, source.Persistent, source.Path);
}

std::error_code WorldCopy::Save() {
    if (Persistent) return {};
    return SaveFile::Write(Path, Reflect::TypeOf<WorldCopy>(), this);
}

} // namespace Tarvish::Offline
