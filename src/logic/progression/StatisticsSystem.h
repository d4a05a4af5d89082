// The player's level, experience and abilities as the server last reported them, and the rewards it reports.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "logic/notification/Notification.h"
#include "net/messages/progression/Statistics.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Rewarded;
}

namespace Logic::LearningGuide {
class Advice;
class AdviceCategory;
} // namespace Logic::LearningGuide

namespace Yaml {
struct Advice;
struct AdviceCategory;
struct Title;
} // namespace Yaml

struct SoundSwitch;

class StatisticsSystem : public GameSystem<StatisticsSystem> {
    COMPONENT(StatisticsSystem, GameSystem)

public:
    /// One for every reward the player receives.
    Event<const Messages::Rewarded&> Rewarded;
    Event<> StatisticsUpdated;
    /// (previous level, new level); the previous one is -1 at the first statistics.
    Event<int, int> LevelChanged;
    /// Experience that an entity has gained: the local player, or a pet.
    Event<const Messages::ExpGained&> ExpGained;

    /// -1 until the server has told.
    int Level() const { return _hasStatistics ? _statistics.Level : -1; }
    /// The total experience; -1 until the server has told.
    int Exp() const { return _hasStatistics ? _statistics.Exp : -1; }
    const Messages::Statistics& Statistics() const { return _statistics; }
    /// The total experience at which the level begins and ends; 0 for an end that the table does not know.
    static std::pair<int, int> GetExpRange(int level);

    /// Null when there is none of that id.
    static const Yaml::Title* GetTitle(const std::string& id);
    /// The first learning-guide advice whose reward is that title; null for none.
    static const Yaml::Advice* GetAdviceByTitleId(const std::string& titleId);
    static const Yaml::AdviceCategory* GetAdviceCategory(const std::string& id);
    /// The learning guide's curricula and their categories, in table order; made on first use.
    const std::vector<std::unique_ptr<Logic::LearningGuide::Advice>>& Advices();
    const std::vector<std::unique_ptr<Logic::LearningGuide::AdviceCategory>>& AdviceCategories();
    /// Null for none of that id.
    Logic::LearningGuide::Advice* GetAdvice(const std::string& id);
    /// The index-th curriculum of the category; null past its end.
    Logic::LearningGuide::Advice* GetAdvice(const Logic::LearningGuide::AdviceCategory& category, int index);
    Logic::LearningGuide::AdviceCategory* GetAdviceCategoryOf(const Logic::LearningGuide::Advice& advice);
    /// Whether a curriculum of the category has a reward to take (important), or is the target with a skill to
    /// learn (normal).
    std::pair<bool, NotificationType> GetAdviceCategoryNotification(const std::string& categoryId);
    /// The switch "player_level" for the player's level, which some sounds follow.
    SoundSwitch GetPlayerLevelSoundSwitch() const;

    // TODO(statistics): the abilities, the modifiers and their requests.

private:
    void OnAwake() override;

    Messages::Statistics _statistics;
    bool _hasStatistics = false;
    std::vector<std::unique_ptr<Logic::LearningGuide::Advice>> _advices;
    std::vector<std::unique_ptr<Logic::LearningGuide::AdviceCategory>> _adviceCategories;
    const void* _advicesTable = nullptr;
    const void* _adviceCategoriesTable = nullptr;
};

} // namespace Tarvish
