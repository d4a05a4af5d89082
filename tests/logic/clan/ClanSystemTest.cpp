/*
 * Tests the tribe model and the system that keeps it current. Clan documents come over HTTP from a
 * fake gateway, while joins, role grades, the fund and allies travel as messages to a scripted
 * game server. The first test feeds JSON straight into a Clan; the others go through ClanSystem,
 * whose online answers arrive in callbacks, so Until runs frames until one has been heard. For the
 * player's own tribe, a local player with a membership record is set up before PlayerClanChanged
 * or RefreshPlayerClan starts the fetch, and the fetched document decides whether that record
 * stands.
 */
#include "logic/clan/ClanSystem.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Clan::Clan;
using Logic::Clan::ClanJson;
using Shared::Clan::Permissions;
using Shared::Clan::UserType;

ClanJson Document(std::string_view text) {
    return Json::Read<ClanJson>(text).value();
}

TEST(ClanModel, ASummaryCountsMembersUntilADetailedDocumentListsThemInTheSameObject) {
    Clan clan;
    // The false marks a summary: it lists no members, so the count is taken from member_count.
    clan.Set(Document(R"({"id": "c1", "name": "Reef", "fund": 1200, "member_count": 7, "appliers": []})"), false);
    EXPECT_FALSE(clan.Members.has_value());
    EXPECT_EQ(clan.MemberCount(), 7);
    EXPECT_FALSE(clan.Appliers.has_value()) << "No applicant leaves no list, not an empty one";
    EXPECT_FLOAT_EQ(clan.Fund, 1200);

    // Each member is a pair of player id and role id. This document has no member_count; the 2
    // comes from the length of the list, and the summary's 7 no longer counts.
    clan.Set(Document(R"({"id": "c1", "name": "Reef", "members": [["a", 0], ["b", 3]], "appliers": ["z"],
                         "role_infos": {"7": {"id": 7, "grade": 2, "name": "Scout"},
                                        "3": {"id": 3, "grade": 2, "name": "Cook"},
                                        "0": {"id": 0, "grade": 1, "user_type": 1, "name": "Chief"}}})"),
             true);
    EXPECT_TRUE(clan.IsDetail);
    EXPECT_EQ(clan.MemberCount(), 2);
    ASSERT_NE(clan.GetMember("b"), nullptr);
    EXPECT_EQ(clan.GetMember("b")->RoleId, 3);
    EXPECT_EQ(clan.GetMember("z"), nullptr);
    ASSERT_NE(clan.GetApplier("z"), nullptr);
    // The document lists applicants by id alone, so their role is -1, which cannot be mistaken for
    // role 0.
    EXPECT_EQ(clan.GetApplier("z")->RoleId, -1);
    std::vector<int> order;
    // The document gives the roles as 7, 3, 0. Grade 1 puts role 0 first; 3 and 7 share grade 2,
    // so the smaller id goes ahead.
    for (const auto& [id, role] : clan.RoleInfos()) order.push_back(id);
    EXPECT_THAT(order, testing::ElementsAre(0, 3, 7)) << "By grade, then by id";

    Messages::MemberRole role;
    // A failed lookup leaves an empty role whose id is 0, the same id as the chief's real role, so
    // callers have to go by the returned bool.
    EXPECT_FALSE(clan.TryGetRole(42, role));
    EXPECT_EQ(role.Id, 0);
    EXPECT_FALSE(role.Name.has_value());
    ASSERT_TRUE(clan.TryGetRole(0, role));
    EXPECT_TRUE(Logic::Clan::HasPermission(role, Permissions::ApproveMember)) << "The founder's role holds every right";
    EXPECT_FALSE(Logic::Clan::HasPermission(role, Permissions::None)) << "Asking for no right is answered no";
    // The cook's entry has neither the chief's user_type nor any permissions.
    ASSERT_TRUE(clan.TryGetRole(3, role));
    EXPECT_FALSE(Logic::Clan::HasPermission(role, Permissions::ApproveMember));
    // A role that holds one of the rights asked for has them.
    role.Permissions = Permissions::Research;
    EXPECT_TRUE(Logic::Clan::HasPermission(role, Permissions::Research | Permissions::EditClanInfo));
}

class Clans : public GameSession {
protected:
    ClanSystem& System() { return *ClanSystem::Instance(); }

    // A timeout marks the test as failed, but the ASSERT returns from this helper alone, so the
    // calling test runs on.
    void Until(const std::function<bool()>& condition) { ASSERT_TRUE(RunUntil(condition, 0.02)); }

    // Matches the exact path, so searches on /clans are not counted with fetches of /clans/c?1.
    int Asked(std::string_view path) const {
        return static_cast<int>(std::ranges::count(Gateway.Requests(), path, &WebServer::Request::Path));
    }

    void GoOnline() {
        LogIn();
        // LogIn alone does not bring the session into Online mode, and outside it no clan request
        // is sent.
        GameManager::ClusterMode = ClusterMode::Online;
    }

    // Makes the local player with the given membership and returns it by reference, so that a test
    // can see ClanSystem clear the record or can change the role itself. A gateway document has to
    // list this player's id for the tribe to be kept.
    PlayerBehavior& Me(Messages::Member membership) {
        auto* me = Node::Create("Me")->Add<PlayerBehavior>();
        me->EntityId = GameManager::PlayerId;
        me->Clan = std::move(membership);
        PlayerBehavior::SetLocalPlayer(me);
        return *me;
    }
};

TEST_F(Clans, TribesAreFetchedOnceAndKeptWhileAFailedFetchIsAskedAgain) {
    GoOnline();
    ClanSystem::ClanPtr first, second;
    // No answer is set for this path yet, so the fetch fails. The second call comes while the
    // first is under way and adds a callback, not a request.
    ClanSystem::GetClanInfo("c?1", {this, [&](const ClanSystem::ClanPtr& clan) { first = clan; }});
    ClanSystem::GetClanInfo("c?1", {this, [&](const ClanSystem::ClanPtr& clan) { second = clan; }});
    Until([&] { return first && second; });
    EXPECT_EQ(first, ClanSystem::InvalidClan());
    EXPECT_EQ(Asked("/clans/c?1"), 1) << "The id stays a path, and callers during a fetch share it";

    Gateway.Answer("/clans/c?1", R"({"id": "c?1", "name": "Reef", "member_count": 4})");
    ClanSystem::ClanPtr summary;
    ClanSystem::GetClanInfo("c?1", {this, [&](const ClanSystem::ClanPtr& clan) { summary = clan; }});
    Until([&] { return summary != nullptr; });
    EXPECT_EQ(summary->Name, "Reef") << "A failed fetch was not kept";
    EXPECT_FALSE(summary->IsDetail);

    Gateway.Answer("/clans/c?1", R"({"id": "c?1", "name": "Reef", "members": [["player", 0]]})");
    ClanSystem::ClanPtr detailed;
    // The last argument asks for a detailed tribe. The summary already held does not satisfy that,
    // so the gateway is asked again.
    ClanSystem::GetClanInfo("c?1", {this, [&](const ClanSystem::ClanPtr& clan) { detailed = clan; }}, false, true);
    Until([&] { return detailed != nullptr; });
    EXPECT_EQ(detailed, summary) << "The same object is filled again";
    EXPECT_TRUE(summary->IsDetail);
    const int fetches = Asked("/clans/c?1");

    ClanSystem::ClanPtr kept;
    ClanSystem::GetClanInfo("c?1", {this, [&](const ClanSystem::ClanPtr& clan) { kept = clan; }});
    // No Until comes before this check: the callback has run by the time GetClanInfo returns.
    EXPECT_EQ(kept, detailed) << "A detailed tribe answers a summary at once";

    Gateway.Answer("/clans", R"({"clans": [{"id": "c?1", "name": "Other"}, {"id": "c2", "name": "Reefs"}]})");
    std::optional<std::vector<ClanSystem::ClanPtr>> found;
    System().RequestClanInfo("Reef", {this, [&](const std::optional<std::vector<ClanSystem::ClanPtr>>& list) {
                                          // A refused search arrives as an empty optional. The
                                          // fallback turns it into a list of one null, which fails
                                          // the size check below instead of leaving the wait
                                          // without an end.
                                          found = list.value_or(std::vector<ClanSystem::ClanPtr>{{nullptr}});
                                      }});
    Until([&] { return found.has_value(); });
    ASSERT_EQ(found->size(), 2u);
    // The hit for c?1 is the object already held, so its name stays Reef although the search says
    // Other; c2 is new and takes its name from the search.
    EXPECT_EQ((*found)[0], detailed);
    EXPECT_EQ(detailed->Name, "Reef") << "A search does not overwrite a detailed tribe";
    EXPECT_EQ((*found)[1]->Name, "Reefs");
    EXPECT_EQ(Asked("/clans/c?1"), fetches);

    // A search that the gateway refuses is told apart from one that finds no tribe.
    for (const auto& [status, body, answered] :
         {std::tuple{500, R"({"error": "busy"})", false}, std::tuple{200, R"({"clans": []})", true}}) {
        Gateway.Answer("/clans", body, status);
        // The outer optional tells whether the callback has run, the inner one whether the gateway
        // gave a list. Status 500 leaves the inner one empty, while 200 without tribes gives a
        // list of length 0.
        std::optional<std::optional<std::vector<ClanSystem::ClanPtr>>> result;
        System().RequestClanInfo("Reef", {this, [&](const auto& list) { result = list; }});
        Until([&] { return result.has_value(); });
        EXPECT_EQ(result->has_value(), answered) << status;
        if (answered) EXPECT_TRUE((*result)->empty());
    }
}

TEST_F(Clans, OutsideOnlineNothingIsAskedAndRequestsAnswerFalseAtOnce) {
    LogIn();
    Me({.EntityId = GameManager::PlayerId, .ClanId = "c1", .RoleId = 2});
    bool answered = false;
    // The flag turns true if the callback gets null, and it is read with no frame run in between,
    // so the answer has to come inside the call.
    ClanSystem::GetClanInfo("c1", {this, [&](const ClanSystem::ClanPtr& clan) { answered = clan == nullptr; }});
    EXPECT_TRUE(answered);
    std::optional<bool> joined;
    Clan clan;
    clan.Id = "c1";
    ClanSystem::JoinClan(clan, {this, [&](bool ok) { joined = ok; }});
    EXPECT_EQ(joined, false);

    int updates = 0;
    System().ClanInfoUpdated.Add(this, [&] { ++updates; });
    ClanSystem::RefreshPlayerClan();
    // Listeners are told once even though there was nothing to fetch, so a screen that waits for
    // this event still hears of the cleared tribe.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(System().PlayerClan(), nullptr);
    const Messages::Member& record = PlayerBehavior::LocalPlayer()->Clan;
    EXPECT_TRUE(record.ClanId.empty() && record.EntityId.empty() && !record.ApplyingClanId)
        << "A host's membership record names a tribe that nobody here knows, so it is cleared";
    EXPECT_FALSE(PlayerBehavior::LocalPlayer()->HasClan());
}

TEST_F(Clans, AJoinPassesTrueOnlyForOkAndRoleGradesFollowTheOrder) {
    GoOnline();
    Clan clan;
    clan.Id = "c1";
    clan.Name = "Reef";
    std::optional<bool> first, second;
    ClanSystem::JoinClan(clan, {this, [&](bool ok) { first = ok; }});
    Server->Reply(Server->Expect<Messages::JoinClan>(), Messages::OK{});
    Until([&] { return first.has_value(); });
    EXPECT_EQ(first, true);
    ClanSystem::JoinClan(clan, {this, [&](bool ok) { second = ok; }});
    const auto join = Server->Expect<Messages::JoinClan>();
    EXPECT_EQ(join.ClanId, "c1");
    Server->Reply(join, Messages::Error{.TypeName = "Refused"});
    Until([&] { return second.has_value(); });
    EXPECT_EQ(second, false);

    // The order of the ids sets the grades, counted from 0: the first entry is role 5, and the
    // third carries grade 2.
    ClanSystem::SetMemberRoleGrades({5, 2, 9}, {this, [](bool) {}});
    const auto grades = Server->Expect<Messages::SetMemberRoleGrades>();
    ASSERT_EQ(grades.RoleOrders.size(), 3u);
    EXPECT_EQ(grades.RoleOrders[0].RoleId, 5);
    EXPECT_EQ(grades.RoleOrders[2].Grade, 2);
}

TEST_F(Clans, TheFundAnswersItsAmountOrAFailureNeverBoth) {
    // Keeps the outcomes apart: no fund means no amount was heard, -1 means a reply without
    // TStone, and failures is a count so that a repeated failure would show.
    struct Heard {
        std::optional<std::int64_t> fund;
        int failures = 0;
    };
    // The callbacks hold a reference to heard, so the record must outlive the reply; the ones
    // passed in are locals of the whole test body.
    const auto ask = [this](Heard& heard) {
        ClanSystem::GetClanFund({this,
                                 [&heard](const Messages::Costs& costs) {
                                     const auto found = costs._Costs.find(Shared::Economy::Currency::TStone);
                                     heard.fund = found == costs._Costs.end() ? -1 : found->second;
                                 }},
                                {this, [&heard] { ++heard.failures; }});
    };
    // Without a tribe there is nothing to ask, and the caller learns so at once.
    GoOnline();
    Heard alone;
    ask(alone);
    EXPECT_EQ(alone.failures, 1);
    EXPECT_FALSE(alone.fund.has_value());

    PlayerBehavior& me = Me({.EntityId = GameManager::PlayerId, .ClanId = "c1", .ClanName = "Reef", .RoleId = 3});
    Gateway.Answer("/clans/c1", R"({"id": "c1", "name": "Reef", "members": [["player", 3]]})");
    int updated = 0;
    System().ClanInfoUpdated.Add(this, [&] { ++updated; });
    // PlayerManager is touched first, then the scene is reported as loaded, then the membership
    // change is raised; this sequence leads ClanSystem to ask for the allies and fetch the tribe.
    PlayerManager::Instance();
    GameManager::Instance()->MainSceneLoaded.Raise();
    PlayerManager::Instance()->PlayerClanChanged.Raise(&me);
    Server->Expect<Messages::GetAllySlots>();
    Until([&] { return updated == 1; });
    // The fund can be asked for now that the tribe is known; without one, the same call failed at
    // once and sent nothing to answer.
    ASSERT_NE(System().PlayerClan(), nullptr);

    Heard refused, answered;
    ask(refused);
    Server->Reply(Server->Expect<Messages::GetClanFund>(), Messages::Error{.TypeName = "NoClan"});
    Until([&] { return refused.failures > 0; });
    EXPECT_EQ(refused.failures, 1);
    EXPECT_FALSE(refused.fund.has_value()) << "A refusal is not an empty fund";

    ask(answered);
    Messages::Costs fund;
    fund._Costs.insert_or_assign(Shared::Economy::Currency::TStone, 48200);
    Server->Reply(Server->Expect<Messages::GetClanFund>(), fund);
    Until([&] { return answered.fund.has_value(); });
    EXPECT_EQ(answered.fund, 48200);
    EXPECT_EQ(answered.failures, 0);
}

TEST_F(Clans, ThePlayersTribeIsFetchedWhenTheMembershipChangesAndAlliesAreAskedFor) {
    GoOnline();
    PlayerBehavior& me = Me({.EntityId = GameManager::PlayerId, .ClanId = "c1", .ClanName = "Reef", .RoleId = 3});
    Gateway.Answer("/clans/c1", R"({"id": "c1", "name": "Reef", "members": [["player", 3]], "appliers": ["x"]})");
    int changed = 0, updated = 0;
    System().ClanChanged.Add(this, [&] { ++changed; });
    System().ClanInfoUpdated.Add(this, [&] { ++updated; });
    PlayerManager::Instance();
    GameManager::Instance()->MainSceneLoaded.Raise();
    PlayerManager::Instance()->PlayerClanChanged.Raise(&me);
    Server->Expect<Messages::GetAllySlots>();
    // ClanChanged has been raised before the wait for the document; ClanInfoUpdated is awaited
    // after it.
    EXPECT_EQ(changed, 1);
    Until([&] { return updated == 1; });
    ASSERT_NE(System().PlayerClan(), nullptr);
    EXPECT_EQ(System().PlayerClan()->Name, "Reef");

    // A slot by itself is no alliance: c9 has IsAlly set and counts, c8 leaves it unset and does
    // not.
    Server->Push(Messages::AllySlots{.Slots = {{.ClanId = "c9", .IsAlly = true}, {.ClanId = "c8"}}});
    Until([&] { return System().Allies().has_value(); });
    EXPECT_TRUE(ClanSystem::IsMyClanOrAlliance("c9"));
    EXPECT_FALSE(ClanSystem::IsMyClanOrAlliance("c8"));
    EXPECT_TRUE(ClanSystem::IsMyClan("c1"));
    EXPECT_FALSE(ClanSystem::IsMyClan(me)) << "Not even the player's own character";

    // Put out of the tribe: the fetched tribe no longer lists the player.
    Gateway.Answer("/clans/c1", R"({"id": "c1", "name": "Reef", "members": [["other", 0]]})");
    // The refresh reads the same path again. Its members now hold just "other", so the tribe is
    // dropped and the player's membership record is cleared.
    ClanSystem::RefreshPlayerClan();
    Until([&] { return updated == 2; });
    EXPECT_EQ(System().PlayerClan(), nullptr);
    EXPECT_TRUE(me.Clan.ClanId.empty());
}

TEST_F(Clans, OnlyAMemberWhoMayAdmitHearsOfApplicantsAndOnlyWhileSomeWait) {
    GoOnline();
    PlayerBehavior& me = Me({.EntityId = GameManager::PlayerId, .ClanId = "c1", .ClanName = "Reef", .RoleId = 3});
    int updated = 0;
    System().ClanInfoUpdated.Add(this, [&] { ++updated; });
    PlayerManager::Instance();
    GameManager::Instance()->MainSceneLoaded.Raise();
    // One situation: the player's role, the applicants as a JSON list, and the number
    // ApplicantsToAdmit has to give.
    struct Case {
        int role;
        const char* appliers;
        int told;
    };
    bool first = true;
    // Role 7 is told 2 with two applicants and 0 with none; role 3 is told 0 although two are
    // waiting.
    for (const Case& c : {Case{3, R"(["x", "y"])", 0}, Case{0, R"(["x"])", 1}, Case{7, R"(["x", "y"])", 2},
                          Case{7, "[]", 0}, Case{42, R"(["x"])", 0}}) {
        // The cook may not admit; the gatekeeper may; the chief holds every right; 42 is no role of the tribe's.
        Gateway.Answer("/clans/c1", Concat(R"({"id": "c1", "name": "Reef", "members": [["player", )", c.role,
                                           R"(]], "appliers": )", c.appliers, R"(, "role_infos": {
                                               "7": {"id": 7, "grade": 2, "permissions": 1, "name": "Gate"},
                                               "3": {"id": 3, "grade": 2, "name": "Cook"},
                                               "0": {"id": 0, "grade": 1, "user_type": 1, "name": "Chief"}}})"));
        const int before = updated;
        // The first pass raises the membership change, which also sends a request for allies;
        // later passes fetch the tribe again through RefreshPlayerClan, so no ally request is
        // awaited there.
        if (std::exchange(first, false)) {
            PlayerManager::Instance()->PlayerClanChanged.Raise(&me);
            Server->Expect<Messages::GetAllySlots>();
        } else {
            ClanSystem::RefreshPlayerClan();
        }
        Until([&] { return updated > before; });
        ASSERT_NE(System().PlayerClan(), nullptr);
        // The local record started with role 3, so it is set to the role of this case before the
        // count is asked for.
        me.Clan.RoleId = c.role;
        EXPECT_EQ(ClanSystem::ApplicantsToAdmit(), c.told) << "role " << c.role << " with appliers " << c.appliers;
    }
}

} // namespace
} // namespace Tarvish::Testing
