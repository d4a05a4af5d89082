/*
 * Finds, reads and writes the JSON files of both kinds of save, with a reflected type telling how
 * a record maps to its text. Read and Write let no std::exception from their work reach the
 * caller: each logs the path and the reason, then gives back false or an error code.
 */
#include "offline/saves/SaveFile.h"

#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace Tarvish::Offline::SaveFile {

namespace fs = std::filesystem;

fs::path MakePath(int slot, const std::string& key, std::string_view extension) {
    return AppData::CombinePath(Concat(RootFolder, "/", key, "/", slot, extension));
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // The status of a link itself counts, so one that points nowhere still takes the name. On an
    // error the type is none, which also differs from not_found.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool Read(const fs::path& path, const Reflect::Type& type, void* record) try {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("It cannot be read.");
    const auto json = JsonValue::Parse(*text);
    if (!json.IsObject()) throw std::runtime_error("It holds no object.");
    // Compared in 64 bits before the record is touched: 1000000 passes, while -1 and 1000001
    // throw.
    if (const auto slot = json["player_slot"].AsInt64(); slot < 0 || slot > MaxSlot)
        throw std::runtime_error("Its slot number is out of range.");
    Json::ReadInto(type, record, json);
    return true;
} catch (const std::exception& error) {
    Log::Error(Concat("The save ", path.string(), " is damaged and is left as it is. ", error.what()));
    return false;
}

std::error_code Write(const fs::path& path, const Reflect::Type& type, const void* record) {
    if (path.empty()) return {};
    std::error_code failure;
    try {
        // Handed to the file as it is written: a built-up island's text, several megabytes, is never held whole.
        failure = Files::Write(
            path, [&](const Files::Pieces& give) { Json::WriteTextWithoutDefaults(type, record, true, give); });
    } catch (const std::system_error& error) {
        // Caught ahead of std::exception, its base, to keep the real code for the caller instead
        // of io_error.
        failure = error.code();
    } catch (const std::exception& error) {
        Log::Error(Concat("Cannot turn ", path.string(), " into text: ", error.what()));
        failure = std::make_error_code(std::errc::io_error);
    }
    if (failure) Log::Error(Concat("Cannot save ", path.string(), ": ", failure.message()));
    return failure;
}

} // namespace Tarvish::Offline::SaveFile
