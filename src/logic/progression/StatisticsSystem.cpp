#include "logic/progression/StatisticsSystem.h"

#include "audio/SoundTypes.h"
#include "data/player/PlayerEntities.h"
#include "data/progress/Advices.h"
#include "data/progress/Titles.h"
#include "logic/learningguide/Advice.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/shop/RewardEffects.h"

namespace Tarvish {

DEFINE_COMPONENT(StatisticsSystem);

void StatisticsSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::Statistics>(this, [this](const Messages::Statistics& statistics, const auto&) {
        const int previous = Level();
        _statistics = statistics;
        _hasStatistics = true;
        StatisticsUpdated.Raise();
        if (previous != Level()) LevelChanged.Raise(previous, Level());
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

const std::vector<std::unique_ptr<Logic::LearningGuide::Advice>>& StatisticsSystem::Advices() {
    // Screens and the learning guide hold these, so a table read again (in another language) is bound anew.
    const auto& table = Yaml::AdviceYaml::All();
    if (std::exchange(_advicesTable, &table) == &table) return _advices;
    for (const auto& [id, record] : table) {
        const auto known = std::ranges::find(_advices, id, &Logic::LearningGuide::Advice::Id);
        if (known != _advices.end())
            (*known)->Rebind(record);
        else
            _advices.push_back(std::make_unique<Logic::LearningGuide::Advice>(id, record));
    }
    return _advices;
}

const std::vector<std::unique_ptr<Logic::LearningGuide::AdviceCategory>>& StatisticsSystem::AdviceCategories() {
    const auto* table = Yaml::AdviceCategoriesYaml::Instance();
    if (!table || std::exchange(_adviceCategoriesTable, table) == table) return _adviceCategories;
    for (const auto& record : table->categories) {
        const auto known = std::ranges::find_if(
            _adviceCategories, [&record](const auto& category) { return category->Id() == record.id; });
        if (known != _adviceCategories.end())
            (*known)->Rebind(record);
        else
            _adviceCategories.push_back(std::make_unique<Logic::LearningGuide::AdviceCategory>(record));
    }
    return _adviceCategories;
}

Logic::LearningGuide::Advice* StatisticsSystem::GetAdvice(const std::string& id) {
    for (const auto& advice : Advices()) {
        if (advice->Id == id) return advice.get();
    }
    return nullptr;
}

Logic::LearningGuide::Advice* StatisticsSystem::GetAdvice(const Logic::LearningGuide::AdviceCategory& category,
                                                          int index) {
    for (const auto& advice : Advices()) {
        if (advice->Category() == category.Id() && index-- == 0) return advice.get();
    }
    return nullptr;
}

Logic::LearningGuide::AdviceCategory*
StatisticsSystem::GetAdviceCategoryOf(const Logic::LearningGuide::Advice& advice) {
    for (const auto& category : AdviceCategories()) {
        if (category->Id() == advice.Category()) return category.get();
    }
    return nullptr;
}

std::pair<bool, NotificationType> StatisticsSystem::GetAdviceCategoryNotification(const std::string& categoryId) {
    auto guide = LearningGuideSystem::Instance();
    bool targeted = false;
    for (const auto& advice : Advices()) {
        if (advice->Category() != categoryId) continue;
        const auto* achievement = guide->GetAchievementState(advice->RewardTitleId());
        if (achievement && achievement->CanReward) return {true, NotificationType::Important};
        targeted |= guide->TargetAdvice() == advice.get() && guide->HasLearnableSkillForCurrentTitle();
    }
    return {targeted, NotificationType::Normal};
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
