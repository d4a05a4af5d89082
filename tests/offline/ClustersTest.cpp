/*
 * Checks which clusters a client is offered, given a JSON document, the worlds saved on the
 * device, the kind of build and the cluster being joined. The fixture plays two parts besides the
 * test: it is the client host that the list asks for version, key and player, and the owner that
 * callbacks are tied to. The host is installed globally, so a case changes what the list sees by
 * changing the fixture's fields or installing another host, then loading the document again. The
 * last two cases need no fixture and cover the choice of player in an account and the hours of a
 * maintenance notice.
 */
#include "offline/clusters/Clusters.h"

#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "offline/ClientHost.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

namespace Tarvish::Logic::Clusters {
namespace {

using namespace testing;

// The document is uneven on purpose: "missing" is linked but has no entry under urls, names exist
// in en_US alone, and the 9 in "pc_review_9" matches the fixture's ClientVersion().
constexpr std::string_view Document = R"({
    "clusters": {"east": {"name": {"en_US": "East"}}, "west": {"name": {"en_US": "West"}}, "pc_review_9": {}},
    "urls": {"news": {"titles": {"en_US": "News"}, "url": "https://news.example"}},
    "links": {"en_US": ["missing", "news"]},
    "brillan_auth_url": "https://auth.example"
})";

class ClusterList : public Test, public Owner, public Offline::ClientHost {
protected:
    // Members are constructed before this body runs, so clusters is built before the fixture is
    // installed as host; the destructor body likewise withdraws it before the members go.
    ClusterList() { Install(this); }
    ~ClusterList() override { Install(nullptr); }

    std::string Vexid() const override { return vexid; }
    std::string ClientVersion() const override { return "9"; }
    std::string ClusterKey() const override { return "free_offline"; }
    void JoinCluster(std::shared_ptr<Cluster> cluster) override { joined = std::move(cluster); }
    std::shared_ptr<Cluster> ConnectCluster() const override { return joined; }

    Clusters clusters;
    std::string vexid = "first";
    std::shared_ptr<Cluster> joined;
};

TEST_F(ClusterList, OffersSavedWorldsAndThenTheCreativeIsland) {
    // "west" is saved and in the document, "unknown" is only saved and "east" is only in the
    // document. Just the first of them ends up in the list.
    for (const auto* key : {"west", "unknown"})
        ASSERT_FALSE(Offline::WorldContext{.Path = Offline::WorldContext::MakePath(0, key)}.Save());
    clusters.LoadFromJson(Document);

    EXPECT_THAT(clusters.GetClusterKeys(), ElementsAre("west_offline", "free_offline"));
    EXPECT_EQ(clusters.GetRecommendableCluster(), "west_offline");
    // West has no French name, so the en_US one is used behind the mark for saved worlds.
    EXPECT_EQ(clusters.GetCluster("west_offline").GetName("fr_FR"), "[Saved] West");
    EXPECT_EQ(clusters.GetCluster("west_offline").Mode, ClusterMode::Offline);
    EXPECT_EQ(clusters.GetCluster("free_offline").Mode, ClusterMode::Editable);
    // An absent key gives the shared Null cluster, which is why addresses are compared here.
    EXPECT_EQ(&clusters.GetCluster("west"), &Cluster::Null);

    // -1 means that no account is known yet, while 0 is a known account without players.
    EXPECT_EQ(clusters.GetPlayerCount("west_offline"), -1);
    clusters.GetOrRequestAccounts("west_offline", {this, [](const auto&) {}});
    EXPECT_EQ(clusters.GetPlayerCount("west_offline"), 0) << "its character is still to be made";
}

TEST_F(ClusterList, KeepsItsLinksThroughADocumentThatDoesNotParse) {
    clusters.LoadFromJson(Document);
    clusters.LoadFromJson("{");
    // No links are listed for ko_KR, so those of en_US serve. The locale is global and has to be
    // set back at the end.
    LocalizeSystem::SetLocale("ko_KR");
    EXPECT_THAT(clusters.GetOutlinks(), ElementsAre(Field(&Urls::UrlLink, "https://news.example")));
    EXPECT_EQ(clusters.BrillanAuthUrl, "https://auth.example");
    EXPECT_THAT(clusters.GetClusterKeys(), ElementsAre("free_offline"));
    LocalizeSystem::SetLocale("en_US");
}

/// A desktop build: its review cluster is "pc_review_" and the client version.
class DesktopHost final : public Host {
public:
    DesktopHost() { Install(this); }
    ~DesktopHost() override { Install(nullptr); }
    DesktopHost(const DesktopHost&) = delete;
    bool UsePCUI() const override { return true; }
};

TEST_F(ClusterList, AReviewBuildSeesItsOwnClusterAloneAndAPhoneNoReviewClusterAtAll) {
    ASSERT_FALSE(Offline::WorldContext{.Path = Offline::WorldContext::MakePath(0, "pc_review_9")}.Save());
    clusters.LoadFromJson(Document);
    EXPECT_THAT(clusters.GetClusterKeys(), ElementsAre("free_offline")) << "on a phone the review cluster is dropped";

    // The build is consulted while loading, so the desktop host must be installed before the
    // document is read again.
    const DesktopHost desktop;
    clusters.LoadFromJson(Document);
    EXPECT_THAT(clusters.GetClusterKeys(), ElementsAre("pc_review_9"));
    EXPECT_EQ(clusters.GetRecommendableCluster(), "pc_review_9");
    EXPECT_FALSE(clusters.GetCluster("pc_review_9").IsRecommendable) << "nothing is recommended for review";
}

TEST_F(ClusterList, HoldsOnlyTheIslandThatIsBeingJoined) {
    clusters.LoadFromJson(Document);
    // Confirming joins the island, and the reload below then keeps that one cluster with the
    // address it was given, port 8190 added.
    ASSERT_TRUE(clusters.GetCluster("free_offline").OnConfirm(""));
    Offline::Server::ConnectTo("http://192.168.0.7");
    Offline::Server::EndServer();

    clusters.LoadFromJson(Document);
    const Cluster& island = clusters.GetCluster("free_offline");
    EXPECT_EQ(clusters.Count(), 1);
    EXPECT_EQ(island.GatewayUrlRoot, "http://192.168.0.7:8190");
    EXPECT_EQ(Offline::PlayerContext::FromJson(island.LocalPlayer).value().EntityId(),
              island.OnRequestAccount().Players.at(0).PlayerEntityId);
}

TEST_F(ClusterList, AsksAGatewayForTheAccountOfThePlayerWhoIsStillThere) {
    Testing::WebServer gateway;
    gateway.Answer("/accounts", R"({"players": [{"player_name": "Robin"}], "player_slot_count": 2})");
    clusters.ForceSetCluster(gateway.Url());

    std::vector<std::shared_ptr<Account>> answers;
    const Clusters::AccountCallback keep(this, [&](std::shared_ptr<Account> account) { answers.push_back(account); });
    clusters.GetOrRequestAccounts("custom", keep);
    // The player changes while the first request is under way. Three calls are made in all but
    // only two answers arrive, since the one asked for "first" is dropped.
    vexid = "second";
    ASSERT_TRUE(Testing::RunUntil([&] { return gateway.Requests().size() == 1; }));
    clusters.GetOrRequestAccounts("custom", keep);
    ASSERT_TRUE(Testing::RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0]->Players.at(0).PlayerName, "Robin");
    EXPECT_EQ(gateway.Requests()[0].Method, "POST");

    gateway.Answer("/accounts", "", 500);
    // The last argument asks the gateway again although an account is already held; the failure
    // answers with null and clears the held account.
    clusters.GetOrRequestAccounts("custom", keep, true);
    ASSERT_TRUE(Testing::RunUntil([&] { return !answers.back(); }));
    EXPECT_THAT(answers, SizeIs(2));
    EXPECT_FALSE(clusters.GetAccount("custom"));
}

TEST(Account, RecommendsTheLastChoiceOrElseWhoPlayedLast) {
    Account account;
    EXPECT_THAT(account.GetRecommendedPlayer(), Pair("", 0));
    account.Players = {{.DisconnectedAt = 1, .PlayerEntityId = "a"}, {.DisconnectedAt = 5, .PlayerEntityId = "b"}};
    // An empty id with a slot is a valid choice, a new character in slot 3, and is kept. An id
    // that no player has falls back to the latest DisconnectedAt, here 5, which is "b" at index 1.
    account.ApplyRecommendedPlayer({"", 3});
    EXPECT_THAT(account.GetRecommendedPlayer(), Pair("", 3));
    account.ApplyRecommendedPlayer({"deleted", 2});
    EXPECT_THAT(account.GetRecommendedPlayer(), Pair("b", 1));
}

TEST(Maintenance, IsInForceFromItsStartUntilItsEnd) {
    const Maintenance notice{{{"en_US", "Closed"}}, "2020/01/01 01:00", "2020/01/02 03:00"};
    // Start is 2020/01/01 01:00 in UTC and the end lies 26 hours later. The start itself counts as
    // in force, the end no longer does.
    constexpr double Start = 1577840400, End = Start + 26 * 3600;
    for (const auto& [now, isInForce] : {std::pair{Start - 1, false}, {Start, true}, {End - 1, true}, {End, false}}) {
        Time::SetUnix(now);
        EXPECT_EQ(notice.IsInMaintenance(), isInForce) << now - Start;
    }
    EXPECT_THAT(notice.GetMaintenanceText("ko_KR", true), MatchesRegex("Closed  <em>.+ ..:.. - .+ ..:..</em>"));
    EXPECT_THAT((Maintenance{{}, "2020/01/01 01:01", "2020/01/01 01:09"}.GetPeriodText()),
                MatchesRegex("..:.. - ..:.."));

    // The clock still stands at End, past this start, so only the unreadable end keeps the notice
    // out of force.
    const Maintenance broken{{}, "2020/01/01 01:00", "2999-01-01"};
    EXPECT_FALSE(broken.IsInMaintenance());
    EXPECT_EQ(broken.GetPeriodText(), "");
}

} // namespace
} // namespace Tarvish::Logic::Clusters
