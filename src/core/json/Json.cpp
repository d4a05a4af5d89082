/*
 * Turns the throwing calls of the header into results that report failure by a false or an empty
 * text. The readers fill the caller's value in place through ReadInto, so after a false it may be
 * partly filled, and the `Read` templates then drop it.
 */
#include "core/json/Json.h"

#include "core/logging/Debug.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

namespace Tarvish::Json::Detail {

bool ReadText(std::string_view text, bool logException, const Reflect::Type& type, void* value) {
    if (text.empty()) return false;
    try {
        const JsonValue json = JsonValue::Parse(text);
        ReadInto(type, value, json);
        // A null reads without an error but brings no value, so it counts as nothing read.
        return !json.IsNull();
    } catch (const JsonError& error) {
        if (logException) Debug::LogException(error);
        return false;
    }
}

bool ReadTree(const JsonValue& json, bool logError, const Reflect::Type& type, void* value) {
    try {
        ReadInto(type, value, json);
        return !json.IsNull();
    } catch (const JsonError& error) {
        if (logError) Debug::LogError(Concat("Json Parse Error\n", error.what(), json.ToString(true)));
        return false;
    }
}

std::string LoadResource(std::string_view fileName) {
    auto text = Content::Read(Concat(fileName, ".json"));
    // For "table.json" the first try is "table.json.json", and this second one takes the name as
    // given.
    if (!text) text = Content::Read(fileName);
    if (!text) Debug::LogError(Concat("Cannot load json file - ", fileName));
    return std::move(text).value_or("");
}

std::string WriteText(const Reflect::Type& type, const void* value, bool indented) {
    try {
        return ToValue(type, value).ToString(indented);
    } catch (const JsonError& error) {
        Debug::LogError(Concat("Json Serialize Error\n", error.what(), " ", type.Name));
        return {};
    }
}

} // namespace Tarvish::Json::Detail
