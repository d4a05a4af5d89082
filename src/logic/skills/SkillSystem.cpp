/*
 * Keeps the player's skill tree and category states in step with the server. The tables build the
 * bundles and their rewards; each Skills record then goes through Apply, which sets levels,
 * categories and points, queues what changed and leaves the telling to RaiseSkillEvent. Listeners
 * are therefore told only when the whole record is in place. Learning, untraining and research
 * requests just send a message: levels and research change here when a Skills record brings them.
 */
#include "logic/skills/SkillSystem.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/progress/Skills.h"
#include "data/util/Loader.h"
#include "engine/scene/Routine.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillUtil.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/skills/SkillGroup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SkillSystem);

using namespace Messages;
using SkillCategoryType = Shared::Skill::Category;

namespace {

void OnSkillTable(const Yaml::SkillYaml&) {
    SkillSystem::Instance()->InitSkillList();
}

void OnRewardTable(const Yaml::RewardYaml&) {
    SkillSystem::Instance()->InitSkillRewards();
}

const Yaml::Util::TableCallback<Yaml::SkillYaml> skillTable{&OnSkillTable};
const Yaml::Util::TableCallback<Yaml::RewardYaml> rewardTable{&OnRewardTable};

/// How long the skill-needed prompt stays.
constexpr float PromptSeconds = 600;

} // namespace

// Counts the categories that could start a research now. It runs on each SkillListUpdated, so the
// count follows the records. A category of level 0 gets {0, -1} from GetCategoryExp, and the
// unequal pair keeps it out of the count.
void SkillSystem::RecountResearchReady() {
    const int playerLevel = StatisticsSystem::Instance()->Level();
    int count = 0;
    for (const auto& category : SkillCategories()) {
        const auto [current, needed] = GetCategoryExp(category->Type);
        if (current == needed && !category->IsResearching() && category->Level < playerLevel) ++count;
    }
    ResearchReady.SetCount(count);
}

void SkillSystem::OnAwake() {
    SkillListUpdated.Add(this, &SkillSystem::RecountResearchReady);
    auto& server = Connections::Frontend();
    server.On<Messages::Skills>(this, [this](const Messages::Skills& record) { Apply(record); });
    server.On<Messages::SkillNeeded>(this, [this](const Messages::SkillNeeded& record) { SkillNeeded(record); });
    server.On<Messages::SkillCategoryExperienced>(
        this, [this](const Messages::SkillCategoryExperienced& record) { SkillCategoryExperienced.Raise(record); });
    StatisticsSystem::Instance()->LevelChanged.Add(this, &SkillSystem::OnPlayerLevelChanged);
    // Skills grow on an online server only.
    GameManager::Instance()->AddOnReady(this, [] {
        if (GameManager::ClusterMode == ClusterMode::Online) Connections::Frontend().Send(GetSkills{});
    });
    // The tables may have been read before this session's system was made.
    if (!Yaml::SkillYaml::All().empty()) InitSkillList();
    if (!Yaml::RewardYaml::All().empty()) InitSkillRewards();
}

std::vector<std::unique_ptr<SkillSystem::Category>>& SkillSystem::SkillCategories() {
    // Built on first use, so a caller may come before the first record. Once filled, the list is
    // not built again here, and the states sit behind unique_ptr, so the plain pointers in the
    // event queue keep their targets.
    if (_skillCategories.empty()) {
        for (const auto type : EnumValues<SkillCategoryType>()) {
            if (type != SkillCategoryType::Invalid) _skillCategories.push_back(std::make_unique<Category>(type));
        }
        // GetSkillCategory(int) takes positions in this list, so the order is fixed by the enum's
        // values.
        std::ranges::stable_sort(_skillCategories, {}, [](const auto& category) { return category->Type; });
    }
    return _skillCategories;
}

void SkillSystem::InitSkillList() {
    // Screens and the learning guide hold nodes of the tree, so a table read again (in another language) only
    // renews the texts of the nodes that are there, and adds what is new.
    for (const auto& [category, bundles] : Yaml::SkillYaml::All()) {
        for (const auto& [id, variants] : bundles) {
            if (Bundle* known = FindSkill(id)) {
                known->Renew(variants);
                continue;
            }
            std::vector<std::pair<std::string, const std::vector<Yaml::Skill>*>> skills;
            // Binding by reference matters: &levels has to point into the table, not at a copy
            // that ends with the loop step.
            for (const auto& [subId, levels] : variants) skills.emplace_back(subId, &levels);
            auto bundle = std::make_unique<Bundle>(id, skills, category);
            // The dictionary's pointer is taken before the move. _skills owns the bundle, and
            // moving the unique_ptr leaves the bundle at the same address.
            _skillDict[id] = bundle.get();
            _skills.push_back(std::move(bundle));
        }
    }
}

void SkillSystem::InitSkillRewards() {
    // The two tables may arrive in either order, so the work is left to a routine that waits,
    // frame by frame, until there are bundles to give rewards to.
    StartRoutine(CoInitSkillRewards());
}

Routine SkillSystem::CoInitSkillRewards() {
    while (_skills.empty()) co_await NextFrame();
    // Gathered after the wait, so it reflects the reward table as it is when the bundles exist. It
    // holds pointers to the rows, and one map serves all bundles.
    Logic::Skill::RewardTable table;
    for (const auto& [id, reward] : Yaml::RewardYaml::All()) table.emplace(id, &reward);
    for (const auto& bundle : _skills) bundle->InitRewards(table);
}

// ---- Queries ----

SkillSystem::Bundle* SkillSystem::FindSkill(std::string_view bundleId) const {
    const auto found = _skillDict.find(bundleId);
    return found == _skillDict.end() ? nullptr : found->second;
}

SkillSystem::Skill* SkillSystem::FindSkill(std::string_view bundleId, std::string_view subId) const {
    // Each longer overload passes a null on, so a caller can ask for a bundle, variant and level
    // in one step and test a single pointer.
    const Bundle* bundle = FindSkill(bundleId);
    return bundle ? bundle->Get(subId) : nullptr;
}

SkillSystem::SkillNode* SkillSystem::FindSkill(std::string_view bundleId, std::string_view subId, int level) const {
    const Skill* skill = FindSkill(bundleId, subId);
    return skill ? skill->Get(level) : nullptr;
}

SkillSystem::SkillNode* SkillSystem::FindSkill(const Messages::Skill& skill) const {
    return FindSkill(skill.SkillId, skill.SubId, skill.Level);
}

SkillSystem::SkillNode* SkillSystem::FindSkill(const std::function<bool(const SkillNode&)>& predicate) const {
    // Visits bundles, their skills and their nodes in order and stops at the first match. If
    // several nodes grant the same recipe, the earliest in that order is the answer.
    for (const auto& bundle : _skills) {
        for (const auto* skill : bundle->AllSkills()) {
            for (const auto& node : skill->Nodes()) {
                if (predicate(*node)) return node.get();
            }
        }
    }
    return nullptr;
}

// Looks at the ids alone and not at the reward's type, so any reward that lists the recipe makes
// its node match.
SkillSystem::SkillNode* SkillSystem::FindRecipeSkill(std::string_view recipeId) const {
    return FindSkill([recipeId](const SkillNode& node) {
        return std::ranges::any_of(node.Rewards, [recipeId](const Logic::Skill::Reward& reward) {
            return std::ranges::count(reward.RecipeIds, recipeId) > 0;
        });
    });
}

SkillSystem::SkillNode* SkillSystem::FindBlueprintSkill(std::string_view blueprintId) const {
    return FindSkill([blueprintId](const SkillNode& node) {
        return std::ranges::any_of(node.Rewards, [blueprintId](const Logic::Skill::Reward& reward) {
            return std::ranges::count(reward.BlueprintIds, blueprintId) > 0;
        });
    });
}

SkillSystem::Category* SkillSystem::GetSkillCategory(SkillCategoryType category) {
    for (const auto& state : SkillCategories()) {
        if (state->Type == category) return state.get();
    }
    return nullptr;
}

SkillSystem::Category* SkillSystem::GetSkillCategory(int index) {
    auto& categories = SkillCategories();
    return index >= 0 && index < static_cast<int>(categories.size()) ? categories[index].get() : nullptr;
}

int SkillSystem::GetCategoryLevel(SkillCategoryType category) const {
    // Reads the list without building it, unlike GetSkillCategory. Before the list is made the
    // answer is 0, the same as for an unknown category.
    for (const auto& state : _skillCategories) {
        if (state->Type == category) return state->Level;
    }
    return 0;
}

SkillSystem::Category* SkillSystem::GetMaxLevelCategory() {
    Category* best = nullptr;
    for (const auto& state : SkillCategories()) {
        // The strict comparison keeps the first of equals: with levels 3, 5 and 5 the second
        // category is returned.
        if (!best || state->Level > best->Level) best = state.get();
    }
    return best;
}

SkillSystem::Category* SkillSystem::GetResearchingCategory() {
    for (const auto& state : SkillCategories()) {
        if (state->IsResearching()) return state.get();
    }
    return nullptr;
}

int SkillSystem::GetCategoryUsedSp(SkillCategoryType category) const {
    int used = 0;
    for (const auto& bundle : _skills) {
        if (bundle->Category == category) used += bundle->UsedSp();
    }
    return used;
}

std::pair<int, int> SkillSystem::GetCategoryExp(SkillCategoryType category) {
    const Category* state = GetSkillCategory(category);
    // A need of -1 means that none is known: the category has no state, its level is 0, or the
    // table has no entry for its level. Callers must check for it before using the pair as a
    // fraction.
    if (!state || state->Level <= 0) return {0, -1};
    const auto* table = Yaml::SkillCategoryYaml::Get(category);
    int needed = -1;
    if (table) {
        if (const auto found = table->ExpNeeded.find(state->Level); found != table->ExpNeeded.end())
            needed = found->second;
    }
    return {state->Exp, needed};
}

std::pair<const Logic::StatusEffect*, float> SkillSystem::FindSkillExpModifier(SkillCategoryType category) {
    // The effect's details are keyed by the category name in snake case, so an enumerator written
    // in capitals has to be converted before the lookup.
    const std::string key = Strings::ToSnakeCase(EnumName(category));
    for (const auto& effect : StatusEffectSystem::Instance()->GetStatusEffects().List()) {
        const float value = effect.GetDetail(Shared::StatusEffect::EffectType::SkillExpModifier, key);
        // The first effect with a positive value is returned; the values of several effects are
        // not added up.
        if (value > 0) return {&effect, value};
    }
    return {nullptr, 0};
}

// ---- Requests ----

void SkillSystem::LearnSkill(Skill& skill, Callback<void(bool)> onResult) {
    // Asks for one level more than the skill has: at level 2 of 5 it sends 3. A skill at its
    // maximum sends nothing, and onResult is not called.
    if (skill.Level >= skill.MaxLevel()) return;
    Connections::Frontend()
        .Send(Messages::LearnSkill{.SkillId = skill.Id(), .Level = skill.Level + 1, .SubId = skill.SubId})
        .All(this, [onResult](const Network::Packet& reply) {
            // Any reply but OK is reported as false.
            if (onResult) onResult(reply.Is<OK>());
        });
}

void SkillSystem::UntrainSkill(Skill& skill, std::optional<std::string> voucherId, Callback<void(bool)> onResult) {
    // The level sent is the current one, not the one to fall back to: a skill at 3 sends 3, where
    // LearnSkill would send 4. At level 0 there is nothing to give up, so nothing is sent.
    if (skill.Level < 1) return;
    Connections::Frontend()
        .Send(Messages::UntrainSkill{
            .SkillId = skill.Id(), .Level = skill.Level, .SubId = skill.SubId, .VoucherId = std::move(voucherId)})
        .All(this, [onResult](const Network::Packet& reply) {
            if (onResult) onResult(reply.Is<OK>());
        });
}

void SkillSystem::ResearchSkillCategory(SkillCategoryType category, std::optional<SkillCategoryType> skip) {
    Connections::Frontend().Send(Messages::ResearchSkillCategory{.Category = category, .SkipCategory = skip});
}

void SkillSystem::SkipResearchSkillCategory(SkillCategoryType category) {
    const Category* state = GetSkillCategory(category);
    // The price is there only while a research runs, because Category::Set clears it otherwise, so
    // this also stops a skip with no research to finish.
    if (!state || !state->ResearchSkipCost) return;
    Connections::Frontend().Send(SkipSkillCategoryResearch{.SkillCategory = category});
}

void SkillSystem::CancelResearchSkillCategory(SkillCategoryType category) {
    Connections::Frontend().Send(CancelSkillCategoryResearch{.SkillCategory = category});
}

// ---- The prompt ----

void SkillSystem::SkillNeeded(const Messages::SkillNeeded& record) {
    SkillNeeded(FindSkill(record.SkillId, record.SubId, record.Level));
}

void SkillSystem::SkillNeeded(SkillNode* node) {
    // A record that names a node the tree does not have arrives here as null and shows no prompt.
    if (!node) return;
    PopupGroup* popups = UIManager::Popup();
    if (!popups) return;
    const auto category = node->Category();
    const std::string icon = Logic::Skill::Util::CategoryIcon(category);
    const std::string name = Logic::Skill::Util::CategoryLocalizeName(category);
    // Below category level 1 there is no level worth naming, so that wording leaves the number
    // out.
    const std::string comment =
        node->CategoryLevel < 1 ? L10N::T::_("<em>{0}</em> ([icon={1}]{2}) 스킬이 필요합니다.", node->Name, icon, name)
                                : L10N::T::_("<em>{0}</em> ([icon={1}]{2} {3:lv:}) 스킬이 필요합니다.", node->Name,
                                             icon, name, node->CategoryLevel);
    // The button may be pressed long after this call, so it keeps the ids and not the node. On the
    // press it checks that the system still exists and looks the node up again; if either is gone,
    // nothing opens.
    const std::string bundleId = node->Id(), subId = node->Sub();
    const int level = node->Level();
    auto* popup = popups->Tooltip<ConfirmPopup>();
    popup->AddButton({L10N::T::_("스킬 보기"), PresetButton::Style::Solid, "None"},
                     {Forever(), [bundleId, subId, level] {
                          if (!SkillSystem::HasInstance()) return;
                          if (auto* target = SkillSystem::Instance()->FindSkill(bundleId, subId, level))
                              if (auto* screen = UIManager::FindScript<SkillGroup>()) screen->Open(target);
                      }});
    popup->Show(comment, PromptSeconds);
}

// ---- Applying the server's record ----

void SkillSystem::Apply(const Messages::Skills& record) {
    // Valid serves as a mark during this pass. It is cleared for each bundle, set for those the
    // record names, and the loop after that finds the ones left out; at the end it is true for all
    // again.
    for (const auto& bundle : _skills) bundle->Valid = false;
    const auto setLevel = [this](Skill& skill, int level) {
        // Only a real change is queued, so a record that repeats the known levels raises no
        // SkillLevelChanged.
        if (skill.Level == level) return;
        skill.Level = level;
        _eventedSkills.push_back(&skill);
    };
    for (const auto& entry : record.SkillList) {
        Bundle* bundle = FindSkill(entry.SkillId);
        if (!bundle || !bundle->Base) continue;
        for (auto* skill : bundle->AllSkills()) {
            const auto found = entry.Levels.find(skill->SubId);
            // The record gives the full state and not a difference, so a variant missing from the
            // entry's levels falls to 0.
            setLevel(*skill, found == entry.Levels.end() ? 0 : found->second);
        }
        bundle->Valid = true;
    }
    for (const auto& bundle : _skills) {
        // A bundle the record does not name has no learned levels, so its variants go to 0 and
        // those that had a level are queued as changed.
        if (!bundle->Valid && bundle->Base) {
            for (auto* skill : bundle->AllSkills()) setLevel(*skill, 0);
        }
        bundle->Valid = true;
    }
    for (const auto& [type, update] : record.Categories) {
        Category* category = GetSkillCategory(type);
        if (!category) continue;
        // These must be read before Set overwrites them, since the events come from comparing the
        // state before and after.
        const bool wasResearching = category->IsResearching();
        const bool wasReady = category->IsReadyToResearch();
        const double oldEnd = category->ResearchEnd;
        const int oldLevel = category->Level;
        category->Set(update);
        if (category->Level != oldLevel) _eventedCategories.emplace_back(CategoryEventType::LevelChanged, category);
        // A category queues at most one of these three. An end that moves from 900 to 600 while
        // the research runs is an update. Finished means only that the research is gone from the
        // record, so a cancelled one that vanishes takes this branch too.
        if (wasResearching && !category->IsResearching())
            _eventedCategories.emplace_back(CategoryEventType::ResearchFinished, category);
        else if (!wasResearching && category->IsResearching())
            _eventedCategories.emplace_back(CategoryEventType::ResearchStarted, category);
        else if (category->ResearchEnd != oldEnd)
            _eventedCategories.emplace_back(CategoryEventType::ResearchUpdated, category);
        // Only the step from not ready to ready is queued, so a category that stays ready is not
        // announced with each record.
        if (category->IsReadyToResearch() && !wasReady)
            _eventedCategories.emplace_back(CategoryEventType::ResearchReady, category);
    }
    SkillPoint = record.SkillPoint;
    int used = 0;
    // Summed after the levels are set. SkillPoint is the total, so 30 points with 22 used leave 8.
    for (const auto& bundle : _skills) used += bundle->UsedSp();
    RemainSkillPoint = SkillPoint - used;
    UntrainedCount = record.UntrainedCount;
    // Comes after levels, categories and points, so that no bundle refreshes its state from half a
    // record.
    for (const auto& bundle : _skills) bundle->UpdateState();
    RaiseSkillEvent();
}

void SkillSystem::RaiseSkillEvent() {
    // The queues are emptied before anything is raised, so a listener that causes another Apply
    // starts with clean lists and these events are not raised twice.
    const auto skills = std::exchange(_eventedSkills, {});
    const auto categories = std::exchange(_eventedCategories, {});
    const bool first = !_isInitSkills;
    _isInitSkills = true;
    // The first record only fills the tree; but a screen opened before it still needs to draw what it brought.
    if (!first) {
        // Skill changes are told before category changes, and the categories in the order Apply
        // queued them: for one category a new level comes before its research events.
        for (auto* skill : skills) SkillLevelChanged.Raise(*skill);
        for (const auto& [type, category] : categories) {
            switch (type) {
            case CategoryEventType::LevelChanged: CategoryLevelChanged.Raise(*category); break;
            case CategoryEventType::ResearchStarted: CategoryResearchStarted.Raise(*category); break;
            case CategoryEventType::ResearchFinished: CategoryResearchFinished.Raise(*category); break;
            case CategoryEventType::ResearchReady: CategoryResearchReady.Raise(*category); break;
            case CategoryEventType::ResearchUpdated: CategoryResearchUpdated.Raise(*category); break;
            }
        }
    }
    // Raised for each record and after the single events. It also renews the ready count, as
    // RecountResearchReady listens to it.
    SkillListUpdated.Raise();
}

void SkillSystem::OnPlayerLevelChanged(int previous, int) {
    for (const auto& category : SkillCategories()) {
        // A category at or above the previous player level was held back by that level, so only
        // such a one can become ready through the rise. Going from 10 to 11, a full category of
        // level 10 is announced, while one of level 8 could be ready before and is passed over.
        // IsReadyToResearch reads the player's level from StatisticsSystem, so the new level must
        // already be set there.
        if (category->Level >= previous && category->IsReadyToResearch()) CategoryResearchReady.Raise(*category);
    }
}

} // namespace Tarvish
