#include "audio/SoundManager.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundEventInstance.h"
#include "audio/SoundEventMaterialSwitch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/io/Content.h"
#include "engine/templates/XmlBinder.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Region::Biome;
using State = SoundBanksLoader::State;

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
            for (const auto& layer : event.Layers) EXPECT_THAT(layer.Files, Each(testing::Truly(Content::Exists)));
        }
    }
}

TEST(SoundBanks, ABrokenBankFailsTheLoad) {
    WriteContent("SoundBanks/Windows/music.bnk.bytes", "<Bank");
    EXPECT_EQ(LoadBanks(), State::LoadFailed);
    EXPECT_NE(TakeErrors(), "");
}

TEST(SoundBanks, AnEventBelongsToItsNearestFolderThatNamesABank) {
    const auto info = SoundBanksInfo::Parse(R"({"SoundBanksInfo": {"SoundBanks": [
        {"Language": "SFX", "ShortName": "all", "Path": "all.bnk",
         "IncludedEvents": [{"Name": "Hello", "ObjectPath": "\\all\\Voice\\npc\\all"}]},
        {"Language": "en", "ShortName": "voice", "Path": "en/voice.bnk"},
        {"Language": "ko", "ShortName": "voice", "Path": "ko/voice.bnk"}]}})",
                                            "en");
    EXPECT_THAT(info.EventIncludedBankPaths(), testing::ElementsAre("all.bnk"));
    EXPECT_EQ(*info.GetMediaBankPathByEventName("hello"), "en/voice.bnk");
    EXPECT_ANY_THROW(SoundBanksInfo::Parse("", "en"));
}

TEST(SoundManager, EveryGroundHasAFootstep) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    for (const Biome biome : EnumValues<Biome>()) {
        for (int depth = 0; depth <= 4; ++depth) {
            const auto ground = SoundEventMaterialSwitch::Get(biome, depth);
            const auto id = SoundManager::PlayEvent("footstep", SoundPosition::Fix({}), ground);
            EXPECT_GT(SoundManager::GetSoundInstance(id)->Duration, 0) << ground.State;
        }
    }
    EXPECT_EQ(SoundEventMaterialSwitch::Get(Biome::Lake, 0).State, "LakeFoot");
}

TEST(SoundManager, AFullPoolGivesUpItsOldestSlotButNeverAnExclusiveOne) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    const auto music = SoundManager::PlayEvent("title_theme", SoundPosition{}, true);
    const auto oldest = SoundManager::PlayEvent("ui_click", SoundPosition{});
    for (int count = 0; count < 22; ++count) SoundManager::PlayEvent("ambience_sea", SoundPosition{});
    const auto newest = SoundManager::PlayEvent("ambience_wind", SoundPosition{});
    RunFor(1);
    EXPECT_FALSE(SoundManager::GetSoundInstance(oldest));
    EXPECT_TRUE(SoundManager::IsPlaying(newest)) << "The end of the click must not free its old slot";

    SoundManager::StopEvent(music, 0.5f);
    RunFor(0.3);
    EXPECT_TRUE(SoundManager::IsPlaying(music));
    RunFor(0.3);
    EXPECT_FALSE(SoundManager::IsPlaying(music));
}

TEST(SoundManager, ALoopEndsWithTheNodeThatItFollows) {
    ASSERT_EQ(LoadBanks(), State::Loaded);
    const Ref<Node> target = Node::Create("target");
    const auto loop = SoundManager::PlayEvent("ambience_wind", SoundPosition::Chase(target), true);
    RunFor(0.5);
    target->Destroy();
    RunFor(1);
    EXPECT_FALSE(SoundManager::IsPlaying(loop));
    EXPECT_FALSE(SoundManager::IsPlaying(SoundManager::PlayEvent("ui_click", SoundPosition::Chase(target))));
}

} // namespace
} // namespace Tarvish
