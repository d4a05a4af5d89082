/*
 * Plays the game's own sound banks and checks loading, the component that plays a sound with its
 * node, and the manager's pool of playing sounds. LoadBanks comes first in the tests that play
 * something. Two kinds of id run through the tests: the one from PlayEvent names a slot of the
 * manager, while PlayingId names the sound in the audio engine and can outlive the slot. Time
 * passes only through RunFor and RunFrames, so fades can be measured at chosen moments.
 */
#include "audio/SoundManager.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundEventInstance.h"
#include "audio/SoundEventMaterialSwitch.h"
#include "audio/SoundInstance.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/templates/Templates.h"
#include "engine/templates/XmlBinder.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/skin/InterfaceVolume.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Region::Biome;
using State = SoundBanksLoader::State;

// Waits for loading to end in either way and returns the outcome, so a test can expect a failure;
// the others assert Loaded themselves.
State LoadBanks() {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil([] { return SoundManager::Instance()->BankLoadState() != State::Initializing; }));
    return SoundManager::Instance()->BankLoadState();
}

TEST(SoundBanks, EveryFileThatTheyNameExists) {
    for (const auto& name : Content::List("sounds/banks")) {
        SoundBank bank;
        ASSERT_TRUE(ReadXml(name, bank));
        for (const auto& [key, event] : bank.Events) {
            // Each also holds for an empty list, so a layer without files passes here.
            for (const auto& layer : event.Layers) EXPECT_THAT(layer.Files, Each(testing::Truly(Content::Exists)));
        }
    }
}

TEST(SoundBanks, ABrokenBankFailsTheLoad) {
    // Must be written before LoadBanks, which reads it; the tag is cut off so that the XML cannot
    // be parsed.
    WriteContent("SoundBanks/Windows/music.bnk.bytes", "<Bank");
    EXPECT_EQ(LoadBanks(), State::LoadFailed);
    EXPECT_NE(TakeErrors(), "");
}

TEST(SoundBanks, AnEventBelongsToItsNearestFolderThatNamesABank) {
    // The path is searched from the event outwards. Its last part, all, is the event's own object
    // and no folder, npc names no bank, and Voice matches voice whatever the case, so the outer
    // folder all is not reached. Of the two voice banks the language en picks the first.
    const auto info = SoundBanksInfo::Parse(R"({"SoundBanksInfo": {"SoundBanks": [
        {"Language": "SFX", "ShortName": "all", "Path": "all.bnk",
         "IncludedEvents": [{"Name": "Hello", "ObjectPath": "\\all\\Voice\\npc\\all"}]},
        {"Language": "en", "ShortName": "voice", "Path": "en/voice.bnk"},
        {"Language": "ko", "ShortName": "voice", "Path": "ko/voice.bnk"}]}})",
                                            "en");
    // The voice banks list no events of their own, so they do not appear here.
    EXPECT_THAT(info.EventIncludedBankPaths(), testing::ElementsAre("all.bnk"));
    EXPECT_EQ(*info.GetMediaBankPathByEventName("hello"), "en/voice.bnk");
    EXPECT_ANY_THROW(SoundBanksInfo::Parse("", "en"));
}

TEST(SoundInstance, AFireCracklesForAsLongAsItsFlamesShow) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    Node* fire = Templates::Instantiate("Particle/FX_Prop_Fire_01");
    ASSERT_NE(fire, nullptr);
    RunFrames();
    const auto* sound = fire->Get<SoundInstance>();
    ASSERT_NE(sound, nullptr);
    // Kept because the component forgets its id as soon as it is put away, while the sound itself
    // may take a moment to end.
    const std::uint32_t id = sound->SoundId();
    EXPECT_TRUE(SoundManager::IsPlaying(id));
    fire->SetActive(false);
    EXPECT_EQ(sound->SoundId(), 0u);
    RunFor(1);
    EXPECT_FALSE(SoundManager::IsPlaying(id)) << "a fire put away falls silent";
    fire->SetActive(true);
    EXPECT_NE(sound->SoundId(), 0u) << "and crackles again when it is lit";
}

TEST(SoundInstance, OneThatFollowsThePlayersLevelWaitsForItOnlyWhileItIsOut) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    WriteContent("level_sound.xml",
                 R"(<Node><SoundInstance audio-clip="sfx_fire_loop" switch-type="LevelAndRegion"/></Node>)");
    Node* waiting = Templates::Instantiate("level_sound");
    Node* putAway = Templates::Instantiate("level_sound");
    const auto* sound = waiting->Get<SoundInstance>();
    const auto* silent = putAway->Get<SoundInstance>();
    EXPECT_EQ(sound->SoundId(), 0u) << "no level has come yet";
    // Put away before the level arrives, so this one has to miss the message without losing the
    // level for later.
    putAway->SetActive(false);

    // Handled directly as if it came from the server; the waiting sound must start within this
    // call.
    Connections::Frontend().Handle(Messages::Statistics{.Level = 12});
    const std::uint32_t id = sound->SoundId();
    EXPECT_TRUE(SoundManager::IsPlaying(id)) << "it starts when the level comes";
    EXPECT_EQ(silent->SoundId(), 0u) << "but not where it was put away meanwhile";
    Connections::Frontend().Handle(Messages::Statistics{.Level = 13});
    EXPECT_EQ(sound->SoundId(), id) << "a later level starts it no second time";

    // No new message is sent here: the level known from before has to be enough.
    putAway->SetActive(true);
    EXPECT_TRUE(SoundManager::IsPlaying(silent->SoundId())) << "taken out, it plays with the level it knows";
}

TEST(SoundManager, EveryGroundHasAFootstep) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    for (const Biome biome : EnumValues<Biome>()) {
        for (int depth = 0; depth <= 4; ++depth) {
            const auto ground = SoundEventMaterialSwitch::Get(biome, depth);
            // The ground goes in as a switch that selects a layer. A state that no layer answers
            // would leave a duration of zero.
            const auto id = SoundManager::PlayEvent("footstep", SoundPosition::Fix({}), ground);
            EXPECT_GT(SoundManager::GetSoundInstance(id)->Duration, 0) << ground.State;
        }
    }
    EXPECT_EQ(SoundEventMaterialSwitch::Get(Biome::Lake, 0).State, "LakeFoot");
}

TEST(SoundManager, AFullPoolGivesUpItsOldestSlotButNeverAnExclusiveOne) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    // The last argument makes the slot exclusive. The music is older than the click, yet the click
    // is the one that has to give way.
    const auto music = SoundManager::PlayEvent("title_theme", SoundPosition{}, true);
    const auto oldest = SoundManager::PlayEvent("ui_click", SoundPosition{});
    // Music, click and these 22 make 24 sounds, and the wind is the 25th that needs the click's
    // slot. If the pool's size changes, this count must change with it.
    for (int count = 0; count < 22; ++count) SoundManager::PlayEvent("ambience_sea", SoundPosition{});
    const auto newest = SoundManager::PlayEvent("ambience_wind", SoundPosition{});
    RunFor(1);
    EXPECT_FALSE(SoundManager::GetSoundInstance(oldest));
    EXPECT_TRUE(SoundManager::IsPlaying(newest)) << "The end of the click must not free its old slot";

    // The music fades for half a second: still there after 0.3 seconds, gone after 0.6.
    SoundManager::StopEvent(music, 0.5f);
    RunFor(0.3);
    EXPECT_TRUE(SoundManager::IsPlaying(music));
    RunFor(0.3);
    EXPECT_FALSE(SoundManager::IsPlaying(music));
}

TEST(SoundManager, EveryVoiceCriesOutWhenHurtAndWhenItFaints) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    for (const std::string_view gender : {"Male", "Female"}) {
        for (int voice = 1; voice <= 7; ++voice) {
            // Gives states from Male01 to Female07. The zero is fixed text, so the pattern fits
            // voices of one digit.
            const SoundSwitch speaker{SoundSwitch::PlayerVoice, Concat(gender, "0", voice)};
            for (const std::string_view cry : {"v_damage_exception", "v_die_exception"}) {
                const auto id = SoundManager::PlayEvent(cry, SoundPosition::Fix({}), speaker);
                EXPECT_GT(SoundManager::GetSoundInstance(id)->Duration, 0) << cry << " by " << speaker.State;
            }
        }
    }
}

// The settings' sliders call these setters; a player who turns one down must hear its sounds go, and only those.
TEST(SoundManager, EachVolumeTurnsItsOwnSoundsDownAndZeroSilencesThem) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    using Setter = void (*)(float);
    struct Case {
        Setter Volume;
        std::string_view Event;
        /// Loops fade in.
        double Settling = 0.05;
    };
    // Each row pairs a setter with a sound that it governs; ambience has two, as weather belongs
    // to it too.
    const Case cases[] = {{SoundManager::SetSfxVolume, "footstep"},
                          {UISound::SetVolume, "ui_click_confirm"},
                          {SoundManager::SetAmbienceVolume, "ambience_sea", 2.1},
                          {SoundManager::SetAmbienceVolume, "weather_rain", 2.1},
                          {SoundManager::SetBgmVolume, "title_theme", 2.1}};
    const Setter all[] = {SoundManager::SetSfxVolume, SoundManager::SetAmbienceVolume, SoundManager::SetBgmVolume,
                          UISound::SetVolume};
    for (const auto& [volume, event, settling] : cases) {
        // The case before leaves its own volume at 0 and the others at 0, so every one is raised
        // again first.
        for (const Setter each : all) each(1);
        // Matters to the footstep, which needs a ground to be heard; the other events are given it
        // as well so that one call serves all rows.
        const auto ground = SoundEventMaterialSwitch::Get(Biome::Grassland, 0);
        const auto id = SoundManager::PlayEvent(event, SoundPosition{}, ground, true);
        RunFor(settling);
        const auto playing = SoundManager::Instance()->GetSoundInstance(id)->PlayingId();
        const float full = Audio::Loudness(playing);
        EXPECT_GT(full, 0.1f) << event;
        volume(0.5f);
        RunFor(0.05);
        // Loudness goes with the square of the volume, so half the volume leaves a quarter: 0.5
        // times 0.5.
        EXPECT_NEAR(Audio::Loudness(playing), full / 4, full * 0.01f) << event << " at half its volume";
        // Silences every other volume and keeps this one at half. An unchanged loudness shows that
        // no other setter reaches this sound.
        for (const Setter each : all) each(each == volume ? 0.5f : 0);
        RunFor(0.05);
        EXPECT_NEAR(Audio::Loudness(playing), full / 4, full * 0.01f) << event << " alone";
        volume(0);
        RunFor(0.05);
        EXPECT_EQ(Audio::Loudness(playing), 0) << event;
        SoundManager::StopEvent(id);
        RunFor(0.05);
    }
}

TEST(SoundManager, AnEventThatNoBankHasIsReportedOnceAndWaitsForever) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    const auto first = SoundManager::PlayEvent("ui_nonexistent", SoundPosition{});
    // Another spelling of the same name: case is ignored, so it counts as already reported, and
    // the message has the name in small letters.
    const auto second = SoundManager::PlayEvent("UI_Nonexistent", SoundPosition{});
    RunFor(0.5);
    EXPECT_TRUE(SoundManager::IsPlaying(first) && SoundManager::IsPlaying(second)) << "It stays loading";
    EXPECT_EQ(TakeErrors(), "No sound bank has the event \"ui_nonexistent\"\n");

    SoundManager::PlayEvent("");
    SoundManager::PrepareEvent("");
    EXPECT_EQ(TakeErrors(), "") << "No name is no sound, and nothing missing";
}

TEST(SoundManager, AResetLetsTheMusicDieAwayRatherThanCuttingItOff) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    SoundManager::SetBgmVolume(1);
    const auto music = SoundManager::PlayEvent("title_theme", SoundPosition{}, true);
    RunFor(2.1);
    // Taken before the reset, because the slot that leads to it is gone afterwards and the fading
    // sound can then be followed only in the engine.
    const auto playing = SoundManager::GetSoundInstance(music)->PlayingId();
    const float full = Audio::Loudness(playing);
    ASSERT_GT(full, 0.1f);
    SoundManager::Instance()->ClearAll();
    RunFor(0.5);
    // The fade takes about a second. The margin is wide, from 0.2 to 0.8 of the full loudness,
    // enough to tell a fade from a cut or from no change.
    EXPECT_NEAR(Audio::Loudness(playing), full / 2, full * 0.3f) << "Half way down";
    EXPECT_FALSE(SoundManager::IsPlaying(music)) << "The slot is gone at once";
    RunFor(0.6);
    EXPECT_FALSE(Audio::IsPlaying(playing));
}

TEST(SoundManager, ALoopEndsWithTheNodeThatItFollows) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    // The reference is used once more after Destroy, to ask for a sound that follows a node
    // already gone.
    const Ref<Node> target = Node::Create("target");
    const auto loop = SoundManager::PlayEvent("ambience_wind", SoundPosition::Chase(target), true);
    RunFor(0.5);
    target->Destroy();
    RunFor(1);
    EXPECT_FALSE(SoundManager::IsPlaying(loop));
    // Following a destroyed node must not leave a sound playing, not even before the next frame.
    EXPECT_FALSE(SoundManager::IsPlaying(SoundManager::PlayEvent("ui_click", SoundPosition::Chase(target))));
}

} // namespace
} // namespace Tarvish
