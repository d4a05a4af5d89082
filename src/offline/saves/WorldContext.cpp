#include "offline/saves/WorldContext.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "offline/saves/SaveFile.h"

namespace Tarvish::Offline {
namespace {

template <class Table>
void CopyEntry(Table& copy, const Table& source, const std::string& key) {
    if (const auto found = source.find(key); found != source.end())
        copy.insert_or_assign(key, found->second);
    else
        copy.erase(key);
}

} // namespace

std::string WorldContext::GetBasePath(const std::string& key) {
    return Concat(SaveFile::RootFolder, "/", key);
}

std::filesystem::path WorldContext::MakePath(int slot, const std::string& key) {
    return SaveFile::MakePath(slot, key, Extension);
}

std::optional<WorldContext> WorldContext::Load(const std::filesystem::path& path) {
    WorldContext context;
    if (!SaveFile::Read(path, Reflect::TypeOf<WorldContext>(), &context)) return std::nullopt;
    // Read entry by entry, a built-up island's structures would keep room for as many again for as long as it is open.
    context.Artifacts.shrink_to_fit();
    context.ArtifactAddOns.shrink_to_fit();
    context.ArtifactMannequins.shrink_to_fit();
    context.AddedNatural.shrink_to_fit();
    context.RemovedNatural.shrink_to_fit();
    context.Initialize(path);
    return context;
}

void WorldContext::CatchUpWith(const WorldContext& source, const std::vector<std::string>& changedStructures) {
    for (const auto& id : changedStructures) {
        CopyEntry(Artifacts, source.Artifacts, id);
        CopyEntry(ArtifactAddOns, source.ArtifactAddOns, id);
        CopyEntry(ArtifactMannequins, source.ArtifactMannequins, id);
    }
    const auto rest = [](auto& of) {
        return std::tie(of.PlayerSlot, of.TerrainId, of.AddedNatural, of.RemovedNatural, of.GrazedPetList, of.Garden,
                        of.Persistent, of.Path);
    };
    rest(*this) = rest(source);
}

std::error_code WorldContext::Save(bool persistent) {
    if (Persistent && !persistent) return {};
    Persistent = persistent;
    return SaveFile::Write(Path, Reflect::TypeOf<WorldContext>(), this);
}

} // namespace Tarvish::Offline
