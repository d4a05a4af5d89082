// The reward banners of the alarm hub, one of each look, as the server's rewards fill them.
#include "Samples.h"
#include "core/text/L10N.h"
#include "data/progress/Advices.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmWar.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Gallery {

namespace {

using L10N::T::_;

/// The screen stays between pictures, so the banner of the one before goes first. A due one starts on the next frame.
void Show(Node& screen, AlarmRewardArgs args, RewardEffectType type) {
    constexpr const char* Key = "gallery";
    AlarmGroup& alarms = *screen.Get<AlarmGroup>();
    alarms.StopRewardAlarm(Key);
    alarms.RewardAlarm(Key, std::move(args), type);
    Frame::Step(0.02);
}

void LevelUp(Node& screen) {
    Show(screen, {.Main = _("[b]LEVEL {0}", 13), .Sub = _("레벨이 올랐습니다.")}, RewardEffectType::LevelUp);
}

void Hunt(Node& screen) {
    Show(screen,
         {.Main = L10N::T::Format("<em>{0}</em>", "Ruffled Boar"),
          .Sub = _("사냥 성공"),
          .Icon = {.Main = "icon_reward_hunt"}},
         RewardEffectType::Hunt);
}

void Found(Node& screen) {
    Show(screen, {.Main = _("워프 에너지 불균형점"), .Sub = _("발견"), .Icon = {.Main = "icon_reward_explore"}},
         RewardEffectType::ExplorePOI);
}

void Gathered(Node& screen) {
    Show(screen, {.Main = _("{0} x{1}", _("나뭇가지"), 3), .Sub = _("발견"), .Icon = {.Main = "icon_bag"}},
         RewardEffectType::Collect);
}

void Skills(Node& screen) {
    Show(screen,
         {.Main = _("{0:lv:}", 12),
          .Sub = _("채집"),
          .ExtraIcons = std::vector<ItemIcon>{{.Main = "icon_reward_hunt"},
                                              {.Main = "icon_reward_explore"},
                                              {.Main = "icon_bag"}}},
         RewardEffectType::MultipleSkillCategoryUp);
    Frame::Step(0.5);
}

/// A guide finished, named from its table as the screen names it, so that it reads in the player's language.
void Advice(Node& screen) {
    Yaml::Util::Loader::Load();
    const Yaml::Advice* advice = StatisticsSystem::GetAdviceByTitleId("homesteader");
    Show(screen,
         {.Main = L10N::T::Format("<em>{0}</em>", advice ? advice->name.ToString() : std::string()),
          .Sub = _("가이드 완료"),
          .Icon = {.Main = "icon_bag"}},
         RewardEffectType::AdviseReward);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.03);
}

void War(Node& screen, AlarmWar::BannerType type, std::optional<std::vector<std::string>> comment = {}) {
    screen.Get<AlarmGroup>()->War().Show(type, {}, std::move(comment));
    Frame::Step(0.02);
}

/// A warp-rush banner as its alarm plays it; only a warp-rush island has that alarm.
void Rush(Node& banner, std::string_view sprite, std::string text) {
    banner.SetActive(true);
    Part<UISprite>(banner, "Icon").SetSprite(sprite);
    Part<UILabel>(banner, "Label Main").SetText(text);
    banner.Get<TweenerPlayer>()->Play();
    Frame::Step(0.5);
}

const bool registered =
    AddSample("ui/screens/alarms/AlarmGroup", LevelUp, "level_up") &&
    AddSample("ui/screens/alarms/AlarmGroup", Hunt, "hunt") &&
    AddSample("ui/screens/alarms/AlarmGroup", Found, "found") &&
    AddSample("ui/screens/alarms/AlarmGroup", Gathered, "gathered") &&
    AddSample("ui/screens/alarms/AlarmGroup", Skills, "skills") &&
    AddSample("ui/screens/alarms/AlarmGroup", Advice, "advice") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup", [](Node& screen) { War(screen, AlarmWar::BannerType::Occupied); },
        "war_taken") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup",
        [](Node& screen) { War(screen, AlarmWar::BannerType::OtherOccupied, {{"Blue Herons"}}); }, "war_other") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup", [](Node& screen) { War(screen, AlarmWar::BannerType::DefenceSuccess); },
        "war_held") &&
    AddSample("ui/alarms/rush_banner", [](Node& banner) { Rush(banner, "icon_rush_date", _("생존 {0}일 차", 3)); }) &&
    AddSample(
        "ui/alarms/rush_banner", [](Node& banner) { Rush(banner, "icon_rush_night", _("밤이 찾아왔습니다")); },
        "night");

} // namespace

} // namespace Tarvish::Gallery
