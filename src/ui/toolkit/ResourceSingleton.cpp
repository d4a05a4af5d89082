/*
 * Fills a reflected value from a content file, trying XML before JSON, and answers whether that
 * worked.
 */
#include "ui/toolkit/ResourceSingleton.h"

#include "core/json/Json.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/templates/XmlBinder.h"

namespace Tarvish {

bool LoadResource(std::string_view path, const Reflect::Type& type, void* value) {
    // Drops the namespaces for the log. Without a colon, npos + 1 wraps to 0 and the name stays
    // whole.
    const std::string_view typeName = type.Name.substr(type.Name.rfind(':') + 1);
    if (path.empty()) {
        Log::Error(Concat(typeName, ": Empty Resource Path\nstatic constexpr auto ResourcePath = \"path\";"));
        return false;
    }
    // An existing XML file settles the matter: if reading it fails, the JSON is not tried.
    if (const std::string xml = Concat(path, ".xml"); Content::Exists(xml)) return ReadXml(xml, type, value);
    if (const auto json = Content::Read(Concat(path, ".json")))
        return Guarded([&] { Json::ReadInto(type, value, JsonValue::Parse(*json)); });
    Log::Error(Concat(typeName, ": Wrong Resource Path - ", path));
    return false;
}

} // namespace Tarvish
