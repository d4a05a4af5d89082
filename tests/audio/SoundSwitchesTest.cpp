// The switches that the game sets on its sounds, each answered by a layer: those that the alarms and the island set
// on its music, and the player's level on every sound that the reward banners play.
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundEventInstance.h"
#include "audio/SoundManager.h"
#include "core/shared/Region.h"
#include "engine/audio/Audio.h"
#include "engine/io/Content.h"
#include "engine/templates/Xml.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/skin/InterfaceVolume.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace Tarvish {
namespace {

using namespace Testing;
template <class T>
using ByGroup = std::map<std::string, T, std::less<>>;

XmlElement ReadTemplate(std::string_view name) {
    const auto text = Content::Read(name);
    EXPECT_TRUE(text) << name;
    return XmlElement::Parse(text.value_or("<Node/>"), name);
}

void VisitAll(const XmlElement& element, const std::function<void(const XmlElement&)>& visit) {
    visit(element);
    for (const XmlElement& child : element.Children) VisitAll(child, visit);
}

const XmlElement* Child(const XmlElement& element, std::string_view name) {
    const auto found = std::ranges::find(element.Children, name, &XmlElement::Name);
    return found == element.Children.end() ? nullptr : &*found;
}

/// The piece of each island that starts with a switch, by the switch's group, and that first state.
ByGroup<std::pair<std::string, std::string>> IslandsMusicBySwitch() {
    ByGroup<std::pair<std::string, std::string>> music;
    VisitAll(ReadTemplate("scenes/Main.xml"), [&](const XmlElement& element) {
        if (element.Name != "template-bgm") return;
        for (const XmlElement& island : element.Children) {
            const XmlElement* bgm = Child(island, "bgm");
            const XmlElement* first = Child(island, "switch");
            if (bgm && first)
                music[std::string(first->Value("group"))] = {std::string(bgm->Value("start-event")),
                                                             std::string(first->Value("state"))};
        }
    });
    return music;
}

/// Every state that an alarm sets on the music, by its group: at a start, by the day and by the weather.
ByGroup<std::vector<std::string>> StatesTheAlarmsSet() {
    ByGroup<std::vector<std::string>> states;
    VisitAll(ReadTemplate("ui/screens/alarms/AlarmGroup.xml"), [&](const XmlElement& alarm) {
        const std::string_view group = alarm.Value("bgm-switch-group-name");
        if (group.empty()) return;
        auto& set = states[std::string(group)];
        if (const auto ready = alarm.Value("bgm-switch-for-ready"); !ready.empty()) set.emplace_back(ready);
        VisitAll(alarm, [&](const XmlElement& inner) {
            if (inner.Name == "bgm-switches-for-date-change")
                for (const XmlElement& day : inner.Children) set.push_back(day.Text);
            if (const auto weather = inner.Value("bgm-name"); !weather.empty()) set.emplace_back(weather);
        });
    });
    return states;
}

void LoadBanks() {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance()->BankLoadState() == SoundBanksLoader::State::Loaded; }));
    SoundManager::SetBgmVolume(1);
}

/// How loud the event is with the switch, once its layers have come in.
float Loudness(std::string_view event, const SoundSwitch& with, double settling = 3.1) {
    const auto id = SoundManager::PlayEvent(event, SoundPosition{}, with, true);
    RunFor(settling);
    const SoundEventInstance* playing = SoundManager::GetSoundInstance(id);
    const float loudness = playing ? Audio::Loudness(playing->PlayingId()) : 0;
    SoundManager::StopEvent(id);
    RunFor(0.05);
    return loudness;
}

TEST(SoundSwitches, EveryStateThatAnAlarmSetsIsHeardInItsIslandsMusic) {
    const auto music = IslandsMusicBySwitch();
    const auto states = StatesTheAlarmsSet();
    ASSERT_THAT(states, testing::Contains(testing::Key("WarpRush")));
    ASSERT_THAT(states, testing::Contains(testing::Key("PvpIsland")));
    LoadBanks();
    for (const auto& [group, set] : states) {
        const auto island = music.find(group);
        ASSERT_NE(island, music.end()) << "no island's music starts with the switch " << group;
        const auto& [event, first] = island->second;
        std::vector<std::string> all = set;
        all.push_back(first);
        for (const std::string& state : all)
            EXPECT_GT(Loudness(event, {group, state}), 0.2f) << event << " with " << group << "=" << state;
    }
}

TEST(SoundSwitches, ARiskyIslandsMusicTurnsWithItsLevel) {
    const XmlElement scene = ReadTemplate("scenes/Main.xml");
    std::string risky;
    VisitAll(scene, [&](const XmlElement& element) {
        const auto role = static_cast<std::size_t>(Shared::Region::Role::Risky);
        if (element.Name == "region-bgm" && role < element.Children.size())
            risky = element.Children[role].Value("start-event");
    });
    ASSERT_FALSE(risky.empty());
    LoadBanks();
    for (const char* level : {SoundSwitch::MapLevelUnder30, SoundSwitch::MapLevelMoreThan30})
        EXPECT_GT(Loudness(risky, {SoundSwitch::MapLevelForBgm, level}), 0.2f) << risky << " at " << level;
    EXPECT_EQ(Loudness(risky, {SoundSwitch::MapLevelForBgm, "unknown"}), 0)
        << "each level chooses a layer of its own, and none plays for every level";
}

/// Every sound that the reward banners play, and so play with the player's level: each option's own, as the alarms'
/// template names them, and those that a gathering's outcome plays in their place.
std::vector<std::string> SoundsPlayedWithTheLevel() {
    std::vector<std::string> sounds;
    VisitAll(ReadTemplate("ui/screens/alarms/AlarmGroup.xml"), [&](const XmlElement& element) {
        if (element.Name != "effect-option-list") return;
        for (const XmlElement& option : element.Children)
            if (const auto sound = option.Value("sound");
                !sound.empty() && std::ranges::find(sounds, sound) == sounds.end())
                sounds.emplace_back(sound);
    });
    for (const char* gathered : {"UI_Gathering_Fail_01", "UI_Gathering_Success_01", "UI_Gathering_Great_01"})
        sounds.emplace_back(gathered);
    return sounds;
}

// The sounds played with the player's level each grow fuller with it, and stay whole where they are played without
// one, also in a slot that the last caller played with a level.
TEST(SoundSwitches, EverySoundPlayedWithThePlayersLevelGrowsWithIt) {
    const std::vector<std::string> events = SoundsPlayedWithTheLevel();
    ASSERT_THAT(events, testing::IsSupersetOf({"ui_levelup", "ui_reward", "ui_reward_fail"}));
    LoadBanks();
    UISound::SetVolume(1);
    std::map<std::string, float, std::less<>> alone;
    for (const std::string& event : events) alone[event] = Loudness(event, {}, 0.05);
    for (const std::string& event : events) {
        const auto at = [&event](const char* level) {
            return Loudness(event, {SoundSwitch::PlayerLevel, level}, 0.05);
        };
        EXPECT_GT(alone[event], 0.2f) << event;
        EXPECT_EQ(at(SoundSwitch::PlayerLevelLessThanOrEqual9), alone[event]) << event;
        EXPECT_GT(at(SoundSwitch::PlayerLevelAbove10), alone[event]) << event;
        EXPECT_GT(at(SoundSwitch::PlayerLevelAbove30), at(SoundSwitch::PlayerLevelAbove10)) << event;
        EXPECT_EQ(Loudness(event, {}, 0.05), alone[event]) << event << " without a level, after one with";
    }
}

} // namespace
} // namespace Tarvish
