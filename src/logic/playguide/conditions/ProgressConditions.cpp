/*
 * Starts guide flows on progress, travel, discoveries and answers to queries. Most conditions
 * listen to a system and call Interrupt when an event passes their test; the level and category
 * conditions also test the present state on registering. GuideBeginCondition passes its subclasses
 * the previous and current role whenever the guide begins. NoPersonalRegion and QuestReward tie
 * their queries to PlayGuideSystem and copy only the condition's name, so the answer begins the
 * flow by name without touching the condition object.
 */
#include "logic/playguide/conditions/ProgressConditions.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/Util.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/skills/SkillCategory.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/shop/RewardEffects.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {
namespace {

constexpr int SecondsADay = 86400;

/// The text before the first ":", and what follows it.
std::pair<std::string, std::optional<std::string>> SplitAtColon(std::string_view text) {
    // Only the first colon divides: "3:a:b" gives "3" and "a:b". A trailing colon, as in "3:",
    // gives an empty second part, which callers can tell from no second part at all.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(text), std::nullopt};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

} // namespace

void LevelUpCondition::OnRegister() {
    auto& statistics = *StatisticsSystem::Instance();
    statistics.LevelChanged.Add(this, &LevelUpCondition::OnLevelChanged);
    // Feeds the present level through the same test as a change, so a player at level 12 meets a
    // Param of "10" at once instead of waiting for the next level.
    OnLevelChanged(0, statistics.Level());
}

void LevelUpCondition::OnUnregister() {
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->LevelChanged.RemoveAll(this);
}

// With a number in Param only the current level matters: a jump from 5 to 7 passes "6", although 6
// itself was never reported. Text that is neither empty nor a number never passes.
void LevelUpCondition::OnLevelChanged(int previous, int current) {
    bool passes = false;
    if (Param.empty())
        passes = current > previous;
    else if (const auto level = Strings::TryInt(Param))
        passes = current >= *level;
    // The base class interrupts here, while LevelUpAndFindRiftCondition merely notes the level and
    // waits for a rift.
    if (passes) OnLevelUp();
}

void LevelUpAndFindRiftCondition::OnRegister() {
    // The base runs its level test during this call, so _levelUp can already be set when the map
    // handler is added.
    LevelUpCondition::OnRegister();
    MapSystem::Instance()->ExploredPOI.Add(this, &LevelUpAndFindRiftCondition::OnExplored);
}

void LevelUpAndFindRiftCondition::OnUnregister() {
    LevelUpCondition::OnUnregister();
    if (MapSystem::HasInstance()) MapSystem::Instance()->ExploredPOI.RemoveAll(this);
}

void LevelUpAndFindRiftCondition::OnExplored(Shared::System::PointOfInterest type, Point2) {
    // Order matters: a rift explored before the level was reached does not count, and another must
    // be explored afterwards.
    if (type == Shared::System::PointOfInterest::Rift && _levelUp) Interrupt();
}

CategoryLevelUpCondition::CategoryLevelUpCondition(std::string_view param) {
    if (param.empty()) return;
    const auto [category, level] = SplitAtColon(param);
    _category = category;
    // "Survival:5" asks for level 5. Without a level, or with an unreadable one, the threshold is
    // 0.
    _level = level ? Strings::TryInt(*level).value_or(0) : 0;
}

void CategoryLevelUpCondition::OnRegister() {
    auto& skills = *SkillSystem::Instance();
    skills.CategoryLevelChanged.Add(this, &CategoryLevelUpCondition::Test);
    using Shared::Skill::Category;
    const Category type = ParseIgnoreCase<Category>(_category).value_or(Category::Survival);
    // Test serves both this first look and later events. If the category is not found, only the
    // events remain.
    if (const auto* category = skills.GetSkillCategory(type)) Test(*category);
}

void CategoryLevelUpCondition::OnUnregister() {
    if (SkillSystem::HasInstance()) SkillSystem::Instance()->CategoryLevelChanged.RemoveAll(this);
}

void CategoryLevelUpCondition::Test(const Logic::Skill::Category& category) {
    // The event is not bound to one category, so the name is checked along with the level: for
    // "Survival:5", Survival at 5 passes and another category at 9 does not.
    if (Strings::EqualsIgnoreCase(EnumName(category.Type), _category) && category.Level >= _level) Interrupt();
}

void GuideBeginCondition::OnRegister() {
    PlayGuideSystem::Instance()->Begun.Add(this, &GuideBeginCondition::OnBegun);
}

void GuideBeginCondition::OnUnregister() {
    if (PlayGuideSystem::HasInstance()) PlayGuideSystem::Instance()->Begun.RemoveAll(this);
}

CurrentRegionCondition::CurrentRegionCondition(std::string_view param) {
    if (param.empty()) return;
    const auto [level, biome] = SplitAtColon(param);
    _level = Strings::TryInt(level).value_or(0);
    // A biome name that cannot be read becomes Invalid, which OnBegun takes as no demand on the
    // biome.
    if (biome) _biome = ParseIgnoreCase<Shared::Region::Biome>(*biome).value_or(Shared::Region::Biome::Invalid);
}

void CurrentRegionCondition::OnBegun(GuideRole, GuideRole) {
    const auto& region = GameManager::Region;
    // Without a region there is nothing to compare, and the next begin of the guide brings the
    // next look.
    if (!region) return;
    if (_biome != Shared::Region::Biome::Invalid && region->MajorBiome() != _biome) return;
    // A level below 1 sets no limit. With 5, a region of level 4 is turned away and one of level 5
    // goes on.
    if (_level >= 1 && region->Level() < _level) return;
    Interrupt();
}

void ReturnFromUnstableCondition::OnBegun(GuideRole previous, GuideRole current) {
    if (previous == GuideRole::Risky && current == GuideRole::Rural) Interrupt();
}

void WarpRushBegin::OnBegun(GuideRole previous, GuideRole current) {
    // A previous role of Invalid does not count as another kind of island, and neither does going
    // from one instance to the next.
    if (current == GuideRole::Instance && previous != GuideRole::Invalid && previous != GuideRole::Instance)
        Interrupt();
}

void PrivateEstateExpirationCondition::OnBegun(GuideRole, GuideRole) {
    // An empty or unreadable Param gives 0 days, so only an estate that has already expired
    // passes.
    const int days = Strings::TryInt(Param).value_or(0);
    // The query is made anew at each begin, and the decision falls in the callback. `days` is
    // copied into it because the local may be gone when the answer arrives.
    EstateSystem::GetEstateLicenses({this, [this, days](const Messages::EstateLicenses& licences) {
                                         // Having no urban estate, or one without an expiry, means
                                         // nothing can run out.
                                         if (!licences.UrbanEstate || !licences.UrbanEstate->ExpiresAt) return;
                                         const double now = Connections::Frontend().GetPredictedServerTime();
                                         const double remaining = *licences.UrbanEstate->ExpiresAt - now;
                                         // Param "3" gives 259200 seconds: 200000 remaining
                                         // passes, exactly 259200 does not. After expiry the
                                         // remainder is negative and passes too.
                                         if (remaining < static_cast<double>(days * SecondsADay)) Interrupt();
                                     }});
}

void FindPointOfInterestCondition::OnRegister() {
    MapSystem::Instance()->ExploredPOI.Add(this, &FindPointOfInterestCondition::OnExplored);
}

void FindPointOfInterestCondition::OnUnregister() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->ExploredPOI.RemoveAll(this);
}

void FindPointOfInterestCondition::OnExplored(Shared::System::PointOfInterest type, Point2 tile) {
    using enum Shared::System::PointOfInterest;
    if (type != _type) return;
    // The first warphole of a map is not enough. The map tells of a point before it keeps the list that explored it,
    // so the one just found may not be counted yet.
    if (type == Warphole) {
        const MapSystem& map = *MapSystem::Instance();
        const bool counted = std::ranges::any_of(map.ExploredPOIs().POIs, [tile](const auto& poi) {
            return poi.IsExplored && poi.Type == Warphole && poi.Tile == tile;
        });
        // If the map counts 1 without the new warphole, 1 + 1 reaches 2 and the condition goes on.
        // If that 1 is the new warphole itself, 1 + 0 stays below 2 and it returns.
        if (map.GetPOICount(Warphole) + (counted ? 0 : 1) < 2) return;
    }
    Interrupt();
}

// "12|15:300" gives types 12 and 15 within 300. An empty text leaves no types, and then both Util
// queries answer no.
FindImmovableCondition::FindImmovableCondition(std::string_view param) {
    if (param.empty()) return;
    const auto [types, radius] = SplitAtColon(param);
    _types = Util::ParseEntityTypes(types);
    if (radius) _radius = static_cast<float>(Strings::TryDouble(*radius).value_or(0));
}

void FindImmovableCondition::OnRegister() {
    // Each source is optional: if one does not exist at this moment, its trigger is left out and
    // the other works alone.
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveEnded.Add(this, &FindImmovableCondition::OnMoveEnded);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.Add(this, &FindImmovableCondition::OnAdded);
}

void FindImmovableCondition::OnUnregister() {
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.RemoveAll(this);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.RemoveAll(this);
}

// The search through nearby objects runs when a move ends, not while the player is moving.
void FindImmovableCondition::OnMoveEnded() {
    if (Util::GetNearestImmovable(_types, _radius)) Interrupt();
}

// Covers a player who stands still while something is built. Only the new structure is measured,
// so no search is needed.
void FindImmovableCondition::OnAdded(Artifact* artifact) {
    if (artifact && Util::IsPlacedNear(*artifact, _types, _radius)) Interrupt();
}

// Asks once and adds no lasting event handler, which is why this class does not override
// OnUnregister.
void NoPersonalRegion::OnRegister() {
    // An answer that comes after the condition was dropped still begins the flow.
    Connections::Frontend()
        .Send(Messages::GetPersonalRegionInfo{})
        .On<Messages::PersonalRegionInfo>(PlayGuideSystem::Instance().Get(),
                                          [name = Name](const Messages::PersonalRegionInfo& info) {
                                              if (!info.PersonalRegion)
                                                  PlayGuideSystem::Instance()->BeginFlow(name, true);
                                          });
}

void MissionCompleteCondition::OnRegister() {
    StatisticsSystem::Instance()->Rewarded.Add(this, &MissionCompleteCondition::OnRewarded);
}

void MissionCompleteCondition::OnUnregister() {
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->Rewarded.RemoveAll(this);
}

void MissionCompleteCondition::OnRewarded(const Messages::Rewarded& rewarded) {
    // The event carries other effects too, and may carry none, so both cases end as null. Mission
    // ids are then compared exactly, case included.
    const auto* effect = rewarded.Effect ? rewarded.Effect.As<Messages::MissionCompletedEffect>() : nullptr;
    if (effect && (Param.empty() || effect->MissionId == Param)) Interrupt();
}

void QuestReward::OnRegister() {
    auto& quests = *QuestSystem::Instance();
    quests.Rewarded.Add(this, &QuestReward::OnRewarded);
    // Asks for the state as well as listening, because a reward taken before registration raises
    // no further event; Finished stands for that case.
    quests.GetQuestState(Param, {PlayGuideSystem::Instance().Get(), [name = Name](Shared::Quest::QuestState state) {
                                     if (state == Shared::Quest::QuestState::Finished)
                                         PlayGuideSystem::Instance()->BeginFlow(name, true);
                                 }});
}

void QuestReward::OnUnregister() {
    if (QuestSystem::HasInstance()) QuestSystem::Instance()->Rewarded.RemoveAll(this);
}

void QuestReward::OnRewarded(const Messages::QuestRewardResults& results) {
    // An empty Param is no wildcard here, unlike in MissionCompleteCondition: the ids must be
    // equal.
    if (results.QuestId == Param) Interrupt();
}

void MenuOpenCondition::OnRegister() {
    // If the menu does not exist yet, no handler is added and this method does not try again.
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>())
        menu->MenuOpened.Add(this, &MenuOpenCondition::OnOpened);
}

void MenuOpenCondition::OnUnregister() {
    // Looks the menu up again, so no pointer is kept to a screen that may have gone since
    // registration.
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>()) menu->MenuOpened.RemoveAll(this);
}

void MenuOpenCondition::OnOpened(MenuType menu) {
    if (menu == _menuType) Interrupt();
}

} // namespace Tarvish::Logic::PlayGuide
