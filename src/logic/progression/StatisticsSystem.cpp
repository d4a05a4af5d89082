#include "logic/progression/StatisticsSystem.h"

#include "audio/SoundTypes.h"
#include "data/player/PlayerEntities.h"
#include "data/progress/Advices.h"
#include "data/progress/Titles.h"
#include "net/Connections.h"
#include "net/messages/shop/RewardEffects.h"

namespace Tarvish {

DEFINE_COMPONENT(StatisticsSystem);

void StatisticsSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::Statistics>(this, [this](const Messages::Statistics& statistics, const auto&) {
        _statistics = statistics;
        _hasStatistics = true;
        StatisticsUpdated.Raise();
    });
    server.On<Messages::ExpGained>(this,
                                   [this](const Messages::ExpGained& gained, const auto&) { ExpGained.Raise(gained); });
    server.On<Messages::Rewarded>(this,
                                  [this](const Messages::Rewarded& reward, const auto&) { Rewarded.Raise(reward); });
}

std::pair<int, int> StatisticsSystem::GetExpRange(int level) {
    const auto* table = Yaml::PlayerStatistics::Instance();
    if (!table) return {0, 0};
    const auto& thresholds = table->level_thresholds;
    const auto at = [&thresholds](int index) {
        return index >= 0 && index < static_cast<int>(thresholds.size()) ? thresholds[index] : 0;
    };
    return {at(level - 2), at(level - 1)};
}

const Yaml::Title* StatisticsSystem::GetTitle(const std::string& id) {
    return Yaml::TitleYaml::Get(id);
}

const Yaml::Advice* StatisticsSystem::GetAdviceByTitleId(const std::string& titleId) {
    for (const auto& [id, advice] : Yaml::AdviceYaml::All()) {
        if (advice.reward_title_id == titleId) return &advice;
    }
    return nullptr;
}

const Yaml::AdviceCategory* StatisticsSystem::GetAdviceCategory(const std::string& id) {
    const auto* table = Yaml::AdviceCategoriesYaml::Instance();
    if (!table) return nullptr;
    const auto found = std::ranges::find(table->categories, id, &Yaml::AdviceCategory::id);
    return found != table->categories.end() ? &*found : nullptr;
}

SoundSwitch StatisticsSystem::GetPlayerLevelSoundSwitch() const {
    constexpr int HighLevel = 30, MiddleLevel = 10;
    const int level = Level();
    return {.Group = SoundSwitch::PlayerLevel,
            .State = level > HighLevel     ? SoundSwitch::PlayerLevelAbove30
                     : level > MiddleLevel ? SoundSwitch::PlayerLevelAbove10
                                           : SoundSwitch::PlayerLevelLessThanOrEqual9};
}

} // namespace Tarvish
