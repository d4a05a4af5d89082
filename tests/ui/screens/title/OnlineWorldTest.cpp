// The online test world answers as its fixture says, and names whatever else it is asked.
#include "support/online/OnlineWorld.h"
#include "core/json/JsonValue.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/HttpClient.h"
#include "net/FrameStream.h"
#include "net/Packet.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/market/Market.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/structures/Farming.h"
#include "net/messages/structures/Storage.h"
#include "net/messages/world/Terrain.h"
#include "support/engine/Sandbox.h"
#include "support/online/Fixture.h"
#include "support/online/Tamper.h"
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

    /// The reply to the request, read whole.
    Messages::AnyRecord Answer(Messages::RecordView request) {
        _stream->Write(0, _sequence++, 0, request);
        _stream->Flush();
        for (int turn = 0; turn < 50; ++turn) {
            _world.Process();
            _stream->Receive();
            while (auto packet = _stream->Next()) {
                const auto* type = Messages::FindRecord(packet->Header.TypeCode);
                if (!type || !packet->Header.ReplyOf) continue;
                std::shared_ptr<void> record = type->Create();
                Network::Packet::DeserializeMsg(packet->Payload, *type, record.get());
                return {*type, std::move(record)};
            }
        }
        return {};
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
        "accepts": [{"to": "GetAllySlots", "why": "It holds no field: every tribe reads its own."}]})"));
    Client client(world, world.FrontendPort());
    EXPECT_THAT(client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken}), ElementsAre("Welcome<"));
    EXPECT_THAT(client.Ask(Messages::Ready{}),
                ElementsAre("OK<", "Statistics", "Inventory", "Equipments", "AppearPlayer"));
    EXPECT_TRUE(world.TakeErrors().empty());

    // Asked wrongly, or once too often, it is refused as a server refuses it; the journey sees that in what the
    // player has, and the world notes it.
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "8"}), ElementsAre("Error<"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre("OK<", "Titles"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre("Error<"));
    EXPECT_THAT(world.FrontendRefused(), ElementsAre(R"(JoinClan {"ClanId":"8"})", R"(JoinClan {"ClanId":"7"})"));
    EXPECT_TRUE(world.TakeErrors().empty());

    EXPECT_THAT(client.Ask(Messages::GetAllySlots{}), ElementsAre("Statistics"));
    // A request that nothing names is unexpected: no answer, and an error that fails the journey.
    EXPECT_THAT(client.Ask(Messages::LeaveClan{}), ElementsAre());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("unexpected request: <LeaveClan")));
}

// JSON and MessagePack hold one number whether it is written 86400 or 86400.0: a fixture matches by value, whatever
// form the client's field or the fixture's text gives it, and a fraction is another number.
TEST(FixtureWhen, HoldsNumbersByValue) {
    const struct {
        const char* Actual;
        const char* Wanted;
        bool Holds;
    } cases[] = {
        {R"({"Duration": 86400.0})", R"({"Duration": 86400})", true},
        {R"({"Duration": 86400})", R"({"Duration": 86400.0})", true},
        {R"({"Duration": 86400.5})", R"({"Duration": 86400})", false},
        {R"({"Duration": 86400})", R"({"Duration": 86400.5})", false},
        {R"({"Duration": 86401})", R"({"Duration": 86400.0})", false},
        {R"({"Duration": -3.0})", R"({"Duration": -3})", true},
        {R"({"Duration": 1e300})", R"({"Duration": 9223372036854775807})", false},
        {R"({"Duration": "86400"})", R"({"Duration": 86400})", false},
        {R"({"Duration": true})", R"({"Duration": 1})", false},
        {R"({"Tiles": [1.0, 2.0]})", R"({"Tiles": [1, 2]})", true},
        {R"({"Tiles": [1.0, 2.5]})", R"({"Tiles": [1, 2]})", false},
        {R"({"Tiles": [1.0]})", R"({"Tiles": [1, 2]})", false},
        {R"({"Cells": [{"X": 4.0, "Y": 5}]})", R"({"Cells": [{"X": 4, "Y": 5.0}]})", true},
        {R"({"Cells": [{"X": 4.0, "Y": 5}]})", R"({"Cells": [{"X": 4}]})", false},
        {R"({"Need": {"Count": 2.0, "Id": "reed"}})", R"({"need": {"count": 2}})", true},
    };
    for (const auto& [actual, wanted, holds] : cases)
        EXPECT_EQ(Online::Holds(JsonValue::Parse(actual), JsonValue::Parse(wanted)), holds) << actual << " " << wanted;
}

// A float field of the client's keyed with a whole number in the fixture, and an integer field keyed with a whole
// float, are granted; a duration a fraction longer is refused.
TEST_F(OnlineWorldTest, AFixtureKeyedOnAWholeNumberGrantsTheClientsFloat) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "RegisterMultipleProducts",
                     "when": {"ItemIds": ["bag-door"], "EachPrice": 1000.0, "Duration": 86400}, "reply": {"OK": {}}}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    const auto listing = [](float duration) {
        return Messages::RegisterMultipleProducts{.ItemIds = {"bag-door"}, .EachPrice = 1000, .Duration = duration};
    };
    EXPECT_THAT(client.Ask(listing(86400)), ElementsAre("OK<"));
    EXPECT_THAT(client.Ask(listing(86400.5f)), ElementsAre("Error<"));
    EXPECT_EQ(world.FrontendRefused().size(), 1u);
    EXPECT_TRUE(world.TakeErrors().empty());
}

// An arrival keyed by when follows only a granted request that holds its fields: storage written otherwise, though
// accepted, is not what the next welcome brings.
TEST_F(OnlineWorldTest, AnArrivalKeyedByFieldsFollowsOnlyTheRequestThatHoldsThem) {
    Online::OnlineWorld world(Write(R"({
        "arrivals": [{"after_request": "SetStorageItem", "when": {"Key": "CharacterTitle", "Value": "WyJhIl0="},
                      "welcome": {"Storage": {"Data": {"CharacterTitle": "WyJhIl0="}}}}]})"));
    const auto stored = [&] {
        Client client(world, world.FrontendPort());
        const Messages::AnyRecord welcome =
            client.Answer(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
        const auto* record = welcome.As<Messages::Welcome>();
        if (!record) return std::string("no welcome");
        const auto found = record->Storage.Data.find("CharacterTitle");
        return found == record->Storage.Data.end() ? std::string()
                                                   : std::string(found->second.begin(), found->second.end());
    };
    Client client(world, world.FrontendPort());
    client.Ask(Messages::SetStorageItem{.Key = "CharacterTitle", .Value = {'[', ']'}});
    EXPECT_EQ(stored(), "") << "storage written otherwise is not brought back";
    Client again(world, world.FrontendPort());
    again.Ask(Messages::SetStorageItem{.Key = "CharacterTitle", .Value = {'[', '"', 'a', '"', ']'}});
    EXPECT_EQ(stored(), R"(["a"])");
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, ARefusalSaysWhyInThePlayersLanguageOrAsTheFixtureNamesIt) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "JoinClan", "when": {"ClanId": "7"}, "reply": {"OK": {}}},
                    {"to": "RenameClan", "when": {"ClanName": "Reef"}, "reply": {"OK": {}}}],
        "refusals": {"RenameClan": {"Abort": {"Text": "이미 있는 이름입니다."}}}})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    const auto refusal = client.Answer(Messages::JoinClan{.ClanId = "8"});
    ASSERT_TRUE(refusal.As<Messages::Error>());
    EXPECT_EQ(refusal.As<Messages::Error>()->TypeName, "JoinClan");
    EXPECT_EQ(refusal.As<Messages::Error>()->Text, Online::RefusedText);
    const auto named = client.Answer(Messages::RenameClan{.ClanName = "Reed"});
    ASSERT_TRUE(named.As<Messages::Abort>());
    EXPECT_EQ(named.As<Messages::Abort>()->Text, "이미 있는 이름입니다.");
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, TheGatewayAnswersByWhatARequestAskedAndRefusesTheRest) {
    Online::OnlineWorld world(Write(R"({"web": {
        "/reports": {"method": "POST", "when": {"target": "online-oskar", "reason": 2}, "reply": {"id": "report-1"}},
        "/players": [{"method": "GET", "when": {"name": "Hana"}, "reply": {"players": []}},
                     {"method": "POST", "reply": {"made": true}}],
        "/players/online-kim": {"name": "Kim"},
        "/clans": {"when": {"keyword": "Tide"}, "reply": {"clans": []}}}})"));
    const auto ask = [&](std::string method, std::string path, std::string body) {
        const auto transfer =
            HttpClient::Send({.Url = world.Url() + path, .Method = std::move(method), .Body = std::move(body)});
        EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
        return Concat(transfer->Response.Status, " ", transfer->Response.Body);
    };
    EXPECT_EQ(ask("POST", "/reports", R"({"target": "online-oskar", "reason": 2})"), R"(200 {"id":"report-1"})");
    EXPECT_EQ(ask("POST", "/reports", R"({"target": "online-mira", "reason": 2})"),
              Concat(R"(400 {"error":")", Online::RefusedText, R"("})"));
    EXPECT_EQ(ask("GET", "/players?name=Hana", ""), R"(200 {"players":[]})");
    EXPECT_THAT(ask("GET", "/players?name=Mira", ""), testing::StartsWith("400"));
    EXPECT_EQ(ask("POST", "/players", ""), R"(200 {"made":true})");
    EXPECT_THAT(world.TakeErrors(), ElementsAre());

    // A path's plain answer, and an entry without a method, is a read's: a client that deletes, writes or reads where
    // it should not is refused, and the journey fails naming the request.
    const std::string refused = Concat(R"(400 {"error":")", Online::RefusedText, R"("})");
    EXPECT_EQ(ask("GET", "/players/online-kim", ""), R"(200 {"name":"Kim"})");
    EXPECT_EQ(ask("DELETE", "/players/online-kim", ""), refused);
    EXPECT_EQ(ask("PUT", "/players/online-kim", R"({"name": "Kim"})"), refused);
    EXPECT_EQ(ask("POST", "/clans", R"({"keyword": "Tide"})"), refused);
    EXPECT_EQ(ask("GET", "/reports", "target=online-oskar&reason=2"), refused);
    EXPECT_EQ(ask("PATCH", "/knock", ""), refused);
    const std::vector<std::string> errors = world.TakeErrors();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_THAT(errors[0], testing::HasSubstr("/players/online-kim"));
    EXPECT_THAT(errors[0], testing::HasSubstr("DELETE"));
    EXPECT_THAT(errors[4], testing::HasSubstr("PATCH"));
}

// A gateway's answer that the client gave up on, or could not read, fails the journey naming the request, unless the
// fixture leaves it so on purpose; what the client asked elsewhere is not the gateway's.
TEST_F(OnlineWorldTest, TheGatewayNamesWhatTheClientGaveUpOnOrCouldNotRead) {
    Online::OnlineWorld world(Write(R"({"web": {
        "/events": {"unanswered": true},
        "/ranking": {"reply": "<html>", "unreadable": true},
        "/clans": [{"when": {"keyword": "Tide"}, "reply": {"unanswered": true}}, {"reply": {"clans": []}}]}})"));
    const auto ask = [&](std::string path) {
        const auto transfer = HttpClient::Send({.Url = world.Url() + path, .TotalSeconds = 0.3});
        EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    };
    for (const char* path : {"/events", "/ranking", "/clans?keyword=Tide", "/players/online-robin"}) ask(path);

    Http::GaveUpWaiting.Raise("GET", world.Url() + "/events");
    Http::GaveUpWaiting.Raise("GET", world.Url() + "/clans?keyword=Tide");
    Http::CouldNotReadAnswer.Raise("GET", world.Url() + "/ranking");
    Http::GaveUpWaiting.Raise("GET", "http://127.0.0.2:9/events");
    EXPECT_THAT(world.TakeErrors(), ElementsAre());

    Http::GaveUpWaiting.Raise("GET", world.Url() + "/players/online-robin?fresh=1");
    Http::CouldNotReadAnswer.Raise("POST", world.Url() + "/accounts");
    Http::GaveUpWaiting.Raise("POST", world.Url() + "/events");
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("gave up waiting for the gateway to answer GET /players/online-robin,"),
                            HasSubstr("could not read the gateway's answer to POST /accounts,"),
                            HasSubstr("gave up waiting for the gateway to answer POST /events,")));
}

// A client that asks for the wrong thing, played by the world: each kind of value changes as such a client would send
// it, a member of a record or an entry of a list by its path, or to the value given.
TEST(Tamper, ChangesOneFieldAsAClientThatAsksForTheWrongThingSendsIt) {
    const JsonValue fields = JsonValue::Parse(R"({"Id": "rope", "Count": 2, "Weight": 0.5, "Sealed": false,
        "Items": ["reed-1", "reed-2"], "Slot": {"Tile": [3, 4], "Name": "north"}, "Tool": null, "Picture": "iVBORw0K"})");
    const auto changed = [&](std::string_view description) {
        std::vector<std::string> results;
        for (const JsonValue& result : Online::Tamper::Parse(description).Apply(fields)) {
            const auto& members = result.Members();
            // The one member that differs, as it became.
            for (size_t index = 0; index < members.size(); ++index)
                if (!(members[index].second == fields.Members()[index].second))
                    results.push_back(Concat(members[index].first, "=", members[index].second.ToString()));
        }
        return results;
    };
    EXPECT_THAT(changed("Craft.Id"), ElementsAre(R"(Id="ropex")"));
    EXPECT_THAT(changed("Craft.Picture"), ElementsAre(R"(Picture="iVBORw0Kx")", R"(Picture="iVBO")"));
    EXPECT_THAT(changed("Craft.count"), ElementsAre("Count=3"));
    EXPECT_THAT(changed("Craft.Weight"), ElementsAre("Weight=1.5"));
    EXPECT_THAT(changed("Craft.Sealed"), ElementsAre("Sealed=true"));
    EXPECT_THAT(changed("Craft.Items"), ElementsAre(R"(Items=["reed-1"])"));
    EXPECT_THAT(changed("Craft.Items.0"), ElementsAre(R"(Items=["reed-1x","reed-2"])"));
    EXPECT_THAT(changed("Craft.Slot.Tile.1"), ElementsAre(R"(Slot={"Tile":[3,5],"Name":"north"})"));
    EXPECT_THAT(changed("Craft.Slot"), ElementsAre(R"(Slot={"Tile":[3,4]})"));
    EXPECT_THAT(changed("Craft.Tool"), ElementsAre("Tool=1", R"(Tool="x")", "Tool={}"));
    EXPECT_THAT(changed(R"(Craft.Items=[])"), ElementsAre("Items=[]"));
    // Nothing to change: the request goes as it came, and the world says so.
    EXPECT_THAT(changed("Craft.Missing"), ElementsAre());
    EXPECT_THAT(changed("Craft.Items.5"), ElementsAre());
    EXPECT_THROW(Online::Tamper::Parse("Craft"), std::invalid_argument);

    const Online::Tamper gateway = Online::Tamper::Parse("/players/search.name");
    EXPECT_TRUE(gateway.IsGateway());
    EXPECT_EQ(gateway.Request, "/players/search");
    EXPECT_EQ(gateway.Name(), "/players/search.name");
    EXPECT_FALSE(gateway.IsMethod());

    // Its method: a read becomes a deletion, anything else a read, unless it names one; a file's name keeps its dot.
    const Online::Tamper method = Online::Tamper::Parse("/clans/c1/emblem.png.method");
    EXPECT_TRUE(method.IsMethod());
    EXPECT_EQ(method.Request, "/clans/c1/emblem.png");
    EXPECT_EQ(method.MethodFor("GET"), "DELETE");
    EXPECT_EQ(method.MethodFor("POST"), "GET");
    EXPECT_EQ(Online::Tamper::Parse(R"(/reports.method="PUT")").MethodFor("POST"), "PUT");
}

// The environment's tamper changes the request before any reply or answer of the journey's own matches it: what was
// asked rightly is refused, on the game server and on the gateway alike.
TEST_F(OnlineWorldTest, ATamperedRequestIsRefusedWhereTheRightOneIsGranted) {
    const char* json = R"({
        "replies": [{"to": "Craft", "when": {"RecipeId": "rope", "Materials": {"fiber": ["reed-1", "reed-2"]},
                                             "Workbench": null}, "reply": {"OK": {}}}],
        "web": {"/reports": {"method": "POST", "when": {"target": "online-oskar"}, "reply": {"id": "report-1"}}}})";
    const Messages::Craft craft{.RecipeId = "rope", .Materials = {{"fiber", {"reed-1", "reed-2"}}}};
    const auto report = [](const Online::OnlineWorld& world) {
        const auto transfer = HttpClient::Send(
            {.Url = world.Url() + "/reports", .Method = "POST", .Body = R"({"target": "online-oskar"})"});
        EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
        return transfer->Response.Status;
    };
    {
        Online::OnlineWorld world(Write(json));
        Client client(world, world.FrontendPort());
        client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
        EXPECT_THAT(client.Ask(craft), ElementsAre("OK<"));
        EXPECT_EQ(report(world), 200);
    }
    for (const char* description : {"Craft.Materials.fiber", "Craft.RecipeId", "Craft.Workbench"}) {
        setenv(Online::Tamper::Variable, description, 1);
        Online::OnlineWorld world(Write(json));
        unsetenv(Online::Tamper::Variable);
        Client client(world, world.FrontendPort());
        client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
        EXPECT_THAT(client.Ask(craft), ElementsAre("Error<")) << description;
        EXPECT_EQ(world.FrontendRefused().size(), 1u) << description;
        EXPECT_EQ(report(world), 200);
    }
    Online::OnlineWorld world(Write(json));
    world.TamperWith(Online::Tamper::Parse("/reports.target"));
    EXPECT_EQ(report(world), 400);
    EXPECT_TRUE(world.TakeErrors().empty());
    // A report sent as a read is refused too, and named as what the gateway does not answer.
    world.TamperWith(Online::Tamper::Parse("/reports.method"));
    EXPECT_EQ(report(world), 400);
    EXPECT_EQ(world.TakeErrors().size(), 1u);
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

// A field harvested answers as harvested; its neighbour, asked about afterwards, as it was.
TEST_F(OnlineWorldTest, AReplyAfterARequestOfSomeFieldsWaitsForOneThatHoldsThem) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "GetClanFund", "after_request": "JoinClan", "after_when": {"ClanId": "7"},
                     "reply": {"Titles": {}}},
                    {"to": "GetClanFund", "reply": {"OK": {}}}],
        "accepts": ["JoinClan"]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    client.Ask(Messages::JoinClan{.ClanId = "8"});
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("OK<"));
    client.Ask(Messages::JoinClan{.ClanId = "7"});
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("Titles<"));
    EXPECT_THAT([] { Write(R"({"replies": [{"to": "GetClanFund", "after_when": {"ClanId": "7"}}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("after_request")));
    EXPECT_TRUE(world.TakeErrors().empty());
}

// A join left unanswered counts as taken: what follows the answered second one waits for two.
TEST_F(OnlineWorldTest, AReplyAfterTheSecondGrantWaitsForBoth) {
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "JoinClan", "unanswered": true, "times": 1},
                    {"to": "JoinClan", "when": {"ClanId": "7"}, "reply": {"OK": {}}},
                    {"to": "GetClanFund", "after_request": "JoinClan", "after_times": 2, "reply": {"Titles": {}}},
                    {"to": "GetClanFund", "reply": {"OK": {}}}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre());
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("OK<"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "8"}), ElementsAre("Error<"));
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("OK<"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "7"}), ElementsAre("OK<"));
    EXPECT_THAT(client.Ask(Messages::GetClanFund{}), ElementsAre("Titles<"));
    EXPECT_TRUE(world.TakeErrors().empty());
}

// A server stamps what it sends with its own clock: a crop that the fixture says was planted half a minute ago was
// planted half a minute before the record went out, however long the world has been running; one ripe a minute and a
// half after the world started stays so.
TEST_F(OnlineWorldTest, ATimeFromNowIsCountedFromWhenTheRecordIsSent) {
    Time::SetUnix(1000);
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "GrowRapidly", "when": {"EntityId": "field"},
                     "reply": {"ArtifactState": {"EntityId": "field", "Farming": {
                         "PlantedAt": {"seconds_from_now": -30}, "GrowsUntil": {"seconds_from_start": 90.5},
                         "RequiredFertilizer": 4}}}}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    const auto farming = [&] {
        const auto state = client.Answer(Messages::GrowRapidly{.EntityId = "field"});
        const auto* record = state.As<Messages::ArtifactState>();
        return record && record->Farming ? *record->Farming : Messages::Farming{};
    };
    Time::SetUnix(5000);
    const Messages::Farming first = farming();
    EXPECT_DOUBLE_EQ(first.PlantedAt, 4970);
    EXPECT_DOUBLE_EQ(first.GrowsUntil, 1090.5) << "from when the world started";
    EXPECT_EQ(first.RequiredFertilizer, 4) << "the record's other fields as they are written";
    Time::SetUnix(6000);
    const Messages::Farming later = farming();
    EXPECT_DOUBLE_EQ(later.PlantedAt, 5970) << "each time it is sent";
    EXPECT_DOUBLE_EQ(later.GrowsUntil, 1090.5);
    EXPECT_TRUE(world.TakeErrors().empty());
}

// A field that ripens while the player plays offers its harvest once its time has passed, and not before.
TEST_F(OnlineWorldTest, AReplyFromATimeAnswersOnlyOnceThatTimeHasCome) {
    Time::SetUnix(1000);
    Online::OnlineWorld world(Write(R"({
        "replies": [{"to": "Touch", "when": {"EntityId": "field"}, "from": {"seconds_from_start": 90},
                     "reply": {"Touched": {"EntityId": "field", "Interactions": [506]}}},
                    {"to": "Touch", "when": {"EntityId": "field"}, "reply": {"Touched": {"EntityId": "field"}}}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    const auto offers = [&] {
        const auto answer = client.Answer(Messages::Touch{.EntityId = "field"});
        const auto* touched = answer.As<Messages::Touched>();
        return touched ? touched->Interactions.size() : std::size_t{99};
    };
    Time::SetUnix(1089);
    EXPECT_EQ(offers(), 0u) << "still growing";
    Time::SetUnix(1090);
    EXPECT_EQ(offers(), 1u) << "ripe";
    EXPECT_TRUE(world.TakeErrors().empty());
}

// The island's structures come as a game server sends them: with the chunks around the player once the player is
// ready, and as the server last told them; a structure left behind is taken away.
TEST_F(OnlineWorldTest, TheIslandsStructuresComeWithTheirChunksAsTheyWereLastTold) {
    Online::OnlineWorld world(Write(R"({
        "structures": [{"AppearArtifact": {"EntityId": "plot", "EntityType": 6020, "IsAlive": true,
                                           "Tile": {"x": 40, "y": 40}, "Display": {"EntityId": "plot", "Crop": "corn"}}}],
        "replies": [{"to": "UprootPlant", "when": {"EntityId": "plot"}, "reply": {"OK": {}},
                     "then": [{"ArtifactDisplay": {"EntityId": "plot"}}]}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    const auto structures = [](std::vector<std::string> names) {
        std::erase_if(names, [](const std::string& name) { return name == "Chunk" || name == "SetChunk<"; });
        return names;
    };
    EXPECT_THAT(structures(client.Ask(Messages::SetChunk{.Chunk = {2, 2}})), ElementsAre()) << "not before Ready";
    client.Ask(Messages::Ready{});
    EXPECT_THAT(structures(client.Ask(Messages::SetChunk{.Chunk = {3, 3}})), ElementsAre("AppearArtifact"));
    EXPECT_THAT(structures(client.Ask(Messages::SetChunk{.Chunk = {3, 2}})), ElementsAre()) << "shown once";
    client.Ask(Messages::UprootPlant{.EntityId = "plot"});
    EXPECT_THAT(structures(client.Ask(Messages::SetChunk{.Chunk = {6, 6}})), ElementsAre("DisappearEntity"));
    EXPECT_THAT(structures(client.Ask(Messages::SetChunk{.Chunk = {2, 3}})),
                ElementsAre("AppearArtifact", "ArtifactDisplay"));
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, AFixtureWithAnUnknownRecordOrFieldIsRefusedByName) {
    EXPECT_THAT([] { Write(R"({"pushes": [{"record": {"Rewardd": {}}}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Rewardd")));
    // A bag that the player lands with has its size, as every server tells it: without one it reads "2 / 0".
    EXPECT_THAT(
        [] { Write(R"({"entering": [{"Inventory": {"EntityId": "a", "InventoryItems": {"EntityId": "a"}}}]})"); },
        testing::ThrowsMessage<std::invalid_argument>(HasSubstr("InventoryInfos.MaxSize")));
    EXPECT_NO_THROW(Write(R"({"entering": [{"Inventory": {"EntityId": "a",
                             "InventoryInfos": {"EntityId": "a", "MaxSize": 30}}}]})"));
    EXPECT_THAT([] { Write(R"({"replies": [{"to": "JoinClan", "when": {"Clan": "7"}}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("JoinClan has no field Clan")));
    EXPECT_THAT([] { Write(R"({"replies": [{"to": "JoinClan", "after_request": "JoinTribe"}]})"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("JoinTribe")));
    // A nested record's member is checked too, in lists, maps, pairs and the records that an AnyOf holds.
    EXPECT_THAT(
        [] { Write(R"({"pushes": [{"record": {"InventoryUpdated": {"Items": [{"Id": "a", "Prototyp": "b"}]}}}]})"); },
        testing::ThrowsMessage<std::invalid_argument>(HasSubstr("InventoryUpdated.Items has no field Prototyp")));
    EXPECT_THAT(
        [] {
            Write(R"({"pushes": [{"record": {"InventoryUpdated": {"Items": [{"Id": "a",
                     "Ext": {"TypeCode": 2058, "Capacity": 5, "Itemz": []}}]}}}]})");
        },
        testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Container has no field Itemz")));
}

// A read that is taken without a key grants whatever the client asks: it is keyed on the fields that decide what it
// reads, or says why it needs none. A keyed one takes only what holds them and refuses the rest as the server does.
TEST_F(OnlineWorldTest, AnAcceptedReadIsKeyedOrSaysWhyItNeedsNone) {
    const struct {
        const char* Accepts;
        const char* Refused;
    } wrong[] = {{R"(["GetRegionMapInfo"])", "Key the accepted GetRegionMapInfo"},
                 {R"([{"to": "GetRegionMapInfo", "when": {}}])", "names the fields it is keyed on"},
                 {R"([{"to": "GetRegionMapInfo", "why": ""}])", "Key the accepted GetRegionMapInfo"},
                 {R"([{"to": "GetRegionMapInfo", "when": {"Region": "1"}}])", "GetRegionMapInfo has no field Region"},
                 {R"([{"to": "GetRegionMapInfo", "when": {"RegionId": "1"}, "why": "x"}])", "needs no why"},
                 {R"([{"to": "GetRegionMapInfo", "because": "x"}])", "no member because"}};
    for (const auto& [accepts, refused] : wrong) {
        EXPECT_THAT([&] { Write(Concat(R"({"accepts": )", accepts, "}")); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(refused)))
            << accepts;
    }
    Online::OnlineWorld world(Write(R"({
        "accepts": [{"to": "GetRegionMapInfo", "when": {"RegionId": "1"}}, "JoinClan"],
        "pushes": [{"after_request": "GetRegionMapInfo", "record": {"Statistics": {"Level": 3}}}]})"));
    Client client(world, world.FrontendPort());
    client.Ask(Messages::Auth{.SessionToken = Online::Gateway::SessionToken});
    client.Ask(Messages::Ready{});
    EXPECT_THAT(client.Ask(Messages::GetRegionMapInfo{.RegionId = "2"}), ElementsAre("Error<"));
    EXPECT_THAT(world.FrontendRefused(), ElementsAre(R"(GetRegionMapInfo {"RegionId":"2"})"));
    EXPECT_THAT(client.Ask(Messages::GetRegionMapInfo{.RegionId = "1"}), ElementsAre("Statistics"));
    EXPECT_THAT(client.Ask(Messages::JoinClan{.ClanId = "8"}), ElementsAre()) << "what changes nothing needs no key";
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST_F(OnlineWorldTest, EveryFixtureOfTheWorldReads) {
    for (const auto& entry : std::filesystem::directory_iterator(Online::Fixture::Folder())) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || file.starts_with("texts.")) continue;
        EXPECT_NO_THROW(Online::Fixture::Named(entry.path().stem().string())) << file;
    }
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
