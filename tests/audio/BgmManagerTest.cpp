#include "audio/music/BgmManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/templates/Templates.h"
#include "logic/explore/Region.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using State = BgmManager::State;
using Shared::Estate::OwnerType;
using Shared::Region::Role;

BgmManager& PlaceManager() {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil([] { return SoundManager::Instance()->BankLoadState() == SoundBanksLoader::State::Loaded; }));
    WriteContent("bgm.xml", R"(<Node><BgmManager>
        <region-bgm><Item start-event="bgm_island_day"/><Item start-event="bgm_island_home" post-delay="5"/></region-bgm>
        <combat-bgm><Item start-event="bgm_combat_normal"/></combat-bgm>
        <template-bgm><Item id="pe10gr_1"><bgm start-event="bgm_island_town"/></Item></template-bgm>
        <tile-set-bgm><Item tile-set="snow"><bgm start-event="bgm_island_snow"/></Item></tile-set-bgm>
        <clan-warphole-bgm start-event="bgm_warphole"/>
    </BgmManager></Node>)");
    Templates::Instantiate("bgm");
    RunFrames();
    return *BgmManager::Instance();
}

TEST(BgmManager, PlaysAPieceAfterEachPauseAndNothingWhileMuted) {
    GameManager::Region = std::make_shared<Region>(Role::Sandbox);
    BgmManager& bgm = PlaceManager();
    RunFor(14.5);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    RunFor(1);
    EXPECT_EQ(bgm.CurrentState(), State::Region) << "15 seconds after it woke";

    bgm.SetMute(true);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    RunFor(30);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    bgm.SetMute(false);
    RunFor(0.2);
    EXPECT_EQ(bgm.CurrentState(), State::Region) << "the forced stop left no pause";

    RunFor(60); // The piece lasts 51 seconds: it has ended, and the next waits for its pause.
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
}

TEST(BgmManager, FightsInterruptAndAWarpholeAtWarHoldsItsMusicAMinute) {
    GameManager::Region = std::make_shared<Region>(Role::Rural);
    BgmManager& bgm = PlaceManager();
    bgm.RefreshCombatBgmMode(true);
    EXPECT_EQ(bgm.CurrentState(), State::Combat);
    bgm.RefreshCombatBgmMode(false);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);

    bgm.RefreshEstates(OwnerType::ClanWarphole, true);
    EXPECT_EQ(bgm.CurrentState(), State::ClanWarphole);
    RunFor(20);
    bgm.RefreshEstates(OwnerType::Invalid, false);
    RunFor(20);
    EXPECT_EQ(bgm.CurrentState(), State::ClanWarphole) << "40 seconds after entering";
    RunFor(21);
    EXPECT_NE(bgm.CurrentState(), State::ClanWarphole) << "a minute after entering, outside";
}

TEST(BgmManager, AnIslandsMusicGoesByTemplateThenTileSetThenRole) {
    BgmManager& bgm = PlaceManager();
    Region personal(Role::Personal);
    EXPECT_EQ(bgm.GetRegionBgm(&personal, "").first.StartEvent.Path, "bgm_island_home") << "the last role that it has";
    EXPECT_EQ(bgm.GetRegionBgm(&personal, "snow").first.StartEvent.Path, "bgm_island_snow");
    personal.TemplateId = "pe10gr_1";
    EXPECT_EQ(bgm.GetRegionBgm(&personal, "snow").first.StartEvent.Path, "bgm_island_town");
    EXPECT_EQ(bgm.GetRegionBgm(nullptr, "").first.StartEvent.Path, "bgm_island_day");

    const Region outpost(Role::Outpost), rural(Role::Rural);
    using Kind = BgmManager::CombatBgmType;
    EXPECT_EQ(BgmManager::GetCombatBgmType(&outpost, true, 10, 60), Kind::ClanWar);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&outpost, false, 10, 60), Kind::Savage);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&rural, false, 60, 60), Kind::Intense);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&rural, false, std::nullopt, 60), Kind::Normal);
}

} // namespace
} // namespace Tarvish
