/*
 * Keeps the last statistics, title list and resistance caps that the server sent, and answers
 * screens from these copies instead of asking each time. OnAwake hooks the message handlers before
 * OnReady sends the first requests, so that each answer finds its handler. Handlers store a record
 * before raising its event, and the getters fall back to a default while _hasStatistics is false.
 * The learning guide's advices and categories are built here on first use and then updated in
 * place, because others hold on to them. Two small helpers at the end judge rewards and support
 * requests.
 */
#include "logic/progression/StatisticsSystem.h"

#include "app/GameManager.h"
#include "audio/SoundTypes.h"
#include "core/scene/QUtility.h"
#include "data/constants/Constants.h"
#include "data/player/PlayerEntities.h"
#include "data/progress/Advices.h"
#include "data/progress/Titles.h"
#include "data/util/Loader.h"
#include "logic/learningguide/Advice.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/SupportRequests.h"
#include "net/messages/session/Session.h"
#include "net/messages/shop/RewardEffects.h"
#include "ui/toolkit/text/PresetColor.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(StatisticsSystem);

namespace {

// Does nothing while no system exists; OnAwake fills the titles itself then. Rows made anew start
// locked and stay so until the next title list from the server.
const Yaml::Util::TableCallback<Yaml::TitleYaml> initializeTitles{[](const Yaml::TitleYaml&) {
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->InitTitles();
}};

} // namespace

void StatisticsSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::Statistics>(this, &StatisticsSystem::OnStatistics);
    server.On<Messages::ExpGained>(this,
                                   [this](const Messages::ExpGained& gained, const auto&) { ExpGained.Raise(gained); });
    server.On<Messages::Titles>(this, &StatisticsSystem::OnTitles);
    server.On<Messages::Rewarded>(this,
                                  [this](const Messages::Rewarded& reward, const auto&) { Rewarded.Raise(reward); });
    server.On<Messages::ResistanceExpCaps>(this, &StatisticsSystem::OnResistanceExpCaps);
    InitTitles();
    // Without a game manager the server handlers above still work, but OnReady and OnWelcome are
    // not hooked: the first requests do not go out and the favourite titles are not loaded.
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->AddOnReady(this, &StatisticsSystem::OnReady);
    GameManager::Instance()->WelcomeReceived.Add(this, &StatisticsSystem::OnWelcome);
}

void StatisticsSystem::OnReady() {
    // A local server gives the statistics with the entering records, and keeps no titles or caps.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(Messages::GetTitles{});
    Connections::Frontend().Send(Messages::GetStatistics{});
    RequestResistanceExpCaps();
}

void StatisticsSystem::OnWelcome(const Messages::Welcome& welcome) {
    _favoriteTitles.Load(welcome.Storage);
}

void StatisticsSystem::OnStatistics(const Messages::Statistics& statistics) {
    // Must be read before the record is replaced. Level() gives -1 while _hasStatistics is false,
    // so a first record of level 5 raises LevelChanged with -1 and 5.
    const int previous = Level();
    _statistics = statistics;
    _hasStatistics = true;
    // Raised once the new record is in place, so a listener that calls the getters reads the new
    // level. A record of the same level raises StatisticsUpdated alone.
    if (previous != _statistics.Level) LevelChanged.Raise(previous, _statistics.Level);
    StatisticsUpdated.Raise();
}

bool StatisticsSystem::IsNewbie() const {
    const auto* constants = Yaml::Constants::Instance();
    // Once statistics are in, a missing constants table makes nobody a newbie. The limit itself
    // still counts: with a NewbieLevel of 5, level 5 is a newbie and level 6 is not.
    return !_hasStatistics || (constants && Level() <= constants->NewbieLevel);
}

StatisticsSystem::LevelProgress StatisticsSystem::GetLevel() const {
    if (!_hasStatistics) return {};
    const auto [start, end] = GetExpRange(_statistics.Level);
    // A server may count more experience than the level's band holds (the local server gives every character far more
    // than the top level needs): the gauge and its figures stay within the band.
    const int span = end - start;
    // In a band from 100 to 250, a total of 180 gives 80 of 150, and a total of 400 gives 150 of
    // 150. The clamp is skipped when the span is not positive, as it can be when the table does
    // not know the level's end: std::clamp is undefined when its upper bound lies below the lower.
    const int current = _statistics.Exp - start;
    return {.Level = _statistics.Level, .Current = span > 0 ? std::clamp(current, 0, span) : current, .Span = span};
}

std::pair<int, int> StatisticsSystem::GetExpRange(int level) {
    const auto* table = Yaml::PlayerStatistics::Instance();
    if (!table) return {0, 0};
    const auto& thresholds = table->level_thresholds;
    // Entry n, counted from 0, is the total at which level n + 1 ends, so a level begins at entry
    // level - 2. With {100, 250, 500}, level 2 gives {100, 250}. Level 1 asks for entry -1, reads
    // 0 and gives {0, 100}; level 4 runs past the end and gives {500, 0}.
    const auto at = [&thresholds](int index) {
        return index >= 0 && index < static_cast<int>(thresholds.size()) ? thresholds[index] : 0;
    };
    return {at(level - 2), at(level - 1)};
}

const Yaml::Title* StatisticsSystem::GetTitle(const std::string& id) {
    return Yaml::TitleYaml::Get(id);
}

const Yaml::Advice* StatisticsSystem::GetAdviceByTitleId(const std::string& titleId) {
    // The table is keyed by advice id, so finding one by its title takes a walk through the rows.
    for (const auto& [id, advice] : Yaml::AdviceYaml::All()) {
        if (advice.reward_title_id == titleId) return &advice;
    }
    return nullptr;
}

const Yaml::AdviceCategory* StatisticsSystem::GetAdviceCategory(const std::string& id) {
    const auto* table = Yaml::AdviceCategoriesYaml::Instance();
    if (!table) return nullptr;
    const auto found = std::ranges::find(table->categories, id, &Yaml::AdviceCategory::id);
    // The pointer leads into the table's own list; the caller does not own it.
    return found != table->categories.end() ? &*found : nullptr;
}

const std::vector<std::unique_ptr<Logic::LearningGuide::Advice>>& StatisticsSystem::Advices() {
    // Screens and the learning guide hold these, so a table read again (in another language) is bound anew.
    const auto& table = Yaml::AdviceYaml::All();
    // The table's address tells whether it was seen before. The exchange stores the new address in
    // the same step, so the loop below runs once for each change of address.
    if (std::exchange(_advicesTable, &table) == &table) return _advices;
    for (const auto& [id, record] : table) {
        // A known id keeps its object and its place and only takes the new record, so pointers
        // held elsewhere stay good. New ids go to the end; the vector holds unique_ptrs, so its
        // growth does not move the advices themselves.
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
    // The null test comes first, so a table not yet read leaves the stored address alone and the
    // categories are still built once it is there.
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
        // Only an advice of the category counts the index down: index 1 passes over the first
        // match and returns the second. A negative index never meets 0 and ends in null.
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
        // A reward to take settles the answer at once. The target is only remembered, so a reward
        // further down the list still wins over it.
        if (achievement && achievement->CanReward) return {true, NotificationType::Important};
        // Compares addresses, which works because Advices() keeps the same object for an id when
        // the table changes.
        targeted |= guide->TargetAdvice() == advice.get() && guide->HasLearnableSkillForCurrentTitle();
    }
    return {targeted, NotificationType::Normal};
}

SoundSwitch StatisticsSystem::GetPlayerLevelSoundSwitch() const {
    constexpr int HighLevel = 30, MiddleLevel = 10;
    // Each limit belongs to the higher step: 9 gives the lowest state, 10 and 29 the middle one,
    // 30 the highest. Before any statistics the level is -1, which gives the lowest too.
    const int level = Level();
    return {.Group = SoundSwitch::PlayerLevel,
            .State = level >= HighLevel     ? SoundSwitch::PlayerLevelAbove30
                     : level >= MiddleLevel ? SoundSwitch::PlayerLevelAbove10
                                            : SoundSwitch::PlayerLevelLessThanOrEqual9};
}

// ---- Resistances and abilities ----

int StatisticsSystem::GetResistanceLevel(Shared::Ability::Derived type) const {
    if (!_hasStatistics) return 1;
    const auto found = _statistics.ResistanceLevels.find(type);
    return found == _statistics.ResistanceLevels.end() ? 1 : found->second;
}

int StatisticsSystem::GetResistanceExp(Shared::Ability::Derived type) const {
    if (!_hasStatistics) return 0;
    const auto found = _statistics.ResistanceExps.find(type);
    return found == _statistics.ResistanceExps.end() ? 0 : found->second;
}

std::pair<int, int> StatisticsSystem::GetCurrentAndMaxResistanceExp(Shared::Ability::Derived type) const {
    const auto* table = Yaml::PlayerStatistics::Instance();
    const std::vector<int> empty;
    const auto& thresholds = table ? table->ResistanceExpTable : empty;
    const int level = GetResistanceLevel(type), exp = GetResistanceExp(type);
    // Past the end of the table the last step counts; without a table there are no steps.
    if (thresholds.empty()) return {exp, 0};
    const int last = static_cast<int>(thresholds.size()) - 1;
    // The table holds totals, so the level's start is taken off both figures. With {100, 300,
    // 600}, level 2 and 150 experience give 50 of 200; level 1 starts at 0. At level 4 both
    // indexes clamp to the last entry and the span is 0, so a caller has to check it before
    // dividing.
    const int base = level > 1 ? thresholds[std::clamp(level - 2, 0, last)] : 0;
    const int top = thresholds[std::clamp(level - 1, 0, last)];
    return {exp - base, top - base};
}

Messages::ResistanceExpCap StatisticsSystem::GetResistanceExpCap(Shared::Ability::Derived type) const {
    if (!_caps) return {};
    const auto found = _caps->find(type);
    return found == _caps->end() ? Messages::ResistanceExpCap{} : found->second;
}

int StatisticsSystem::GetAverageResistanceLevel() const {
    if (!_hasStatistics || _statistics.ResistanceLevels.empty()) return 1;
    double sum = 0;
    for (const auto& [type, level] : _statistics.ResistanceLevels) sum += level;
    // In the default rounding mode levels 2 and 3 average 2.5 and give 2, while 3 and 4 average
    // 3.5 and give 4.
    return static_cast<int>(std::nearbyint(sum / static_cast<double>(_statistics.ResistanceLevels.size())));
}

float StatisticsSystem::GetModifier(const std::string& name, float defaultValue) const {
    if (!_hasStatistics || name.empty()) return defaultValue;
    const auto found = _statistics.Modifiers.find(name);
    return found == _statistics.Modifiers.end() ? defaultValue : found->second;
}

float StatisticsSystem::GetDeriveds(Shared::Ability::Derived type, float defaultValue) const {
    if (!_hasStatistics) return defaultValue;
    const auto found = _statistics.DerivedsAbilities.find(type);
    return found == _statistics.DerivedsAbilities.end() ? defaultValue : found->second;
}

// GetDeriveds hides a missing entry behind the caller's default; this one lets the caller tell a
// missing entry from a value of 0.
std::optional<float> StatisticsSystem::ToldDeriveds(Shared::Ability::Derived type) const {
    if (!_hasStatistics) return 0.f;
    const auto found = _statistics.DerivedsAbilities.find(type);
    if (found == _statistics.DerivedsAbilities.end()) return std::nullopt;
    return found->second;
}

std::optional<int> StatisticsSystem::ToldBasic(Shared::Ability::Basic type) const {
    if (!_hasStatistics) return 0;
    const auto found = _statistics.BasicAbilities.find(type);
    if (found == _statistics.BasicAbilities.end()) return std::nullopt;
    return found->second;
}

Color StatisticsSystem::RelativeLevelColor(int levelDifference) {
    // The difference is the other's level minus the player's: -4 and less is grey, -3 to -1 green,
    // 0 to 3 yellow, 4 and more orange. The tests run upwards, so each needs only its upper limit.
    if (levelDifference <= -4) return PresetColor::UISilverGray;
    if (levelDifference < 0) return PresetColor::UIGreen;
    if (levelDifference <= 3) return PresetColor::UIYellow;
    return PresetColor::UIDarkOrange;
}

void StatisticsSystem::RequestResistanceExpCaps() {
    // Asked on arrival and when a cap runs out, for no screen: a server that does not answer is not the player's news.
    Connections::Frontend()
        .Send(Messages::GetResistanceExpCaps{})
        .Quiet()
        .On<Messages::ResistanceExpCaps>(this, &StatisticsSystem::OnResistanceExpCaps);
}

void StatisticsSystem::OnResistanceExpCaps(const Messages::ResistanceExpCaps& caps) {
    _caps = caps.Caps;
    ResistanceExpCapUpdated.Raise();
    // The caps may come in any order, and a reset that has passed asks nothing: the server already sent what followed.
    const double now = Connections::Frontend().GetPredictedServerTime();
    double left = 0;
    for (const auto& [type, cap] : caps.Caps) {
        const double until = cap.ExpiresAt - now;
        // Keeps the nearest reset still ahead; 0 can stand for none because only positive values
        // are taken. With now at 1000 and caps ending at 990, 1060 and 1300, the first is passed
        // over, left ends as 60 and the call is delayed by 61.
        if (until > 0 && (left == 0 || until < left)) left = until;
    }
    // Counted before the early return, so that caps without a coming reset also cancel the request
    // that earlier ones scheduled.
    const int received = ++_capsReceived;
    if (left == 0) return;
    QUtility::DelayedCall(
        this,
        [this, received] {
            if (received == _capsReceived) RequestResistanceExpCaps();
        },
        static_cast<float>(left) + 1);
}

// ---- Titles ----

void StatisticsSystem::InitTitles() {
    _titles.clear();
    for (const auto& [id, title] : Yaml::TitleYaml::All()) _titles.push_back({.Id = id});
}

void StatisticsSystem::OnTitles(const Messages::Titles& titles) {
    // InitTitles must have made the rows first. A list that finds none is dropped: it raises no
    // event and does not count as the first.
    if (_titles.empty()) return;
    for (auto& title : _titles) {
        const bool unlocked = std::ranges::count(titles.TitleIds, title.Id) > 0;
        if (unlocked == title.Enabled) continue;
        title.Enabled = unlocked;
        // The first list only tells what the player already had, so it marks nothing as new; a
        // title that a later list changes is marked.
        if (_titlesApplied) title.IsNew = true;
    }
    _titlesApplied = true;
    TitleUpdated.Raise();
}

const Logic::Statistics::Title* StatisticsSystem::FindTitle(const std::string& id) const {
    const auto found = std::ranges::find(_titles, id, &Logic::Statistics::Title::Id);
    return found == _titles.end() ? nullptr : &*found;
}

void StatisticsSystem::SelectTitle(const std::string& id) {
    // Titles are earned and carried on an online server; offline there is only "no title" to choose.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // Enabled comes from the last title list applied, so until one has arrived a title counts as
    // locked here.
    const auto* title = FindTitle(id);
    Connections::Frontend().Send(Messages::SelectTitle{.TitleId = title && title->Enabled ? id : std::string()}, true);
}

bool RewardExtension::IsEmpty(const Messages::RewardInfo& reward) {
    // The kinds are tested by hand: one added to RewardInfo has to be added here too, or a reward
    // of that kind alone would count as empty.
    return !reward.Exp && !reward.SkillPoints && !reward.UsableSkillPoints && !reward.QuestScore && !reward.Currency &&
           !reward.Abilities && !reward.DerivedAbilities && !reward.UnlockedSkills && !reward.Titles &&
           !reward.FriendshipPoint && !reward.Items && !reward.RandomItems && !reward.Vouchers && !reward.RecipeIds &&
           !reward.BlueprintIds && !reward.Memos;
}

bool SupportRequestExtension::IsAvailable(const Messages::SupportRequest& request) {
    // With a MaxCount of 0 the remaining count does not matter: 0 left of 5 is unavailable, 0 of 0
    // is available.
    return request.RemainCount > 0 || request.MaxCount == 0;
}

} // namespace Tarvish
