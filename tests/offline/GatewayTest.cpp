// The way onto a local island: the gateway's routes, the login, and discovery.
#include "core/json/Json.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "net/Connection.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Friends.h"
#include "net/messages/world/Seasons.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/SaveFile.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <cstdlib>

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Testing::IslandClient;
using Testing::LocalIsland;

// Server and client share this thread, so the wait itself has to run Server::Process() or the
// request would never be answered. The comma discards its result and leaves IsDone() as the
// condition. A wrong status is recorded without stopping, and the body is parsed all the same.
JsonValue Fetch(HttpClient::Request request) {
    const auto transfer = HttpClient::Send(std::move(request));
    EXPECT_TRUE(Testing::RunUntil([&] { return Server::Process(), transfer->IsDone(); }));
    EXPECT_EQ(transfer->Response.Status, 200);
    return JsonValue::Parse(transfer->Response.Body);
}

// Registers one handler for each record type by folding over the comma. They all append to the
// same vector, so the order between different types can be checked; it is held by reference and
// must last as long as messages are processed.
template <class... Records>
void NoteArrivals(Network::Connection& client, Owner* owner, std::vector<std::string_view>& arrivals) {
    (client.On<Records>(owner, [&arrivals] { arrivals.push_back(Records::CompiledType().RecordName); }), ...);
}

// On the fixed ports, with the game's own web client and connection, which takes from the island only what a visitor
// takes from a host: all that a local server sends.
TEST(Gateway, LeadsAClientFromKnockToReady) {
    Yaml::Util::Loader::Load();
    const auto cluster =
        std::make_shared<Server>(Server::CreativeKey, Logic::Clusters::LocalizedNames())->MakeCluster();
    ASSERT_TRUE(cluster->OnConfirm(""));
    const auto& root = cluster->GatewayUrlRoot;

    EXPECT_TRUE(Fetch({root + "/knock?platform=Android"})["compatible"].AsBool());
    const auto session = Fetch({root + "/sessions", "POST"});
    // The id becomes the entity id of the character made below, and the login needs it together
    // with the token.
    const auto id = session["user_id"].AsString(), token = session["session_token"].AsString();
    EXPECT_NE(token, id);
    EXPECT_TRUE(Fetch({root + "/admission"})["admitted"].AsBool());
    // Korean letters, a space, a hyphen and a dot must all survive the form's encoding and the
    // rules for names, and come back unchanged in the welcome and in the account.
    const HttpClient::Fields form{{"name", "로빈 A-B.C"}, {"gender", "male"}, {"region", "pe10gr_1"}};
    EXPECT_EQ(Fetch({.Url = root + "/players", .Method = "POST", .Form = form})["entity_id"].AsString(), id);
    // Compared as text, so the order of the fields counts too.
    EXPECT_EQ(Fetch({root + "/entry"}).ToString(),
              R"({"frontend_addresses":["127.0.0.1:8191"],"cluster_mode":"Editable"})");
    EXPECT_EQ(Fetch({root + "/terrains/1"})["region_template"].AsString(), "pe10gr_1");

    Owner owner;
    Network::Connection client;
    std::vector<std::string_view> arrivals;
    NoteArrivals<Statistics, Inventory, Equipments, DefoggedChunks, QuestCategories, AppearPlayer>(client, &owner,
                                                                                                   arrivals);
    // Each turn lets the server work first and then the client, both on this thread.
    const auto runUntil = [&](auto done) {
        return Testing::RunUntil([&] { return Server::Process(), client.Process(), done(); });
    };
    // Set before connecting, so that the filter already applies to the first record received.
    client.TakesOnlyLocalServerRecords = true;
    client.ConnectAsync("127.0.0.1", GameServer::DefaultPort);
    ASSERT_TRUE(runUntil([&] { return client.Connected(); }));
    client.Send(Auth{id, token}).On<Welcome>(&owner, [&](const Welcome& welcome) {
        EXPECT_EQ(welcome.Name, "로빈 A-B.C");
        // Whatever a visitor keeps of a host's welcome, it keeps all of a local server's.
        EXPECT_EQ(Json::Write(GameServer::AsLocalServers(welcome)), Json::Write(welcome));
        // The reply goes into the same list as the records, which shows that OK comes before them.
        // With the six types registered above that makes the seven awaited below.
        client.Send(Ready{}).On<OK>(&owner, [&] { arrivals.push_back("OK"); });
    });
    EXPECT_TRUE(runUntil([&] { return arrivals.size() == 7; }));
    EXPECT_THAT(arrivals, ElementsAre("OK", "Statistics", "Inventory", "Equipments", "DefoggedChunks",
                                      "QuestCategories", "AppearPlayer"));

    // The account is read after the island has ended, so the character must outlast the running
    // server.
    Server::EndServer();
    EXPECT_EQ(cluster->OnRequestAccount().Players.at(0).PlayerName, "로빈 A-B.C");
}

// A host may welcome a visitor with what only the online service tells: a personal island, seasons, a reward sent,
// options that would offer its screens. The visitor keeps none of it.
TEST(GameServer, AVisitorKeepsOfAHostsWelcomeOnlyWhatALocalServerTells) {
    // Each group of options pairs a key to keep with one to drop, except Float, where nothing
    // stays. "market.ui_enabled" passes and "shop.ui_enabled" does not, so the choice goes by the
    // key and not by the kind of value.
    Welcome welcome{.UserId = "robin",
                    .Name = "Robin",
                    .Region = {.Id = "1", .TerrainId = "1"},
                    .Storage = {{{"guide", Bytes{1}}}},
                    .Options = {.Bool = {{"market.ui_enabled", true}, {"shop.ui_enabled", true}},
                                .Int = {{"market.search.limit", 30}, {"mail.count", 3}},
                                .Float = {{"exp.rate", 2}}},
                    .Archipelago = Archipelago{},
                    .PersonalRegionId = "elsewhere",
                    .Seasons = {._Seasons = {Season{}}},
                    .EngagementRewardSent = true};
    // Which option is set does not matter, because the check below wants the whole map empty.
    welcome.SocialOptions.Options[Shared::Social::SocialOptionType{}] = true;
    const Welcome kept = GameServer::AsLocalServers(welcome);
    EXPECT_EQ(kept.UserId, "robin");
    EXPECT_EQ(kept.Name, "Robin");
    EXPECT_EQ(kept.Region.TerrainId, "1");
    EXPECT_EQ(Json::Write(kept.Storage), Json::Write(welcome.Storage));
    EXPECT_THAT(kept.Options.Bool, ElementsAre(Field(&BoolOption::Key, "market.ui_enabled")));
    EXPECT_THAT(kept.Options.Int, ElementsAre(Field(&IntegerOption::Key, "market.search.limit")));
    EXPECT_THAT(kept.Options.Float, IsEmpty());
    EXPECT_FALSE(kept.Archipelago || kept.PersonalRegionId || kept.EngagementRewardSent);
    EXPECT_THAT(kept.Seasons._Seasons, IsEmpty());
    EXPECT_THAT(kept.SocialOptions.Options, IsEmpty());
}

// A program ended from outside its loop, as when the display's connection is lost, ends through exit(), which takes
// down the program's tables while the island still stands and has its host's last changes to save.
TEST(Gateway, AProgramEndedThroughExitKeepsItsIsland) {
    // The program is started again for this test alone, as a program that has begun nothing else; it keeps its island
    // in this one's folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Names the environment variable that hands this process's data folder to the restarted one.
    // The child inherits it, finds it set and takes that folder; the parent finds it unset and
    // sets it.
    constexpr const char* SharedFolder = "TARVISH_EXIT_TEST_FOLDER";
    if (const char* folder = std::getenv(SharedFolder))
        Files::SetDataFolder(folder);
    else
        setenv(SharedFolder, Files::DataFolder().c_str(), 1);
    Yaml::Util::Loader::Load();
    // Runs in the child alone. Exit handlers run in reverse order of registration, so the one
    // registered first here comes after those that the server adds later, and its _exit(0) then
    // ends the process before the older ones get their turn.
    const auto buildAndExit = [] {
        // What the test's own harness would take down after the island, it leaves alone.
        std::atexit([] { _exit(0); });
        const auto cluster =
            std::make_shared<Server>(Server::CreativeKey, Logic::Clusters::LocalizedNames())->MakeCluster();
        // Each failing step leaves through _exit with a status of its own, 2, 3 or 4, which tells
        // them apart from the 0 that is expected.
        if (!cluster->OnConfirm("")) _exit(2);
        const auto& root = cluster->GatewayUrlRoot;
        const auto session = Fetch({root + "/sessions", "POST"});
        Fetch({.Url = root + "/players", .Method = "POST", .Form = {{"name", "Robin"}, {"region", "pe10gr_1"}}});

        Owner owner;
        Network::Connection client;
        bool built = false;
        client.ConnectAsync("127.0.0.1", GameServer::DefaultPort);
        const auto runUntil = [&](auto done) {
            return Testing::RunUntil([&] { return Server::Process(), client.Process(), done(); });
        };
        if (!runUntil([&] { return client.Connected(); })) _exit(3);
        client.Send(Auth{session["user_id"].AsString(), session["session_token"].AsString()}).On<Welcome>(&owner, [&] {
            client.Send(Ready{}).On<OK>(&owner, [&] {
                client.Send(Cheat{"prop 6011 position:105,70"});
                // The cheat is sent without waiting for an answer of its own. The clock is asked
                // for after it, so its reply shows that the prop has been dealt with.
                client.Send(GetClock{}).On<Clock>(&owner, [&] { built = true; });
            });
        });
        if (!runUntil([&] { return built; })) _exit(4);
        // std::exit does not unwind the stack, so cluster and client are never destroyed here;
        // what saves the island has to happen during the exit itself.
        std::exit(0);
    };
    EXPECT_EXIT(buildAndExit(), testing::ExitedWithCode(0), "");
    // Cleared so that a repeated run in this process chooses its folder afresh.
    unsetenv(SharedFolder);
    // The parent reads the island from the shared folder: the one artifact is the prop that the
    // child put up just before it ended.
    EXPECT_THAT(Server(Server::CreativeKey, {}).Contexts().at(0).World->Artifacts, SizeIs(1));
}

TEST(Gateway, CreatesTheChosenCharacter) {
    // Male comes again after female to show that a choice leaves nothing behind for the next
    // character.
    for (const auto& [gender, body] : {std::pair{"male", "m_body"}, {"female", "f_body"}, {"male", "m_body"}}) {
        // Without this the second round would find the character of the first.
        std::filesystem::remove_all(Files::DataFolder() / "offline");
        LocalIsland island;
        // The look is JSON inside a form field, so its quotes, braces and commas have to be
        // escaped.
        const auto look = HttpClient::Escape(R"({"hair": "bob", "body_color": ["112233", "445566", "778899"]})");
        ASSERT_EQ(
            island.Post("/players", Concat("name=A+B&job=3&region=pe10sn_3&gender=", gender, "&model_info=", look))
                .StatusCode,
            200);

        const auto saved = PlayerContext::Load(island.Host().Path).value();
        // In a form a plus stands for a space, so "A+B" is saved as "A B".
        EXPECT_EQ(saved.PlayerInfo->PlayerName, "A B");
        EXPECT_THAT(saved.AppearPlayer.Display.DefaultBody, HasSubstr(body));
        EXPECT_EQ(saved.AppearPlayer.Display.Hair, "bob");
        EXPECT_EQ(saved.InventoryItems.at(0).Prototype, "clothes_farmer");
        // The second of the three body colors lands in ColorG of the first item, the clothes that
        // job 3 brings.
        EXPECT_EQ(saved.InventoryItems.at(0).ColorG, "445566");
        EXPECT_EQ(WorldContext::Load(island.Island().Path)->TerrainId, "pe10sn_3");
    }
}

TEST(Gateway, RefusesANameThatBreaksTheRulesOfNamesAndSaysWhich) {
    LocalIsland island;
    // The name decodes to "Mira<b>", and the message says that - and . are the only special
    // characters allowed.
    const auto refused = island.Post("/players", "name=Mira%3Cb%3E&gender=female&region=pe10gr_1");
    EXPECT_EQ(refused.StatusCode, 400);
    EXPECT_EQ(JsonValue::Parse(refused.Body)["error"]["message"].AsString(),
              "이름에는 특수문자 - 와 . 만 쓸 수 있습니다.");
    // A refusal comes before anything is written, so the same island accepts a proper name right
    // afterwards.
    EXPECT_FALSE(SaveFile::Exists(island.Host().Path));
    EXPECT_EQ(island.Post("/players", "name=Mira&gender=female&region=pe10gr_1").StatusCode, 200);
}

TEST(Gateway, ReportsACharacterThatCouldNotBeSaved) {
    LocalIsland island;
    // Creating a folder inside the path of the world file makes that path itself a folder that is
    // not empty, so no file can be written there.
    std::filesystem::create_directories(island.Island().Path / "in the way");
    const auto refused = island.Post("/players", "name=Robin");
    EXPECT_EQ(refused.StatusCode, 500);
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("0.world"));
    // The creator tells the player where and why, as for the island's own saves.
    const JsonValue unsaved = JsonValue::Parse(refused.Body)["error"]["not_saved"];
    EXPECT_EQ(unsaved["folder"].AsString(), island.Island().Path.parent_path().string());
    // Saving once more by hand yields the system's own reason, to compare with the number that the
    // gateway reported. This attempt logs an error as well, which is taken away next.
    const std::error_code why = island.Island().Save();
    Testing::TakeErrors();
    ASSERT_TRUE(why);
    EXPECT_EQ(unsaved["errno"].AsInt64(), why.default_error_condition().value());

    // With the obstacle gone the same request succeeds, so the failed attempt left no half-made
    // character that would block it.
    std::filesystem::remove_all(island.Island().Path);
    EXPECT_EQ(island.Post("/players", "name=Robin").StatusCode, 200);
}

TEST(Gateway, ServesTheChunksOfTheIslandOnly) {
    LocalIsland island;
    // A whole chunk holds one biome layer and four corner layers: 324 + 4 * 289 = 1480 bytes. The
    // rivers alone take three corner layers, 867 bytes.
    constexpr size_t Biomes = 18 * 18, Corners = 17 * 17;
    EXPECT_THAT(island.Get("/terrains/1/whole_biomes").Body, SizeIs(256 * 256));
    EXPECT_THAT(island.Get("/terrains/1/ocean/0,0").Body, SizeIs(Corners));
    EXPECT_THAT(island.Get("/terrains/1/rivers/15,15").Body, SizeIs(3 * Corners));
    EXPECT_THAT(island.Get("/terrains/1/0,15").Body, SizeIs(Biomes + 4 * Corners));
    // Chunk indexes run from 0 to 15, so 16 and -1 are refused, as are a lone coordinate, an empty
    // one and an unknown route, all with 400.
    for (const auto* path : {"/terrains/1/3", "/terrains/1/16,0", "/terrains/1/ocean/0,-1", "/terrains/1/", "/other"})
        EXPECT_EQ(island.Get(path).StatusCode, 400) << path;
}

TEST(Gateway, AVisitorLandsAtTheEntryPointAndLeavesNoFile) {
    {
        // The inner scope ends the island before its files are counted.
        LocalIsland island;
        auto host = island.EnterAsHost();
        auto friday = Testing::MakeVisitor();
        // The visitor arrives claiming a place of its own and the host's entity id. Neither is
        // believed: it is expected at 12600, 14200 under friday.EntityId().
        friday.AppearPlayer.Move.Movements = {{.Path = {{.Position = {5, 5}}}}};
        friday.AppearPlayer.EntityId = host.EntityId;

        // The client is a temporary and is gone after this statement, which is why the host is
        // told below that the visitor has disappeared.
        const auto entering = IslandClient(island).LogIn(island.OpenSession(&friday, "192.168.0.7"));
        const auto players = entering.All<AppearPlayer>();
        ASSERT_THAT(players, SizeIs(2));
        EXPECT_EQ(players[0].EntityId, friday.EntityId());
        EXPECT_EQ(players[0].Move.Movements.at(0).Path.at(0).Position, (WorldPosition{63 * 200, 71 * 200}));
        EXPECT_EQ(players[1].Name, "Robin");
        host.Send(GetMusics{});
        EXPECT_EQ(host.Take().One<DisappearEntity>().EntityId, friday.EntityId());
    }
    // The two files are the host's character and the world; a third would be the visitor's.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder() / "offline/free"), {}), 2);
}

TEST(Discovery, AnswersEveryKnockButTheHostsOwn) {
    auto host = Testing::MakeVisitor("Robin");
    // Port 0 lets the system pick a free port. The temporary socket releases it at the end of the
    // statement, so the responder can bind to it.
    const Endpoint local{"127.0.0.1", UdpSocket({"127.0.0.1", 0}).Port()};
    DiscoveryResponder responder(local);
    UdpSocket finder({"127.0.0.1", 0});
    // Sends one text, lets the responder handle it once and reads the reply; an empty string
    // stands for no answer.
    const auto answerTo = [&](const std::string& text, const PlayerContext* present) {
        finder.SendTo(local, text);
        responder.Process(present);
        const auto answer = finder.Receive();
        return answer ? answer->Data : "";
    };
    EXPECT_EQ(answerTo("Knock:someone", &host), "Robin");
    EXPECT_EQ(answerTo("Knock", &host), "Robin");
    // Only a knock carrying the host's own id goes unanswered, so a player does not find their own
    // island. A knock without an id is answered, while other texts, or no host present, bring
    // silence.
    EXPECT_EQ(answerTo("Knock:" + host.EntityId(), &host), "");
    EXPECT_EQ(answerTo("Hello", &host), "");
    EXPECT_EQ(answerTo("Knock:someone", nullptr), "");
}

} // namespace
} // namespace Tarvish::Offline
