/*
 * Restores a guide from a stored record and checks how the dog, its tile and the lock on the
 * player's movement follow from it. The record is written as JSON under the key of a guide role,
 * read by the guide on initialisation, and sent back to the server when an event completes. The
 * dog appears some frames after it is asked for, so the tests wait for it before they look at its
 * tile. Clearing the guide has to undo what its commands set up.
 */
#include "actors/ai/NpcAIDog.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/json/Json.h"
#include "logic/input/InputSystem.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainMeta.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarvish::Logic::PlayGuide {
namespace {

/// The saved world's guide, with the dog's progress as the server kept it.
class GuideDogProgress : public Testing::GameSession {
protected:
    // The cluster mode is changed after the base set-up and before the login, so that the session
    // logs in as a saved world.
    void SetUp() override {
        GameSession::SetUp();
        GameManager::ClusterMode = ClusterMode::Offline;
        LogIn();
        // The dog's model comes through the bundles, which the title would have opened.
        AssetBundleManager::Instance()->Initialize();
    }
    void TearDown() override {
        // The mode is shared by the whole program; left at Offline it would carry over into later
        // tests.
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }

    PlayGuideSystem& LoadWith(DogGuideState state, WorldPosition tile) {
        GuideStorageData record;
        record.LastDogGuideState = static_cast<int>(state);
        record.LastDogPOITile = tile;
        OrderedMap<std::string, Bytes> stored;
        // In the offline mode the record is found under the Offline key, although the guide is
        // initialised as Rural below.
        stored[PlayGuideSystem::StorageKey(GuideRole::Offline)] = Json::WriteToBytes(record);
        PlayGuideSystem& guide = *PlayGuideSystem::Instance();
        guide.Initialize(GuideRole::Rural, stored, false);
        return guide;
    }
    /// Moves the guide on one event, which saves its progress.
    GuideStorageData Saved(PlayGuideSystem& guide) {
        // A flow has to be begun first, as the event completed next is the current one of that
        // flow.
        guide.BeginFlow("normal_flow", true);
        guide.CompleteEvent(guide.GetCurrentEvent());
        const auto saved = Server->Expect<Messages::SetStorageItem>();
        // An unreadable value gives a default record, so the caller's checks fail on plain values
        // instead of on an empty optional.
        return Json::Read<GuideStorageData>(saved.Value).value_or(GuideStorageData{});
    }
};

TEST_F(GuideDogProgress, IsReadWithTheGuideAndWrittenBackWithItsTileOnlyWhileThereIsADog) {
    PlayGuideSystem& guide = LoadWith(DogGuideState::Normal, {5, 7});
    EXPECT_EQ(guide.Command->LastDogGuideState(), DogGuideState::Normal);
    // The stored tile {5, 7} is not carried over: BeginGuide was not called, there is no dog, and
    // the tile is written as (0, 0).
    const GuideStorageData record = Saved(guide);
    EXPECT_EQ(record.LastDogGuideState, static_cast<int>(DogGuideState::Normal));
    EXPECT_EQ(record.LastDogPOITile.ToVector2(), Vector2(0, 0)) << "no dog, so no point of its own";
}

TEST_F(GuideDogProgress, ADogThatWasOutComesBackToItsTileAndOneThatSaidGoodbyeDoesNot) {
    PlayGuideSystem& out = LoadWith(DogGuideState::Normal, {5, 7});
    out.BeginGuide();
    ASSERT_TRUE(Testing::RunUntil([&] { return out.Command->Dog() != nullptr; }));
    Testing::RunFrames(2);
    EXPECT_EQ(out.Command->Dog()->GetPOIPosTile(), Vector2(5, 7));

    PlayGuideSystem& gone = LoadWith(DogGuideState::Finished, {5, 7});
    gone.BeginGuide();
    // Absence can't be waited for, so 30 frames pass to give a dog the time to turn up before the
    // check.
    Testing::RunFrames(30);
    EXPECT_EQ(gone.Command->Dog(), nullptr);
}

TEST_F(GuideDogProgress, AStoredPointOffTheIslandIsTakenAsNoneWasKept) {
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    const float endless = std::numeric_limits<float>::infinity();
    // Tiles count from 0, so the count itself is the first value off the island and the count less
    // one is the last on it.
    const float beyond =
        static_cast<float>(TerrainMeta::TileCount > 0 ? TerrainMeta::TileCount : TerrainMeta::MaxTileCount);
    // A single bad coordinate discards the whole point: {5, -0.5} becomes (0, 0), not (5, 0).
    for (const WorldPosition tile : {WorldPosition{-3, 5}, WorldPosition{5, -0.5f}, WorldPosition{beyond, 7},
                                     WorldPosition{7, 1e30f}, WorldPosition{nowhere, 4}, WorldPosition{4, endless}})
        EXPECT_EQ(CustomCommand::StoredDogTile(tile), Vector2(0, 0)) << tile.x << ", " << tile.y;
    EXPECT_EQ(CustomCommand::StoredDogTile({0, beyond - 1}), Vector2(0, beyond - 1)) << "the island's last row";

    // One that the service gave back so far off would have sent the dog running there.
    PlayGuideSystem& guide = LoadWith(DogGuideState::Normal, {5, 1e30f});
    guide.BeginGuide();
    ASSERT_TRUE(Testing::RunUntil([&] { return guide.Command->Dog() != nullptr; }));
    Testing::RunFrames(2);
    EXPECT_EQ(guide.Command->Dog()->GetPOIPosTile(), Vector2(0, 0));
}

TEST_F(GuideDogProgress, APointGivenToADogThatIsStillOnItsWayIsSavedAsGiven) {
    PlayGuideSystem& guide = LoadWith(DogGuideState::Normal, {});
    guide.IsGuideBegin = true;
    // The flow's next step saves in the same moment as its command asks for the dog.
    guide.Command->DispatchCustomCmd("Dog_SetPOI_Tile(x:12,y:4)");
    // The dog must still be missing here, or the test would read the tile from the dog and not the
    // one kept for it.
    ASSERT_EQ(guide.Command->Dog(), nullptr);
    EXPECT_EQ(Saved(guide).LastDogPOITile.ToVector2(), Vector2(12, 4));
}

TEST_F(GuideDogProgress, APointOfInterestWaitsForTheGuideToBeginAndThenBringsTheDog) {
    PlayGuideSystem& guide = LoadWith(DogGuideState::Intro, {});
    guide.Command->DispatchCustomCmd("Dog_SetPOI_Tile(x:5,y:7)");
    Testing::RunFrames(30);
    EXPECT_EQ(guide.Command->Dog(), nullptr) << "asked before the guide began";

    guide.IsGuideBegin = true;
    // The blank in "x: 5" makes that number unreadable and it counts as 0, while "y:7" is read,
    // giving (0, 7).
    guide.Command->DispatchCustomCmd("Dog_SetPOI_Tile(x: 5, y:7)");
    ASSERT_TRUE(Testing::RunUntil([&] { return guide.Command->Dog() != nullptr; }));
    Testing::RunFrames(2);
    EXPECT_EQ(guide.Command->Dog()->GetPOIPosTile(), Vector2(0, 7)) << "a blank after the colon loses x";

    // The farewell sets the progress to Finished and gives the dog a new tile, and that tile is
    // the one saved next.
    guide.Command->DispatchCustomCmd("Dog_Set_Farewell_Tile(x:9,y:3)");
    Testing::RunFrames(2);
    EXPECT_EQ(guide.Command->LastDogGuideState(), DogGuideState::Finished);
    EXPECT_EQ(guide.Command->Dog()->CurState(), NpcAIDog::State::Farewell);
    EXPECT_EQ(Saved(guide).LastDogPOITile.ToVector2(), Vector2(9, 3));

    guide.ClearAll();
    EXPECT_EQ(guide.Command->LastDogGuideState(), DogGuideState::Intro);
    Testing::RunFrames(2);
    EXPECT_EQ(guide.Command->Dog(), nullptr) << "a cleared guide takes its dog away";
}

TEST_F(GuideDogProgress, TheOpeningHoldsThePlayerUntilItEndsOrTheGuideIsCleared) {
    PlayGuideSystem& guide = LoadWith(DogGuideState::Intro, {});
    int ready = 0;
    guide.Command->Ready.Add(guide.Command.get(), [&] { ++ready; });
    InputSystem& input = *InputSystem::Instance();

    guide.Command->DispatchCustomCmd("Event_BeginMMO");
    EXPECT_EQ(ready, 1) << "without a curtain, K may speak at once";
    EXPECT_TRUE(input.MoveLock());
    EXPECT_FALSE(guide.PauseUpdate) << "the guide goes on once no curtain is up";
    ASSERT_TRUE(Testing::RunUntil([&] { return guide.Command->Dog() != nullptr; })) << "the dog comes after a second";
    guide.Command->DispatchCustomCmd("Event_UnLockPlayerMove");
    EXPECT_FALSE(input.MoveLock());

    // The opening is run a second time so that the lock is held again when the guide is cleared;
    // the unlock command has already released the first one.
    guide.Command->DispatchCustomCmd("Event_BeginMMO");
    ASSERT_TRUE(input.MoveLock());
    // A reconnect in the middle of the opening clears the guide: nothing that the opening held stays held.
    guide.ClearAll();
    EXPECT_FALSE(input.MoveLock());
    EXPECT_EQ(guide.Command->Dog(), nullptr);
}

TEST_F(GuideDogProgress, APlayerBackAfterBeingBroughtRoundFindsKStandingBy) {
    GameManager::ClusterMode = ClusterMode::Online;
    GuideStorageData record;
    // The guide resumes at the last name of this list, "tutorial_dog", and not at an event after
    // it. The state AfterCpr is worked out from these events, as the record sets no dog state.
    record.CompletedEvents["normal_flow"] = {"tutorial_opening", "tutorial_k_arrives", "tutorial_cpr", "tutorial_dog"};
    OrderedMap<std::string, Bytes> stored;
    stored[PlayGuideSystem::StorageKey(GuideRole::Tutorial)] = Json::WriteToBytes(record);
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Tutorial, stored, false);
    guide.BeginGuide();
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "tutorial_dog");
    ASSERT_TRUE(Testing::RunUntil([&] { return guide.Command->K() != nullptr; })) << "K comes back, standing by";
    EXPECT_TRUE(InputSystem::Instance()->MoveLock()) << "until he has had his say";
    EXPECT_EQ(guide.Command->LastDogGuideState(), DogGuideState::AfterCpr);
    guide.ClearAll();
    EXPECT_FALSE(InputSystem::Instance()->MoveLock());
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
