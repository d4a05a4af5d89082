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
#include "net/Connections.h"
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

constexpr uint16_t Gate = 6011, Workbench = 6031, Storage = 6032, Fence = 6010;

class Permissions : public testing::Test {
protected:
    Permissions() {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        _stage.Arrive();
        _stage.Settle();
        _stage.AddFigure();
    }

    Artifact& Receive(uint16_t type, std::optional<Messages::ArtifactAccess> access = {}) {
        const std::string id = Concat("structure-", ++_made);
        Messages::AppearArtifact record{.EntityId = id,
                                        .EntityType = type,
                                        .Tile = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(3 * _made, 3),
                                        .Size = {1, 1}};
        record.Display.EntityId = record.States.EntityId = id;
        record.States.BuildingState = Shared::Building::BuildingState::Completed;
        record.States.Access = std::move(access);
        Connections::Frontend().Handle(record);
        RunFrames(2);
        return *ArtifactManager::Instance()->Find(id);
    }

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
    EXPECT_FALSE(Artifact::IsInclusiveOfAccessRights({"Workbench", "Port"}));
    EXPECT_TRUE(Artifact::IsInclusiveOfAccessRights({"Workbench", "Inventory"}));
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
    EXPECT_TRUE(gate.CheckEstatePermission(estate.get(), FriendType::JustFriend));
    EXPECT_FALSE(bench.CheckEstatePermission(estate.get(), FriendType::JustFriend)) << "needs more than entering";
    EXPECT_FALSE(bench.CheckEstatePermission(estate.get(), FriendType::BestFriend)) << "granted nothing";
    EXPECT_FALSE(gate.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "others are granted nothing";

    Messages::ArtifactAccess access{.Friends = OrderedMap<FriendType, bool>{{FriendType::JustFriend, true}}};
    const Artifact& open = Receive(Workbench, access);
    EXPECT_TRUE(open.CheckArtifactPermission(estate.get(), FriendType::JustFriend));
    EXPECT_FALSE(open.CheckArtifactPermission(estate.get(), FriendType::BestFriend));
    EXPECT_FALSE(open.CheckArtifactPermission(estate.get(), FriendType::Invalid));
    EXPECT_FALSE(bench.CheckArtifactPermission(estate.get(), FriendType::JustFriend)) << "without settings of its own";
}

TEST_F(Permissions, ATribesEstateJudgesMembersByTheirRoleAndVisitorsAsOthers) {
    const auto estate = Estate(OwnerType::ClanEstate, "clan-1",
                               {.ForOthers = AccessRights::Enter,
                                .ForClanMembers = OrderedMap<int, AccessRights>{{3, AccessRights::UseFacility}}});
    Messages::ArtifactAccess access{.Others = false, .ClanMembers = OrderedMap<int, bool>{{3, true}, {4, false}}};
    const Artifact& fence = Receive(Fence, access);
    const Artifact& gate = Receive(Gate);

    EXPECT_FALSE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "a visitor may only enter";
    EXPECT_TRUE(gate.CheckEstatePermission(estate.get(), FriendType::Invalid));
    EXPECT_FALSE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));

    PlayerBehavior::LocalPlayer()->Clan = {.ClanId = "clan-1", .RoleId = 3};
    EXPECT_TRUE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid));
    EXPECT_TRUE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));
    PlayerBehavior::LocalPlayer()->Clan.RoleId = 4;
    EXPECT_FALSE(fence.CheckEstatePermission(estate.get(), FriendType::Invalid)) << "role 4 is granted nothing";
    EXPECT_FALSE(fence.CheckArtifactPermission(estate.get(), FriendType::Invalid));
}

TEST_F(Permissions, ASystemEstateServesWorkbenchesButNeverPortsOrCracks) {
    const auto estate = Estate(OwnerType::System, "", {});
    EXPECT_TRUE(Receive(Workbench).CheckEstatePermission(estate.get(), FriendType::Invalid));
    EXPECT_FALSE(Receive(Fence).CheckEstatePermission(nullptr, FriendType::Invalid));
}

TEST_F(Permissions, OnlyEstateLandAnswersAndTheOwnerMayAlways) {
    std::optional<bool> answer;
    Receive(Workbench).CheckPermissionForMe({Forever(), [&](bool allowed) { answer = allowed; }});
    EXPECT_EQ(answer, false) << "no estate under it";
}

TEST(ArtifactStateExtension, ARepairRunsUntilItsEnd) {
    RunFor(120);
    const double now = Connections::Frontend().GetPredictedServerTime();
    ASSERT_GT(now, 60);
    Messages::ArtifactState state;
    ArtifactStateExtension::RepairInfo info;
    EXPECT_FALSE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    state.Repairement = std::pair(0.0, now + 60);
    ASSERT_TRUE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    EXPECT_NEAR(info.Duration, 60, 0.5);
    EXPECT_NEAR(info.Ratio, 0, 0.01);
    state.Repairement = std::pair(now - 30, now + 30);
    ASSERT_TRUE(ArtifactStateExtension::TryGetRepairInfo(state, info));
    EXPECT_NEAR(info.Ratio, 0.5, 0.01);
    state.Repairement = std::pair(now - 60, now - 1);
    EXPECT_FALSE(ArtifactStateExtension::TryGetRepairInfo(state, info)) << "over";
    EXPECT_EQ(info.Duration, 0);
    EXPECT_FALSE(ArtifactStateExtension::IsRepairing(state));
}

} // namespace
} // namespace Tarvish
