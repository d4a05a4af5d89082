// Notices that only an online server sends, as the online test world's fixtures push them: each pushed record that the
// alarm hub hears comes through the game server's connection, as it would from the server.
#include "Samples.h"
#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/social/Notifications.h"
#include "net/wire/AnyOf.h"

#include <fstream>

namespace Tarvish::Gallery {

namespace {

/// The records that a fixture of the journeys pushes, in its order.
std::vector<Messages::AnyRecord> FixturePushes(std::string_view fixture) {
    const auto file =
        Content::Root().parent_path().parent_path() / "tests" / "journeys" / "online" / Concat(fixture, ".json");
    std::ifstream stream(file);
    const JsonValue json = JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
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
