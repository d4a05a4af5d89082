// The player's level, experience and abilities as the server last reported them, and the rewards it reports.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "logic/notification/Notification.h"
#include "logic/progression/statistics/Titles.h"
#include "net/messages/progression/Statistics.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Rewarded;
struct RewardInfo;
struct SupportRequest;
struct Welcome;
} // namespace Messages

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
    /// The previous level, -1 for the first record, and the new one; before StatisticsUpdated.
    Event<int, int> LevelChanged;
    Event<> StatisticsUpdated;
    /// After a title list has been applied.
    Event<> TitleUpdated;
    Event<> ResistanceExpCapUpdated;
    /// Experience that an entity has gained: the local player, or a pet.
    Event<const Messages::ExpGained&> ExpGained;

    /// -1 until the server has told.
    int Level() const { return _hasStatistics ? _statistics.Level : -1; }
    /// The total experience; -1 until the server has told.
    int Exp() const { return _hasStatistics ? _statistics.Exp : -1; }
    const Messages::Statistics& Statistics() const { return _statistics; }
    bool HasStatistics() const { return _hasStatistics; }
    /// Up to the constants' newbie level, and before the server has told.
    bool IsNewbie() const;
    /// The level, the experience gained within it and the experience it spans; all -1 until the server has told.
    struct LevelProgress {
        int Level = -1;
        int Current = -1;
        int Span = -1;
    };
    LevelProgress GetLevel() const;
    /// The total experience at which the level begins and ends; 0 for an end that the table does not know.
    static std::pair<int, int> GetExpRange(int level);

    /// 1 when unknown.
    int GetResistanceLevel(Shared::Ability::Derived type) const;
    int GetResistanceExp(Shared::Ability::Derived type) const;
    /// The experience within the resistance's level, and what the level spans.
    std::pair<int, int> GetCurrentAndMaxResistanceExp(Shared::Ability::Derived type) const;
    /// All zero when there is none.
    Messages::ResistanceExpCap GetResistanceExpCap(Shared::Ability::Derived type) const;
    /// The mean, halves to even; 1 when unknown.
    int GetAverageResistanceLevel() const;
    float GetModifier(const std::string& name, float defaultValue) const;
    float GetDeriveds(Shared::Ability::Derived type, float defaultValue) const;
    /// What the server told of an ability: 0 before any statistics came, as every figure reads then, and none when
    /// they came without it (the local island tells only what it keeps).
    std::optional<float> ToldDeriveds(Shared::Ability::Derived type) const;
    std::optional<int> ToldBasic(Shared::Ability::Basic type) const;
    /// The colour of another's level against the player's: grey far below, green below, yellow near, orange above.
    static Color RelativeLevelColor(int levelDifference);

    void RequestResistanceExpCaps();
    /// Shows that title; a locked or unknown one shows none.
    void SelectTitle(const std::string& id);
    const std::vector<Logic::Statistics::Title>& Titles() const { return _titles; }
    const Logic::Statistics::FavoriteTitles& FavoriteTitles() const { return _favoriteTitles; }
    Logic::Statistics::FavoriteTitles& FavoriteTitles() { return _favoriteTitles; }
    /// The player's title of that id; null when there is none.
    const Logic::Statistics::Title* FindTitle(const std::string& id) const;
    /// One title a row of the table, all locked.
    void InitTitles();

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

private:
    void OnAwake() override;
    void OnReady();
    void OnStatistics(const Messages::Statistics& statistics);
    void OnTitles(const Messages::Titles& titles);
    void OnWelcome(const Messages::Welcome& welcome);
    /// Keeps the caps, asked for or sent unasked, and asks again once the first of them to run out has.
    void OnResistanceExpCaps(const Messages::ResistanceExpCaps& caps);

    Messages::Statistics _statistics;
    bool _hasStatistics = false;
    std::optional<OrderedMap<Shared::Ability::Derived, Messages::ResistanceExpCap>> _caps;
    /// Counts the caps that came, so that only the latest schedules the next request.
    int _capsReceived = 0;
    std::vector<Logic::Statistics::Title> _titles;
    bool _titlesApplied = false;
    Logic::Statistics::FavoriteTitles _favoriteTitles;
    std::vector<std::unique_ptr<Logic::LearningGuide::Advice>> _advices;
    std::vector<std::unique_ptr<Logic::LearningGuide::AdviceCategory>> _adviceCategories;
    const void* _advicesTable = nullptr;
    const void* _adviceCategoriesTable = nullptr;
};

namespace RewardExtension {
/// The reward grants nothing; a present but empty list counts as granting.
bool IsEmpty(const Messages::RewardInfo& reward);
} // namespace RewardExtension

namespace SupportRequestExtension {
/// Some are left, or there is no limit.
bool IsAvailable(const Messages::SupportRequest& request);
} // namespace SupportRequestExtension

} // namespace Tarvish
