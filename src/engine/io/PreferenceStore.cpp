/*
 * Keeps preferences as one JSON object in memory and writes it to disk on Save. Getters and
 * setters reach the object through Values(), which loads the file on first use and again when the
 * data folder has changed. Setters only note that something differs.
 */
#include "engine/io/PreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

namespace Tarvish::PreferenceStore {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path File;
    Json Values = Json::object();
    bool HasChanged = false;
} store;

void ReadFile() {
    const auto text = Files::Read(store.File);
    if (!text) return;
    // Without exceptions, malformed text parses to a discarded value, so it is set aside just like
    // valid JSON that is no object, such as "[1]".
    if (Json values = Json::parse(*text, nullptr, false); values.is_object()) {
        store.Values = std::move(values);
        return;
    }
    const auto aside = std::filesystem::path(store.File).concat(".damaged");
    std::error_code ignored;
    std::filesystem::rename(store.File, aside, ignored);
    Log::Warning(Concat("The preferences could not be read and were moved to ", aside.native()));
}

Json& Values() {
    // A change of folder replaces the store, along with changes not yet saved.
    if (store.File.empty() || store.File.parent_path() != Files::DataFolder()) {
        store = {.File = Files::DataFolder() / "preferences.json"};
        ReadFile();
    }
    return store.Values;
}

// The type must match exactly: a stored 3 gives GetFloat its fallback.
template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const noexcept) {
    const auto found = Values().find(key);
    return found != store.Values.end() && (*found.*hasType)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, const Json& value) {
    Json& slot = Values()[key];
    // JSON numbers 1 and 1.0 compare equal, yet the getters tell them apart, so a change of kind
    // counts too. A new key starts as null and thus differs.
    store.HasChanged |= slot != value || slot.is_number_float() != value.is_number_float();
    slot = value;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::is_string);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Has(std::string_view key) {
    return Values().contains(key);
}

void Remove(std::string_view key) {
    if (Values().erase(key) > 0) store.HasChanged = true;
}

void RemoveAll() {
    Values().clear();
    store.HasChanged = true;
}

bool Save() {
    Values();
    if (!store.HasChanged) return true;
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    const auto error = Files::Write(store.File, store.Values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (error) Log::Error(Concat("The preferences could not be saved: ", error.message()));
    // After a failure the mark stays, so the next Save tries again.
    store.HasChanged = static_cast<bool>(error);
    return !error;
}

void Reload() {
    // The empty path makes the next access load the file.
    store = {};
}

} // namespace Tarvish::PreferenceStore
