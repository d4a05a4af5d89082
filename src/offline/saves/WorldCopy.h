// What a save of the island is written from: a copy that the main thread brings up to date between saves and another
// thread turns into the file, while the island goes on changing.
#pragma once

#include "offline/saves/WorldContext.h"

#include <system_error>

namespace Tarvish::Offline {

/// Records by key, each kept as the wire packs it. A structure's record is a kilobyte whose fields are mostly empty, a
/// tenth of that packed; the copy of a built-up island would otherwise hold all of its structures twice. In files it
/// is the table of the records themselves, each unpacked only as it is written. It is written, never read.
template <Messages::Record Value>
class PackedTable {
public:
    /// Logs and leaves the entry as it was for a record too large to pack, which the wire could not carry either.
    void Put(const std::string& key, const Value& value);
    void Erase(const std::string& key) { _packed.erase(key); }
    void Reserve(size_t count) { _packed.reserve(count); }
    size_t Size() const { return _packed.size(); }
    /// None for a key that is not in it.
    std::optional<Value> Get(const std::string& key) const;

    static const Reflect::Type& CompiledType();

private:
    OrderedMap<std::string, Bytes> _packed;
    /// Where a record is packed before it is kept at its own size.
    Bytes _scratch;
};

extern template class PackedTable<Messages::AppearArtifact>;
extern template class PackedTable<Messages::AddOns>;
extern template class PackedTable<Messages::Mannequin>;

/// Written as the island it copies would be, field for field.
struct WorldCopy {
    int PlayerSlot = 0;
    std::optional<std::string> TerrainId;
    PackedTable<Messages::AppearArtifact> Artifacts;
    PackedTable<Messages::AddOns> ArtifactAddOns;
    PackedTable<Messages::Mannequin> ArtifactMannequins;
    std::vector<NaturalInfo> AddedNatural;
    std::vector<Point2> RemovedNatural;
    std::vector<Messages::Pet> GrazedPetList;
    std::vector<Messages::Item> GrazedReins;
    std::optional<Bytes> Garden;
    bool Persistent = false;
    SNAKE_FIELDS(PlayerSlot, TerrainId, Artifacts, Keyed("artifact_addOns", ArtifactAddOns), ArtifactMannequins,
                 AddedNatural, RemovedNatural, GrazedPetList, GrazedReins, Garden, Persistent)

    std::filesystem::path Path;

    /// Makes this earlier copy of `source` equal to it again. Of the structures, only those named have changed.
    void CatchUpWith(const WorldContext& source, std::span<const std::string> changedStructures);
    /// Makes the named structures, their add-ons and their mannequins as they are in `source`, and nothing else.
    void CopyStructures(const WorldContext& source, std::span<const std::string> structures);
    /// As WorldContext::Save: why it could not be written, after logging; empty when it was.
    std::error_code Save();
};

} // namespace Tarvish::Offline
