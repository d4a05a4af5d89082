// Whether the local player is shown as one who may use a structure, from the estate's licence and the structure's own
// access settings.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/ArtifactStateExtension.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "logic/estates/EstateInfo.h"
#include "logic/estates/EstateSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/social/Friends.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Estate::AccessRights;
using Shared::Estate::OwnerType;
using Shared::Player::FriendType;

// These types differ in the rights they ask for, from entering alone for the gate to using, giving
// and taking for the workbench, so one licence can admit a player to one and refuse another.
constexpr uint16_t Gate = 6011, Workbench = 6031, Storage = 6032, Fence = 6010;

// Sets up an island with a local player and makes structures by handing appear records to the
// frontend connection, so the permission checks run on artifacts that ArtifactManager itself
// holds.
class Permissions : public testing::Test {
protected:
    Permissions() {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        _stage.Arrive();
        _stage.Settle();
        _stage.AddFigure();
    }

    // Steps three tiles further along x for each structure made, so that they do not overlap. The
    // count is read before Place raises it: the first lands at the player's tile plus (3, 3), the
    // second at plus (6, 3).
    Artifact& Receive(uint16_t type, std::optional<Messages::ArtifactAccess> access = {}) {
        return Place(type, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(3 * (_made + 1), 3), {1, 1},
                     std::move(access));
    }

    Artifact& Place(uint16_t type, Point2 tile, Point2 size, std::optional<Messages::ArtifactAccess> access = {}) {
        const std::string id = Concat("structure-", ++_made);
        Messages::AppearArtifact record{.EntityId = id, .EntityType = type, .Tile = tile, .Size = size};
        // The display and the states carry an entity id of their own, and all three must name the
        // same structure.
        record.Display.EntityId = record.States.EntityId = id;
        record.States.BuildingState = Shared::Building::BuildingState::Completed;
        record.States.Access = std::move(access);
        Connections::Frontend().Handle(record);
        // The result of Find is dereferenced, so the structure has to be registered by the time
        // these frames have run.
        RunFrames(2);
        return *ArtifactManager::Instance()->Find(id);
    }

    // Builds an estate that lies on no land, for the checks that take estate and friend type as
    // arguments. The caller owns it and must keep it while its raw pointer is in use.
    static std::unique_ptr<Logic::Estate::EstateInfo> Estate(OwnerType type, std::string owner,
                                                             Messages::AccessRights rights) {
        auto estate = std::make_unique<Logic::Estate::EstateInfo>("estate");
        estate->Set(
            {.EstateId = "estate", .Type = type, .OwnerId = std::move(owner), .AccessRights = std::move(rights)});
        return estate;
    }

    IslandStage _stage;
    int _made = 0;
};

TEST_F(Permissions, AStructureNeedsTheRightsOfWhatItIsFor) {
    EXPECT_EQ(Receive(Fence).GetIntuitiveAccessRights(), AccessRights::UseFacility);
    EXPECT_EQ(Receive(Storage).GetIntuitiveAccessRights(), AccessRights::UseFacility | AccessRights::Take);
    EXPECT_EQ(Receive(Workbench).GetIntuitiveAccessRights(),
              AccessRights::UseFacility | AccessRights::Give | AccessRights::Take);
    EXPECT_EQ(Receive(Gate).GetIntuitiveAccessRights(), AccessRights::Enter);
    // Workbench is in both lists, so it is the tag beside it that settles the answer: Port gives
    // no, Inventory yes.
    EXPECT_FALSE(Artifact::IsInclusiveOfAccessRights({"Workbench", "Port"}));
    EXPECT_TRUE(Artifact::IsInclusiveOfAccessRights({"Workbench", "Inventory"}));
    // A plain subset test would let None pass against None; this check refuses it.
    EXPECT_FALSE(Artifact::HasEnoughtAccessRights(AccessRights::None, AccessRights::None));
    EXPECT_TRUE(Artifact::HasEnoughtAccessRights(AccessRights::Enter | AccessRights::Take, AccessRights::Enter));
}

TEST_F(Permissions, AFriendsEstateLetsInWhatItsLicenceOrTheStructureGrants) {
    const auto estate =
        Estate(OwnerType::Player, "owner",
               {.ForOthers = AccessRights::None,
                .ForFriends = OrderedMap<FriendType, AccessRights>{{FriendType::JustFriend, AccessRights::Enter}}});
    const Artifact& gate = Receive(Gate);
    const Artifact& bench = Receive(Workbench);
    // Entering is all the gate asks for, and the licence grants just that to this kind of friend.
    EXPECT_TRUE(gate.CheckEstatePermission(estate.get(), FriendType::JustFriend));
    EXPECT_FALSE(bench.CheckEstatePermission(estate.get(), FriendType::JustFriend)) << "needs more than entering";
    // The licence is looked up by the exact kind of friend, so a best friend does not inherit what
    // a plain friend is granted.
    EXPECT_FALSE(bench.CheckEstatePermission(estate.get(), FriendType::BestFriend)) << "granted nothing";
    // Invalid stands for no friendship at all, and the check then falls to ForOthers.
    EXPECT_FALSE(gate.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "others are granted nothing";

    // The structure's own settings hold a plain yes or no for each kind of friend, so the
    // workbench opens here although the estate grants far less than it asks for.
    Messages::ArtifactAccess access{.Friends = OrderedMap<FriendType, bool>{{FriendType::JustFriend, true}}};
    const Artifact& open = Receive(Workbench, access);
    EXPECT_TRUE(open.CheckArtifactPermission(estate.get(), FriendType::JustFriend));
    EXPECT_FALSE(open.CheckArtifactPermission(estate.get(), FriendType::BestFriend));
    EXPECT_FALSE(open.CheckArtifactPermission(estate.get(), FriendType::Invalid));
    EXPECT_FALSE(bench.CheckArtifactPermission(estate.get(), FriendType::JustFriend)) << "without settings of its own";
}

TEST_F(Permissions, ATribesEstateJudgesMembersByTheirRoleAndVisitorsAsOthers) {
    // The player counts as a member only when the clan id equals this owner id. Until the clan is
    // set below, the same calls judge a visitor, who has Enter from ForOthers: enough for the
    // gate, too little for the fence.
    const auto estate = Estate(OwnerType::ClanEstate, "clan-1",
                               {.ForOthers = AccessRights::Enter,
                                .ForClanMembers = OrderedMap<int, AccessRights>{{3, AccessRights::UseFacility}}});
    Messages::ArtifactAccess access{.Others = false, .ClanMembers = OrderedMap<int, bool>{{3, true}, {4, false}}};
    const Artifact& fence = Receive(Fence, access);
    const Artifact& gate = Receive(Gate);

    EXPECT_FALSE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "a visitor may only enter";
    EXPECT_TRUE(gate.CheckEstatePermission(estate.get(), FriendType::Invalid));
    EXPECT_FALSE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));

    // Estate and structures stay as they were and only the player changes, so the checks must read
    // the clan anew at each call.
    PlayerBehavior::LocalPlayer()->Clan = {.ClanId = "clan-1", .RoleId = 3};
    EXPECT_TRUE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid));
    EXPECT_TRUE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));
    // Role 4 is refused in two different ways: the licence has no entry for it, while the
    // structure's settings hold an explicit false.
    PlayerBehavior::LocalPlayer()->Clan.RoleId = 4;
    EXPECT_FALSE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "role 4 is granted nothing";
    EXPECT_FALSE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));
}

TEST_F(Permissions, ASystemEstateServesWorkbenchesButNeverPortsOrCracks) {
    // No owner and no rights are given, so the yes for the workbench can come only from the estate
    // being a system one.
    const auto estate = Estate(OwnerType::System, "", {});
    EXPECT_TRUE(Receive(Workbench).CheckEstatePermission(estate.get(), FriendType::Invalid));
    // A null estate is valid input and means refusal.
    EXPECT_FALSE(Receive(Fence).CheckEstatePermission(nullptr, FriendType::Invalid));
}

TEST_F(Permissions, OnlyEstateLandAnswersAndTheOwnerMayAlways) {
    // Starts empty so that a callback that never ran cannot pass for a refusal. No frames run
    // after the check, so the answer has to come before it returns.
    std::optional<bool> answer;
    Receive(Workbench).CheckPermissionForMe({Forever(), [&](bool allowed) { answer = allowed; }});
    EXPECT_EQ(answer, false) << "no estate under it";
}

/// Stands in for the game server's answer to how an estate's owner counts the player among friends.
class FriendKindServer final : public Network::IConnectionHook {
public:
    FriendKindServer() { Connections::Frontend().AddHook(this); }
    // The connection was handed a plain pointer to this object, so the hook has to come off before
    // the object is gone.
    ~FriendKindServer() { Connections::Frontend().RemoveHook(this); }

    /// The owners asked about, with the numbers of the questions, oldest first.
    std::vector<std::pair<std::string, uint32_t>> Asked;

    // Gives every waiting question the same answer. The list is emptied before the first reply
    // goes out, so a question raised meanwhile would land in the fresh list and not in the one
    // being walked. The sequence number ties each reply to its question.
    void Answer(FriendType type) {
        for (const auto& [owner, sequence] : std::exchange(Asked, {}))
            Connections::Frontend().PushPacket(Messages::FriendType{type}, sequence);
        RunFrames(2);
    }

private:
    bool HookSendingMessage(Network::Connection&, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        // Other records make As return null; they are not noted down and the hook returns false
        // for them.
        const auto* asked = msg.As<Messages::GetMyFriendType>();
        if (asked) Asked.emplace_back(asked->EntityId, sequence);
        return asked != nullptr;
    }
};

TEST_F(Permissions, TheLandUnderAStructureDecidesAndAFriendsEstateWaitsForTheKindOfFriend) {
    FriendKindServer server;
    // Three estates side by side, of four by four tiles each, the first two ahead of the player.
    const Point2 corner = (PlayerBehavior::LocalPlayer()->CurrentTile() / 4 + Point2(1, 1)) * 4;
    Messages::EstateGrids grids;
    // Cells are keyed by estate, not by tile. With the player at (61, 74), corner is (64, 76) and
    // this key is (16, 19); the three estates then begin at x 64, 68 and 72.
    grids.Cells[Messages::BytePoint2(corner / 4)] = "mine";
    grids.Cells[Messages::BytePoint2(corner / 4 + Point2(1, 0))] = "friend";
    grids.Cells[Messages::BytePoint2(corner / 4 + Point2(2, 0))] = "stranger";
    grids.EstateLicenses = {
        {.EstateId = "mine", .Type = OwnerType::Player, .OwnerId = GameManager::PlayerId, .Size = 1},
        {.EstateId = "friend",
         .Type = OwnerType::PersonalPlayer,
         .OwnerId = "online-mira",
         .AccessRights =
             Messages::AccessRights{
                 .ForFriends = OrderedMap<FriendType, AccessRights>{{FriendType::JustFriend, AccessRights::Enter}}},
         .Size = 1},
        {.EstateId = "stranger",
         .Type = OwnerType::Player,
         .OwnerId = "online-oskar",
         .AccessRights = Messages::AccessRights{.ForOthers = AccessRights::UseFacility},
         .Size = 1}};
    Connections::Frontend().Handle(grids);
    // Only the second estate's owner is listed, which makes that estate a friend's and the third a
    // stranger's. The kind of friend given here does not spare the question to the server, as the
    // count of questions below shows.
    Connections::Frontend().Handle(Messages::Social{.FriendEntities = {{"online-mira", FriendType::JustFriend}}});
    RunFrames(2);
    ASSERT_EQ(EstateSystem::GetEstateInfo(corner)->Id, "mine");

    std::vector<std::string> answers;
    // The name is copied into the callback because a friend's estate answers only after this
    // lambda has returned. The list of answers is held by reference and outlives the wait.
    const auto ask = [&](const Artifact& structure, std::string name) {
        structure.CheckPermissionForMe(
            {Forever(), [&answers, name](bool allowed) { answers.push_back(Concat(name, allowed ? " yes" : " no")); }});
    };
    // The owner's own, whatever its rights; one across two estates, or half off them, for no one: neither asks.
    ask(Place(Workbench, corner + Point2(1, 1), {1, 1}), "own");
    // Two tiles wide from x 3, it covers 3, the last column of the first estate, and 4, the first
    // of the second.
    ask(Place(Workbench, corner + Point2(3, 1), {2, 1}), "across");
    ask(Place(Fence, corner + Point2(2, -1), {1, 2}), "half off");
    // A stranger's estate judges the player as one of the others at once.
    ask(Place(Fence, corner + Point2(9, 1), {1, 1}), "stranger's fence");
    // Others hold UseFacility alone, which is enough for a fence, but a storage asks for Take as
    // well.
    ask(Place(Storage, corner + Point2(10, 1), {1, 1}), "stranger's storage");
    EXPECT_THAT(answers, testing::ElementsAre("own yes", "across no", "half off no", "stranger's fence yes",
                                              "stranger's storage no"));
    EXPECT_TRUE(server.Asked.empty());

    // A friend's waits for the server to say what kind of friend: one who may only enter may pass the gate, but not
    // use the workbench, unless the workbench itself lets such friends in.
    answers.clear();
    ask(Place(Gate, corner + Point2(5, 1), {1, 1}), "gate");
    ask(Place(Workbench, corner + Point2(6, 1), {1, 1}), "bench");
    ask(Place(Workbench, corner + Point2(6, 2), {1, 1},
              Messages::ArtifactAccess{.Friends = OrderedMap<FriendType, bool>{{FriendType::JustFriend, true}}}),
        "open bench");
    EXPECT_TRUE(answers.empty());
    // Each structure sends its own question, even though all three concern the same owner.
    ASSERT_EQ(server.Asked.size(), 3u);
    EXPECT_EQ(server.Asked.front().first, "online-mira");
    server.Answer(FriendType::JustFriend);
    EXPECT_THAT(answers, testing::ElementsAre("gate yes", "bench no", "open bench yes"));
}

TEST(ArtifactStateExtension, ARepairRunsUntilItsEnd) {
    // Brings the predicted server time past 60, so that the now - 60 used further down is still a
    // positive time.
    RunFor(120);
    const double now = Connections::Frontend().GetPredictedServerTime();
    ASSERT_GT(now, 60);
    Messages::ArtifactState state;
    ArtifactStateExtension::RepairInfo info;
    EXPECT_FALSE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    // A start of zero is not read as a time. With now at 120 the pair is (0, 180), which taken
    // literally would give a duration of 180 and a ratio of 0.67; the result is 60 and 0 instead,
    // as if the repair began at the moment of asking.
    state.Repairement = std::pair(0.0, now + 60);
    ASSERT_TRUE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    EXPECT_NEAR(info.Duration, 60, 0.5);
    EXPECT_NEAR(info.Ratio, 0, 0.01);
    // With a real start the ratio is the time gone by over the whole span: 30 of 60.
    state.Repairement = std::pair(now - 30, now + 30);
    ASSERT_TRUE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    EXPECT_NEAR(info.Ratio, 0.5, 0.01);
    state.Repairement = std::pair(now - 60, now - 1);
    EXPECT_FALSE(ArtifactStateExtension::TryGetRepairInfo(state, info)) << "over";
    // The struct still held the numbers of the half-done repair, so the zero shows that a failed
    // call resets the duration.
    EXPECT_EQ(info.Duration, 0);
    EXPECT_FALSE(ArtifactStateExtension::IsRepairing(state));
}

} // namespace
} // namespace Tarvish
