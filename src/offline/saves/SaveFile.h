// What the two kinds of save have in common: where they lie, and how they are read and replaced.
#pragma once

#include "engine/reflect/Type.h"

#include <filesystem>
#include <string>

namespace Tarvish::Offline::SaveFile {

inline constexpr const char* RootFolder = "offline";
/// A file with a slot number beyond this is damaged.
inline constexpr int MaxSlot = 1'000'000;

/// The file of a slot, as "offline/KEY/3.world" in the data folder.
std::filesystem::path MakePath(int slot, const std::string& key, std::string_view extension);

/// True also when it cannot be told, since the caller is about to take the name.
bool Exists(const std::filesystem::path& path);

/// False, after logging the path and what is wrong, unless the file holds an object that reads as the type.
bool Read(const std::filesystem::path& path, const Reflect::Type& type, void* record);

/// Replaces the file in one step with indented JSON, and says why it could not, if so. After a failure, which is
/// logged, the old file is intact. An empty path is a record that is not kept. Any thread may call it.
std::error_code Write(const std::filesystem::path& path, const Reflect::Type& type, const void* record);

} // namespace Tarvish::Offline::SaveFile
