/*
 * Drives the music manager through its states by simulated time and direct calls, with a small set
 * of pieces written for the test. PlaceManager loads the banks, writes the template and wakes the
 * manager; the tests that wait for region music set GameManager::Region before calling it. After
 * that, pauses and pieces pass through RunFor, while mute, combat and estate changes are expected
 * to show at once, without a frame in between.
 */
#include "audio/music/BgmManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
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

// Waits for the banks before the manager is created, so the pause that the tests measure starts
// with the sounds already there.
BgmManager& PlaceManager() {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil([] { return SoundManager::Instance()->BankLoadState() == SoundBanksLoader::State::Loaded; }));
    // The region pieces carry no role of their own: they are chosen by position, the first being
    // the one used without a region. The other lists are looked up by template id or tile set.
    WriteContent("bgm.xml", R"(<Node><BgmManager>
        <region-bgm><Item start-event="bgm_island_day"/><Item start-event="bgm_island_home" post-delay="5"/></region-bgm>
        <combat-bgm><Item start-event="bgm_combat_normal"/></combat-bgm>
        <template-bgm>
            <Item id="pe10gr_1"><bgm start-event="bgm_island_town"/></Item>
            <Item id="s02_pvp"><bgm start-event="bgm_pvp_island"/><switch group="PvpIsland" state="Calm"/></Item>
        </template-bgm>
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
    // The two waits bracket the first pause of 15 seconds: still silent at 14.5, playing at 15.5.
    RunFor(14.5);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    RunFor(1);
    EXPECT_EQ(bgm.CurrentState(), State::Region) << "15 seconds after it woke";

    bgm.SetMute(true);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    RunFor(30);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
    bgm.SetMute(false);
    // Far shorter than the 15 seconds of the first pause, so the music can be back by now only if
    // unmuting starts no new pause.
    RunFor(0.2);
    EXPECT_EQ(bgm.CurrentState(), State::Region) << "the forced stop left no pause";

    RunFor(60); // The piece lasts 51 seconds: it has ended, and the next waits for its pause.
    EXPECT_EQ(bgm.CurrentState(), State::Ready);
}

/// The state of the switch `group` on whatever plays with one.
std::string SwitchHeard(std::string_view group) {
    for (const SoundEmitter* emitter : Scene::FindAll<SoundEmitter>()) {
        const auto found = emitter->Switches.find(group);
        if (found != emitter->Switches.end()) return found->second;
    }
    // An empty result means that no emitter has this group, so a comparison with a named state
    // fails instead of passing by chance.
    return {};
}

TEST(BgmManager, ThePvpIslandsMusicPlaysOnAndTurnsWithTheStormEvenInItsFirstPause) {
    auto pvp = std::make_shared<Region>(Role::Instance);
    pvp->TemplateId = "s02_pvp";
    GameManager::Region = pvp;
    BgmManager& bgm = PlaceManager();
    // Nothing plays yet, so the manager has to remember this state and prefer it to the Calm that
    // the template gives as the first one.
    bgm.SetSwitch({.Group = "PvpIsland", .State = "StormSign"});
    RunFor(15.5);
    ASSERT_EQ(bgm.CurrentState(), State::Region);
    EXPECT_EQ(SwitchHeard("PvpIsland"), "StormSign") << "the storm that came before the music";
    bgm.SetSwitch({.Group = "PvpIsland", .State = "StormHeavy"});
    EXPECT_EQ(SwitchHeard("PvpIsland"), "StormHeavy");
    RunFor(60);
    EXPECT_EQ(bgm.CurrentState(), State::Region) << "the brawl's music loops";

    // No frame runs between the two calls. The piece is still stopped and started afresh, which is
    // where the template's Calm could wrongly return.
    bgm.SetMute(true);
    bgm.SetMute(false);
    RunFor(0.2);
    EXPECT_EQ(SwitchHeard("PvpIsland"), "StormHeavy") << "a new start keeps the storm";
}

TEST(BgmManager, FightsInterruptAndAWarpholeAtWarHoldsItsMusicAMinute) {
    GameManager::Region = std::make_shared<Region>(Role::Rural);
    BgmManager& bgm = PlaceManager();
    // Combat does not wait for the first pause to end, and leaving it goes back to Ready rather
    // than straight to region music.
    bgm.RefreshCombatBgmMode(true);
    EXPECT_EQ(bgm.CurrentState(), State::Combat);
    bgm.RefreshCombatBgmMode(false);
    EXPECT_EQ(bgm.CurrentState(), State::Ready);

    bgm.RefreshEstates(OwnerType::ClanWarphole, true);
    EXPECT_EQ(bgm.CurrentState(), State::ClanWarphole);
    RunFor(20);
    // This is the leaving, 20 seconds in. The minute counts from entering: the music holds at 40
    // seconds and is gone at 61. Counted from leaving, it would last until 80 and the last check
    // would fail.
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
    // The same region and tile set as in the line before, now with a template id, so the change of
    // piece is due to the template alone.
    personal.TemplateId = "pe10gr_1";
    EXPECT_EQ(bgm.GetRegionBgm(&personal, "snow").first.StartEvent.Path, "bgm_island_town");
    EXPECT_EQ(bgm.GetRegionBgm(nullptr, "").first.StartEvent.Path, "bgm_island_day");
    Region pvp(Role::Instance);
    pvp.TemplateId = "s02_pvp";
    // The second half of the pair is the switch that the piece starts with, taken from the
    // template entry.
    EXPECT_EQ(bgm.GetRegionBgm(&pvp, "").second, (SoundSwitch{"PvpIsland", "Calm"})) << "it starts calm";

    const Region outpost(Role::Outpost), rural(Role::Rural);
    using Kind = BgmManager::CombatBgmType;
    // With equal numbers, the flag alone turns an outpost from Savage to ClanWar. On rural land 60
    // against 60 is enough for Intense, and a missing first number falls back to Normal.
    EXPECT_EQ(BgmManager::GetCombatBgmType(&outpost, true, 10, 60), Kind::ClanWar);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&outpost, false, 10, 60), Kind::Savage);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&rural, false, 60, 60), Kind::Intense);
    EXPECT_EQ(BgmManager::GetCombatBgmType(&rural, false, std::nullopt, 60), Kind::Normal);
}

} // namespace
} // namespace Tarvish
