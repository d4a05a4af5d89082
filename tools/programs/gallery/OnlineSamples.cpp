// Notices that only an online server sends, as the online test world's fixtures push them: each pushed record that the
// alarm hub hears comes through the game server's connection, as it would from the server, in the words that the world
// says them in to a player of the picture's language.
#include "Samples.h"
#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/social/Notifications.h"
#include "net/wire/AnyOf.h"

#include <filesystem>
#include <fstream>

namespace Tarvish::Gallery {

namespace {

std::filesystem::path FixtureFolder() {
    return Content::Root().parent_path().parent_path() / "tests" / "journeys" / "online";
}

JsonValue ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
}

/// The fixtures are written in Korean; texts.LOCALE.json beside them holds the world's words in another language, by
/// the Korean. Each text of the value that has words there is given them.
JsonValue InLanguage(const JsonValue& value, const JsonValue& words) {
    switch (value.GetKind()) {
    case JsonValue::Kind::String: {
        const JsonValue* said = words.IsObject() ? words.Find(value.AsString()) : nullptr;
        return said ? *said : value;
    }
    case JsonValue::Kind::Array: {
        JsonValue::Array elements;
        for (const JsonValue& element : value.Elements()) elements.push_back(InLanguage(element, words));
        return JsonValue(std::move(elements));
    }
    case JsonValue::Kind::Object: {
        JsonValue::Object members;
        for (const auto& [name, member] : value.Members()) members.emplace_back(name, InLanguage(member, words));
        return JsonValue(std::move(members));
    }
    default: return value;
    }
}

/// The records that a fixture of the journeys pushes, in its order, as the world says them in the active locale.
std::vector<Messages::AnyRecord> FixturePushes(std::string_view fixture) {
    const auto file = FixtureFolder() / Concat(fixture, ".json");
    const auto texts = FixtureFolder() / Concat("texts.", LocalizeSystem::Locale(), ".json");
    const JsonValue words = std::filesystem::exists(texts) ? ReadJson(texts) : JsonValue();
    const JsonValue json = InLanguage(ReadJson(file), words);
    std::vector<Messages::AnyRecord> records;
    for (const JsonValue& push : json["pushes"].Elements()) {
        const auto& [name, fields] = push["record"].Members().front();
        const Messages::RecordType* type = Messages::FindRecord(name);
        if (!type) throw std::invalid_argument(Concat(file.native(), " pushes an unknown record ", name));
        std::shared_ptr<void> record = type->Create();
        Json::ReadInto(*type, record.get(), fields);
        records.emplace_back(*type, std::move(record));
    }
    return records;
}

void ServerNotices(Node&) {
    for (const Messages::AnyRecord& record : FixturePushes("alarms")) {
        if (const auto* alarm = record.As<Messages::AlarmNotify>()) Connections::Frontend().Handle(*alarm);
        if (const auto* news = record.As<Messages::NotificationAdded>()) Connections::Frontend().Handle(*news);
    }
    // The notice stays 1.8 s.
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

const bool registered = AddSample("ui/screens/alarms/AlarmGroup", ServerNotices, "server_notices");

} // namespace

} // namespace Tarvish::Gallery
