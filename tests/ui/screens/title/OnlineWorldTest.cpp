// The online test world answers as its fixture says, and names whatever else it is asked.
#include "support/online/OnlineWorld.h"
#include "core/json/JsonValue.h"
#include "engine/base/Strings.h"
#include "net/FrameStream.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "support/engine/Sandbox.h"
#include "support/online/Fixture.h"
#include "support/online/WorldTexts.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game client that speaks frames to the world's game server, turn by turn.
class Client {
public:
    Client(Online::OnlineWorld& world, uint16_t port) : _world(world) {
        TcpSocket socket({"127.0.0.1", port});
        while (socket.Poll() == TcpSocket::State::Connecting) _world.Process();
        _stream = std::make_unique<Network::FrameStream>(std::move(socket), 4 * Network::Packet::MaxRecordSize);
    }

    /// The names of the records that came back, a reply marked "<".
    std::vector<std::string> Ask(Messages::RecordView request) {
        _stream->Write(0, _sequence++, 0, request);
        _stream->Flush();
        std::vector<std::string> received;
        for (int turn = 0; turn < 50; ++turn) {
            _world.Process();
            _stream->Receive();
            while (auto packet = _stream->Next()) {
                const auto* type = Messages::FindRecord(packet->Header.TypeCode);
                received.push_back(Concat(type ? type->RecordName : "?", packet->Header.ReplyOf ? "<" : ""));
            }
        }
        return received;
    }

private:
    Online::OnlineWorld& _world;
    std::unique_ptr<Network::FrameStream> _stream;
    uint32_t _sequence = 1;
};

class OnlineWorldTest : public testing::Test {
protected:
    /// A fixture that extends the landing one, written beside the test's data.
    static Online::Fixture Write(std::string_view json) {
        const auto file = std::filesystem::temp_directory_path() / Concat("online_fixture_", getpid(), ".json");
        std::ofstream(file) << Concat(R"({"extends": ")", (Online::Fixture::Folder() / "landing").native(), "\", ",
                                      json.substr(1));
        auto fixture = Online::Fixture::Load(file);
        std::filesystem::remove(file);
        return fixture;
    }
};

TEST_F(OnlineWorldTest, RepliesByFieldsAndUsesThemUpThenNamesTheRequest) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "JoinClan", "when": {"ClanId": "7"}, "reply": {"OK": {}}, "then": [{"Titles": {}}],
                     "times": 1}],
        "pushes": [{"after_request": "GetAllySlots", "record": {"Statistics": {"Level": 3}}}],
        "accepts": ["GetAllySlots"]})"));
    Client client(world, world.FrontendPort());
    EXPECT_THAT(client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken}), ElementsAre("Welcome<"));
    EXPECT_THAT(client.Ask(Messages::Ready{}), ElementsAre("OK<", "Statistics", "Inventory", "AppearPlayer"));
    EXPECT_TRUE(world.TakeErrors().empty());

    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "8"}), ElementsAre());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("unexpected request: <JoinClan ClanId=8>")));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre("OK<", "Titles"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("JoinClan")));

    EXPECT_THAT(client.Ask(Messages::GetAllySlots{}), ElementsAre("Statistics"));
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, AReplyAfterARequestAnswersOnlyOnceThatRequestWasHeard) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "GetClanFund", "after_request": "JoinClan", "reply": {"Titles": {}}},
                    {"to": "GetClanFund", "reply": {"OK": {}}}],
        "accepts": ["JoinClan"]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("OK<"));
    client.Ask(Messages::JoinClan{.ClanId = "7"});
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("Titles<"));
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("Titles<"));
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, AFixtureWithAnUnknownRecordOrFieldIsRefusedByName) {
    EXPECT_THAT([] { Write(R"({"pushes": [{"record": {"Rewardd": {}}}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Rewardd")));
    EXPECT_THAT([] { Write(R"({"replies": [{"to": "JoinClan", "when": {"Clan": "7"}}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("JoinClan has no field Clan")));
    EXPECT_THAT([] { Write(R"({"replies": [{"to": "JoinClan", "after_request": "JoinTribe"}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("JoinTribe")));
}

/// The items of a fixture, at any depth: whatever holds an id and a prototype.
void ItemsIn(const JsonValue& value, std::vector<const JsonValue*>& items) {
    if (value.IsArray())
        for (const JsonValue& element : value.Elements()) ItemsIn(element, items);
    if (!value.IsObject()) return;
    const JsonValue* prototype = value.Find("Prototype");
    if (value.Find("Id") && prototype && prototype->IsString() && !prototype->AsString().empty())
        items.push_back(&value);
    for (const auto& [name, member] : value.Members()) ItemsIn(member, items);
}

TEST_F(OnlineWorldTest, EveryItemOfTheWorldHasANameInEachLanguage) {
    std::string unnamed;
    for (const auto& entry : std::filesystem::directory_iterator(Online::Fixture::Folder())) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || file.starts_with("texts.")) continue;
        std::ifstream stream(entry.path());
        const JsonValue fixture = JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
        std::vector<const JsonValue*> items;
        ItemsIn(fixture, items);
        for (const JsonValue* item : items) {
            const JsonValue* name = item->Find("Name");
            const std::string korean = name && name->IsString() ? name->AsString() : "";
            if (korean.empty() || Online::Said(korean, "en_US") == korean)
                unnamed += Concat(" ", file, ":", (*item)["Id"].AsString(), "'", korean, "'");
        }
    }
    EXPECT_EQ(unnamed, "");
}

} // namespace
} // namespace Tarvish::Testing
