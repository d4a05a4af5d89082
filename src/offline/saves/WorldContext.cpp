#include "offline/saves/WorldContext.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "offline/saves/SaveFile.h"

namespace Tarvish::Offline {

std::string WorldContext::GetBasePath(const std::string& key) {
    return Concat(SaveFile::RootFolder, "/", key);
}

std::filesystem::path WorldContext::MakePath(int slot, const std::string& key) {
    return SaveFile::MakePath(slot, key, Extension);
}

std::optional<WorldContext> WorldContext::Load(const std::filesystem::path& path) {
    WorldContext context;
    if (!SaveFile::Read(path, Reflect::TypeOf<WorldContext>(), &context)) return std::nullopt;
    context.Initialize(path);
    return context;
}

bool WorldContext::Save(bool persistent) {
    if (Persistent && !persistent) return true;
    Persistent = persistent;
    return SaveFile::Write(Path, Reflect::TypeOf<WorldContext>(), this);
}

} // namespace Tarvish::Offline
