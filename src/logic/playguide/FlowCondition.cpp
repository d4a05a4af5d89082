/*
 * Turns a flow's `Type` string into the condition object that waits for the flow's moment, and
 * keeps the register and unregister cycle that conditions share. Create looks the type up in a
 * table of makers, then copies the flow's settings onto the result, whatever its kind.
 * PlayGuideSystem registers the conditions still waiting when the guide begins, and unregisters
 * them when their flow begins or the guide is cleared. A condition whose moment has come calls
 * Interrupt, which hands control back to the system by flow name.
 */
#include "logic/playguide/FlowCondition.h"

#include "logic/items/ItemEvaluator.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/conditions/CharacterConditions.h"
#include "logic/playguide/conditions/ItemConditions.h"
#include "logic/playguide/conditions/ProgressConditions.h"

#include <functional>
#include <map>

namespace Tarvish::Logic::PlayGuide {

void FlowCondition::TryRegister() {
    if (_isRegistered) return;
    // Set before OnRegister runs: a hook that finds its moment already there may call Interrupt at
    // once, and the TryUnregister which that leads to must see the flag to undo the registration.
    _isRegistered = true;
    OnRegister();
}

void FlowCondition::TryUnregister() {
    if (!_isRegistered) return;
    OnUnregister();
    _isRegistered = false;
}

void FlowCondition::Interrupt() {
    // With true, BeginFlow takes a flow that has no current event to its first one, and does not
    // leave this condition waiting.
    PlayGuideSystem::Instance()->BeginFlow(Name, true);
}

const IItemEvaluator& FlowCondition::TagEval() {
    // `Param` must hold its final text by the first call, since a later change would not reach the
    // evaluator built here.
    if (!_tagEval) _tagEval = std::make_shared<TagEvaluator>(Param);
    return *_tagEval;
}

namespace {

using Maker = std::function<std::shared_ptr<FlowCondition>(const std::string& param)>;

template <class T>
Maker Plain() {
    return [](const std::string&) { return std::make_shared<T>(); };
}

template <class T>
Maker WithParam() {
    return [](const std::string& param) { return std::make_shared<T>(param); };
}

// The closure keeps `direction` as a view, so it must point at text that outlives the table, as
// the literals below do. The type gauge_low_20 becomes a GaugeCondition with 0.2, -1 and "low".
Maker GaugeMaker(float ratio, std::string_view direction) {
    return [=](const std::string&) { return std::make_shared<GaugeCondition>(ratio, -1, direction); };
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers{
        {"interaction", Plain<InteractionCondition>()},
        {"no_item", Plain<NoItemCondition>()},
        {"collect_item", Plain<CollectItemCondition>()},
        {"collect_unstable_item", Plain<CollectUnstableItemCondition>()},
        {"use_item", Plain<UseItemCondition>()},
        {"craft_item", Plain<CraftItemCondition>()},
        {"find_animal", Plain<FindAnimalCondition>()},
        {"kill_animal", Plain<KillAnimalCondition>()},
        {"kill_player", Plain<KillPlayerCondition>()},
        {"player_dead", Plain<PlayerDeadCondition>()},
        {"equip", Plain<EquipCondition>()},
        {"status_effect", WithParam<StatusEffectCondition>()},
        {"level_up", Plain<LevelUpCondition>()},
        {"category_level_up", WithParam<CategoryLevelUpCondition>()},
        {"gauge_low_20", GaugeMaker(0.2f, "low")},
        {"gauge_low_50", GaugeMaker(0.5f, "low")},
        {"gauge_high_50", GaugeMaker(0.5f, "high")},
        {"gauge_high_80", GaugeMaker(0.8f, "high")},
        {"collect_skill_needed", Plain<CollectSkillNeededCondition>()},
        {"return_from_unstable", Plain<ReturnFromUnstableCondition>()},
        {"region", WithParam<CurrentRegionCondition>()},
        {"find_warphole", Plain<FindWarpholeCondition>()},
        {"find_crater", Plain<FindCraterCondition>()},
        {"find_crack", Plain<FindCrackCondition>()},
        {"find_immovable", WithParam<FindImmovableCondition>()},
        {"private_estate_expire", Plain<PrivateEstateExpirationCondition>()},
        {"taming_succeed", Plain<TamingSucceedCondition>()},
        {"acquired_reins", Plain<AcquiredReins>()},
        {"pet_dead", Plain<PetDeadCondition>()},
        {"mission_complete", Plain<MissionCompleteCondition>()},
        {"menu_open",
         [](const std::string& param) {
             // A param that names no MenuType falls back to Character, so the condition is still
             // made.
             return std::make_shared<MenuOpenCondition>(ParseIgnoreCase<MenuType>(param).value_or(MenuType::Character));
         }},
        {"warp_rush_begin", Plain<WarpRushBegin>()},
        {"no_personal_region", Plain<NoPersonalRegion>()},
        {"quest_reward", Plain<QuestReward>()},
        {"level_up_and_find_rift", Plain<LevelUpAndFindRiftCondition>()},
    };
    return makers;
}

} // namespace

std::shared_ptr<FlowCondition> FlowConditionFactory::Create(const FlowJson& flow, const std::string& name) {
    const auto maker = Makers().find(flow.Type);
    std::shared_ptr<FlowCondition> condition =
        maker == Makers().end() ? std::make_shared<ManualCondition>() : maker->second(flow.Param);
    // These are set after construction, so a condition's constructor cannot read them; one that
    // needs the param early takes it through WithParam.
    condition->Name = name;
    condition->Param = flow.Param;
    condition->SkipLoad = flow.SkipLoad;
    condition->CanRestart = flow.CanRestart;
    condition->Region = flow.Region;
    return condition;
}

} // namespace Tarvish::Logic::PlayGuide
