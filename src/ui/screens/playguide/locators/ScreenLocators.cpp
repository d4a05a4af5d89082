/*
 * Leads the player through the game's screens one step at a time, from the main menu to the button
 * that finishes the task. Each locator asks in SelectPhase which screen is open and what is
 * selected there, and UpdateTargetTransform then finds the node for the phase that was chosen.
 * While the locator's own screen is closed, both steps fall back to LocatorMenu, which leads to
 * the menu entry set in OnInitialized. The phase names are the link between the two methods and
 * the keys of the guide's data, so a name has to change in all of these places together.
 */
#include "ui/screens/playguide/locators/ScreenLocators.h"

#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/playguide/EnumNames.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillCategory.h"
#include "logic/skills/SkillDisplayGroup.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillTree.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/RouteInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/equipment/EquipWidgetBase.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {

using Logic::PlayGuide::ParseIgnoreCase;

constexpr float PointingUp = 90;
constexpr float PointingDown = 180;

// The pointer leads into the map itself and lives as long as the map does. The key is copied into
// a string because the map's default ordering cannot look up a string_view.
const Logic::PlayGuide::Parameter* Find(const Parameters& parameters, std::string_view phase) {
    const auto found = parameters.find(std::string(phase));
    return found == parameters.end() ? nullptr : &found->second;
}

// A missing phase and an empty id look the same to the callers, who treat both as nothing asked
// for.
std::string IdOf(const Parameters& parameters, std::string_view phase) {
    const auto* parameter = Find(parameters, phase);
    return parameter ? parameter->Id : std::string();
}

std::string ParamOf(const Parameters& parameters, std::string_view phase) {
    const auto* parameter = Find(parameters, phase);
    return parameter ? parameter->Param : std::string();
}

/// The screen, when it is made and open.
template <class T>
T* Opened() {
    // A screen that has been made but is closed gives null too, which is what sends a walk-through
    // back to its menu phases.
    T* screen = UIManager::FindMade<T>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

Node* NodeOf(const Component* component) {
    return component ? component->GetNode() : nullptr;
}

} // namespace

// Crafting.

void LocatorCraft::OnInitialized() {
    // The base goes first because it may set a menu type from the data's "select_menu" entry; the
    // type set after it wins. The other locators here keep the same order.
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Craft);
    _category = IdOf(GetParameters(), "select_category");
    _recipe = IdOf(GetParameters(), "select_recipe");
}

// Tells whether the last button can be pressed, for a crafting bench or a building site according
// to _isCraft. A null container, or one of the other kind, fails the cast and counts as not ready.
bool LocatorCraft::IsReadyToCraft(const SlotContainer* container) const {
    if (_isCraft) {
        const auto* slots = dynamic_cast<const CraftSlotContainer*>(container);
        return slots && slots->State == CraftSlotContainer::CraftState::ReadyToCraft;
    }
    const auto* site = dynamic_cast<const BuildSlotContainer*>(container);
    if (!site) return false;
    using enum BuildSlotContainer::BuildState;
    if (site->State == ReadyToPutMaterialsAndBuild || site->State == ReadyToBuild) return true;
    // The tutorial's raft takes its materials one place at a time: once every place is full it can be built.
    if (!_isTutorial || site->Slots.empty()) return false;
    // A place that is null counts as not full. The test for an empty list above is needed because
    // all_of is true of no elements, which would make a site without places look ready.
    return std::ranges::all_of(site->Slots, [](const auto& slot) { return slot && slot->IsFull(); });
}

// Works backwards from the screen nearest the end: the crafting screen is asked first, then the
// recipe list, and the menu only when neither is open.
std::string LocatorCraft::SelectPhase() {
    if (auto* craft = Opened<CraftGroupBase>()) {
        if (IsReadyToCraft(craft->GetSlotContainer())) return "craft_button";
        // A recipe place still to be filled comes before the choice of an item;
        // UpdateTargetTransform asks for the same place again to point at it.
        return craft->GetNextRecipeSlotTransfrom() ? "select_slot" : "select_item";
    }
    if (auto* selector = Opened<RecipeSelectorGroup>()) {
        // The wanted recipe being selected settles the matter whatever category is shown, so the
        // category is not compared until this has failed.
        if (!_recipe.empty() && selector->SelectedRecipeId() == _recipe) return "craft_begin";
        // On the creative island any structure builds the first one: the hand leaves the one it named for the button
        // of the one the player chose.
        if (!_isCraft && !_isTutorial && selector->OffersChosenBlueprint()) return "craft_begin";
        // Without a category in the data this step is passed over, and the hand goes straight to
        // the recipe.
        if (!_category.empty() && selector->SelectedCategoryId() != _category) return "select_category";
        return "select_recipe";
    }
    return LocatorMenu::SelectPhase();
}

// Finds the node for the phase chosen in this frame. A screen or node that cannot be found gives a
// null target, which hides the hand rather than leaving it on an old control.
void LocatorCraft::UpdateTargetTransform() {
    auto* selector = UIManager::FindScript<RecipeSelectorGroup>();
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    if (CurrentPhase == "select_category") {
        SetTargetTransform(selector ? selector->FindCategoryTransform(_category) : nullptr);
        // The column of categories is narrow, and their words fill it: the hand points from beside the word.
        ClearOfWords = !PlacesHandItself();
    } else if (CurrentPhase == "select_recipe") {
        // Entering the phase brings the recipe into view once; the player may scroll away from it afterwards.
        if (selector && !TargetTransform())
            selector->ScrollToRecipe(RecipeSelectorGroup::RecipeType::Crafting, _recipe, true);
        // Setting the target is what ends the scrolling above: while the recipe has no node the
        // target stays null, and the list is asked to scroll again on the next frame.
        SetTargetTransform(selector ? selector->FindRecipeTransform(_recipe) : nullptr);
        ClearOfWords = !PlacesHandItself();
    } else if (CurrentPhase == "craft_begin") {
        Node* button = selector ? selector->GetCraftButtonTransform() : nullptr;
        SetTargetTransform(button);
        // The button stands at the foot of the screen, by its edge: the hand points down at its top, from over the
        // blueprint's options, and leaves its word to be read.
        CurrentParameter.Rotate = PointingDown;
        // The hand's place is counted from the button's centre, so half the height lifts it to the
        // top edge: a button 60 high gives a Y of 30. It is worked out each frame and replaces the
        // Y and Rotate of the guide's data, but not its X.
        const auto* widget = button ? button->Get<UIWidget>() : nullptr;
        CurrentParameter.Y = widget ? static_cast<float>(widget->Height()) / 2 : 0;
    } else if (CurrentPhase == "select_item") {
        SetTargetTransform(craft ? craft->GetSelectableItemTranform() : nullptr);
    } else if (CurrentPhase == "select_slot") {
        SetTargetTransform(craft ? craft->GetNextRecipeSlotTransfrom() : nullptr);
    } else if (CurrentPhase == "craft_button") {
        SetTargetTransform(craft ? craft->GetButtonTransform() : nullptr);
        // Written after the parameter was loaded, so this turn replaces any Rotate that the data
        // gives for the phase.
        CurrentParameter.Rotate = PointingUp;
    } else {
        LocatorMenu::UpdateTargetTransform();
    }
}

// The bag.

void LocatorInventory::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Inventory);
    // The id of this phase is a tag, not one item's id: whichever item carries it will do.
    _tag = IdOf(GetParameters(), "item_select");
}

// _itemId is filled in by UpdateTargetTransform during "item_select", so that phase has to run at
// least once before "use_button" can be reached. If the player selects something else, the phase
// goes back.
std::string LocatorInventory::SelectPhase() {
    auto* bag = Opened<InventoryGroup>();
    if (!bag) return LocatorMenu::SelectPhase();
    const ItemIconWidget* icon = _itemId.empty() ? nullptr : bag->FindItem(_itemId);
    return icon && icon->IsSelected() ? "use_button" : "item_select";
}

void LocatorInventory::UpdateTargetTransform() {
    auto* bag = UIManager::FindScript<InventoryGroup>();
    if (CurrentPhase == "item_select") {
        // Without a tag nothing is pointed at, since entering the phase has already cleared the
        // target.
        if (!bag || _tag.empty()) return;
        // Takes the first tagged item that has an icon in the bag: if the first of three has none,
        // the second is tried.
        for (const auto& item : InventorySystem::Instance()->FilteringByTag(_tag)) {
            ItemIconWidget* icon = bag->FindItem(item->Id);
            if (!icon) continue;
            // Remembered so that the next SelectPhase can tell whether this very icon has been
            // selected.
            _itemId = item->Id;
            SetTargetTransform(icon->GetNode());
            return;
        }
    } else if (CurrentPhase == "use_button") {
        SetTargetTransform(NodeOf(bag ? bag->GetUseButtonTransform() : nullptr));
        CurrentParameter.Rotate = PointingUp;
    } else {
        LocatorMenu::UpdateTargetTransform();
    }
}

// Equipment.

void LocatorEquip::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Character);
    // A slot name that is missing or cannot be parsed falls back to Precious.
    _slot =
        ParseIgnoreCase<EquipSystem::Slot>(IdOf(GetParameters(), "select_slot")).value_or(EquipSystem::Slot::Precious);
    // The expression is taken from Param, not Id, and may be empty, which lets any item through.
    _tagExpression = ParamOf(GetParameters(), "select_item");
}

// Goes from the slot to the item to the button, and falls back a step as soon as the player's
// selection no longer fits.
std::string LocatorEquip::SelectPhase() {
    auto* character = Opened<CharacterInfoGroup>();
    EquipWidgetBase* equip = character ? character->Equip() : nullptr;
    if (!equip) return LocatorMenu::SelectPhase();
    if (equip->SelectedSlot() != _slot) return "select_slot";
    const auto& item = equip->LastSelected;
    // The test for a null item only keeps the evaluator from being given one; the next line asks
    // for an item again, so an empty selection stays at "select_item".
    const bool matches = !item || _tagExpression.empty() || TagEvaluator(_tagExpression).Evaluate(item.get());
    // An item that is already worn does not lead to the button, even if it matches: the hand stays
    // on the choice of item.
    if (item && matches && !EquipSystem::Instance()->IsEquippedItem(*item)) return "equip_button";
    return "select_item";
}

void LocatorEquip::UpdateTargetTransform() {
    auto* character = UIManager::FindMade<CharacterInfoGroup>();
    EquipWidgetBase* equip = character ? character->Equip() : nullptr;
    if (CurrentPhase == "select_slot") {
        SetTargetTransform(equip ? equip->GetSlotTransform(_slot) : nullptr);
    } else if (CurrentPhase == "select_item") {
        // The same expression that judges the selection picks the item to point at, so following
        // the hand leads on to "equip_button".
        SetTargetTransform(equip ? equip->GetItemTransform(_tagExpression) : nullptr);
    } else if (CurrentPhase == "equip_button") {
        SetTargetTransform(equip ? equip->GetEquipButtonTransform() : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else {
        LocatorMenu::UpdateTargetTransform();
    }
}

// Estates.

void LocatorEstate::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Estate);
}

// One step is enough here: as soon as the screen is open the hand goes to its button, whatever is
// selected.
std::string LocatorEstate::SelectPhase() {
    return Opened<EstateGroup>() ? "declare_estate" : LocatorMenu::SelectPhase();
}

void LocatorEstate::UpdateTargetTransform() {
    if (CurrentPhase != "declare_estate") {
        LocatorMenu::UpdateTargetTransform();
        return;
    }
    auto* estate = UIManager::FindScript<EstateGroup>();
    SetTargetTransform(estate ? estate->GetDeclareEstateButtonTransform() : nullptr);
}

// Skills.

void LocatorLearningGuide::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Skill);
}

std::string LocatorLearningGuide::SelectPhase() {
    return Opened<SkillGroup>() ? "learning_guide" : LocatorMenu::SelectPhase();
}

// The menu phases are handled first and return, leaving the rest for the screen's single button.
void LocatorLearningGuide::UpdateTargetTransform() {
    if (CurrentPhase != "learning_guide") {
        LocatorMenu::UpdateTargetTransform();
        return;
    }
    auto* skills = UIManager::FindScript<SkillGroup>();
    SetTargetTransform(skills ? skills->LearningGuideButton() : nullptr);
}

void LocatorSkill::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Skill);
    // The id is a skill with an optional part after a colon: "mining:deep" gives the skill
    // "mining" and the part "deep", while "mining" alone takes the bundle's base key.
    const std::string skill = IdOf(GetParameters(), "select_skill");
    if (!skill.empty()) {
        const auto parts = Strings::SplitAndTrim(skill, ':');
        _skillId = parts.empty() ? std::string() : parts[0];
        _subId = parts.size() > 1 && !parts[1].empty() ? parts[1] : std::string(Logic::Skill::Bundle::BaseKey);
    }
    // A name that cannot be parsed gives Invalid, just as a missing one does, so both go on to the
    // search below.
    _category = ParseIgnoreCase<Shared::Skill::Category>(IdOf(GetParameters(), "select_category"))
                    .value_or(Shared::Skill::Category::Invalid);
    // A category given in the data wins, even over the one the named skill belongs to. If the
    // search below finds nothing either, the category stays Invalid.
    if (_category != Shared::Skill::Category::Invalid) return;
    // Without a category: the skill's own, or else the one the player has got furthest in.
    if (const auto* found = _skillId.empty() ? nullptr : SkillSystem::Instance()->FindSkill(_skillId, _subId))
        _category = found->Category();
    else if (const auto* highest = SkillSystem::Instance()->GetMaxLevelCategory())
        _category = highest->Type;
}

// With a known skill the path runs from the category through its group to the node and the learn
// button. Without one it ends at the category's own button.
std::string LocatorSkill::SelectPhase() {
    auto* skills = Opened<SkillGroup>();
    if (!skills) return LocatorMenu::SelectPhase();
    const Logic::Skill::Skill* skill =
        _skillId.empty() ? nullptr : SkillSystem::Instance()->FindSkill(_skillId, _subId);
    if (skill) {
        // The node to learn is the one a level above the skill's present level: at level 3 only
        // the selected node of level 4 brings up the button. Id and sub are compared too, since
        // nodes of other skills can have the same level.
        const Logic::Skill::Node* selected = skills->SelectedSkillNode;
        if (selected && selected->Id() == _skillId && selected->Sub() == _subId &&
            selected->Level() == skill->Level + 1)
            return "learn_button";
        // An open group decides between its nodes and the list of groups; with no group open, the
        // choice of category below comes first.
        if (const Logic::Skill::Group* group = skills->SelectedSkillGroup)
            return group->Contains(_skillId) ? "select_skill" : "select_skill_group";
    }
    // Reached without a skill to learn, or before any group is selected.
    return skills->SelectedCategory() == _category ? "category_button" : "select_category";
}

void LocatorSkill::UpdateTargetTransform() {
    auto* skills = UIManager::FindScript<SkillGroup>();
    // Stays null when the screen is missing, so the branches that test skill, or the bundle found
    // through it, may use skills without testing it again.
    const Logic::Skill::Skill* skill =
        skills && !_skillId.empty() ? SkillSystem::Instance()->FindSkill(_skillId, _subId) : nullptr;
    if (CurrentPhase == "select_category") {
        SetTargetTransform(skills ? skills->GetCategoryTransform(_category) : nullptr);
    } else if (CurrentPhase == "category_button") {
        SetTargetTransform(skills ? skills->GetCategoryInfoButtonTransform() : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else if (CurrentPhase == "select_skill_group") {
        // Asked by id alone, the system gives the whole bundle, which knows the group that the
        // list shows.
        const Logic::Skill::Bundle* bundle = skill ? SkillSystem::Instance()->FindSkill(_skillId) : nullptr;
        SetTargetTransform(bundle ? skills->GetSkillListNodeTransform(bundle->Group()) : nullptr);
    } else if (CurrentPhase == "select_skill") {
        // The target is null on entering the phase, so the tree scrolls to the node then and
        // leaves the player free to move it once the node is found.
        if (skill && !TargetTransform()) skills->ScrollToSkill(_skillId, _subId, skill->Level + 1);
        // The level is read afresh each frame, so after learning, the hand moves on to the next
        // level's node.
        SetTargetTransform(skill ? skills->GetSkillNodeTransform(_skillId, _subId, skill->Level + 1) : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else if (CurrentPhase == "learn_button") {
        SetTargetTransform(skills ? skills->GetLearnButtonTransform() : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else {
        LocatorMenu::UpdateTargetTransform();
    }
}

// Factions.

void LocatorFactionSupportRequest::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Faction);
}

// The screen's mode decides: outside the support requests the hand leads to that page first, and
// then to the request itself.
std::string LocatorFactionSupportRequest::SelectPhase() {
    auto* factions = Opened<FactionGroup>();
    if (!factions) return LocatorMenu::SelectPhase();
    return factions->CurrentMode() == FactionGroup::Mode::SupportRequest ? "request_button" : "support_page";
}

// Each phase asks the screen for its button again on every frame, so a null answer hides the hand
// until there is a button to show.
void LocatorFactionSupportRequest::UpdateTargetTransform() {
    auto* factions = UIManager::FindScript<FactionGroup>();
    if (CurrentPhase == "support_page")
        SetTargetTransform(factions ? factions->GetSupportAvailableButtonTransform() : nullptr);
    else if (CurrentPhase == "request_button")
        SetTargetTransform(factions ? factions->GetRequestAvailableButtonTransform() : nullptr);
    else
        LocatorMenu::UpdateTargetTransform();
}

// Quests.

void LocatorQuest::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Quest);
    // Category and task both come from the "get_reward" entry, which serves as data only:
    // SelectPhase returns no phase of that name, so a place for the hand is looked up under
    // "select_category" or "touch_reward".
    _category = IdOf(GetParameters(), "get_reward");
    _todoId = ParamOf(GetParameters(), "get_reward");
}

// Only the selected tab is compared. If the player changes tabs, the hand goes back to the wanted
// one before it points at the reward.
std::string LocatorQuest::SelectPhase() {
    auto* quests = Opened<QuestGroup>();
    if (!quests) return LocatorMenu::SelectPhase();
    return quests->SelectedCategory != _category ? "select_category" : "touch_reward";
}

void LocatorQuest::UpdateTargetTransform() {
    auto* quests = UIManager::FindScript<QuestGroup>();
    if (CurrentPhase == "select_category")
        SetTargetTransform(quests ? quests->GetQuestMenuTabTransform(_category) : nullptr);
    else if (CurrentPhase == "touch_reward")
        SetTargetTransform(quests ? quests->GetQuestReceiveButtonTransform(_todoId) : nullptr);
    else
        LocatorMenu::UpdateTargetTransform();
}

// Attendance.

void LocatorEvent::OnInitialized() {
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Event);
    using Shared::Attendance::CategoryType;
    // As with quests, one "get_reward" entry holds both values: the category by name and the
    // number of the reward in Param. A name that cannot be parsed gives Invalid, and a Param that
    // is not a number gives 0.
    _category = ParseIgnoreCase<CategoryType>(IdOf(GetParameters(), "get_reward")).value_or(CategoryType::Invalid);
    _index = Strings::TryInt(ParamOf(GetParameters(), "get_reward")).value_or(0);
}

// The reward's node is looked for only while its category is shown, since the index alone does not
// say which category it belongs to.
std::string LocatorEvent::SelectPhase() {
    auto* events = Opened<EventGroup>();
    if (!events) return LocatorMenu::SelectPhase();
    return events->GetCurrenCategoryType() == _category ? "touch_reward" : "select_category";
}

void LocatorEvent::UpdateTargetTransform() {
    auto* events = UIManager::FindScript<EventGroup>();
    if (CurrentPhase == "select_category")
        SetTargetTransform(events ? events->GetCategoryTransform(_category) : nullptr);
    else if (CurrentPhase == "touch_reward")
        SetTargetTransform(events ? events->GetCategoryNodeWidget(_index) : nullptr);
    else
        LocatorMenu::UpdateTargetTransform();
}

// The island the player is ready for.

void LocatorRecommendedRegion::OnInitialized() {
    // The region is chosen on the estate screen, so the walk-through opens that menu entry.
    LocatorMenu::OnInitialized();
    SetMenuType(MenuType::Estate);
}

// Compares the player's level with the level at which the urban islands open. With an opening
// level of 20, level 19 still gives Rural and level 20 gives Urban. If the table has no entry the
// opening level is 0, which any level from 0 up meets.
Shared::Region::Role LocatorRecommendedRegion::RecommendedRole() {
    using Shared::Region::Role;
    const auto& levels = Yaml::Constants::Instance()->Sailing.RoleOpeningLevels;
    const auto urban = levels.find(static_cast<int>(Role::Urban));
    const int opening = urban == levels.end() ? 0 : urban->second;
    return StatisticsSystem::Instance()->Level() < opening ? Role::Rural : Role::Urban;
}

// Finds the route's tooltip through the node of the general one, which carries both components,
// and keeps it. Until it is found the search is repeated on each call, so callers have to allow
// for null.
RouteInfoTooltip* LocatorRecommendedRegion::RouteTooltip() {
    if (!_routeTooltip && UIManager::Popup())
        if (auto* info = UIManager::Popup()->FindTooltip<InfoTooltip>())
            _routeTooltip = info->GetNode()->Get<RouteInfoTooltip>();
    return _routeTooltip.Get();
}

std::string LocatorRecommendedRegion::SelectPhase() {
    if (!Opened<EstateGroup>()) return LocatorMenu::SelectPhase();
    const RouteInfoTooltip* route = RouteTooltip();
    // The tooltip may be open for another island: if it shows an urban route while Rural is
    // recommended, the hand stays on the region. The role is worked out on each call, so a level
    // gained on the way can change the answer.
    const bool showsRecommended =
        route && route->IsVisible && route->GetRouteRole() == static_cast<int>(RecommendedRole());
    return showsRecommended ? "touch_sail_button" : "select_region";
}

void LocatorRecommendedRegion::UpdateTargetTransform() {
    if (CurrentPhase == "select_region") {
        auto* estate = UIManager::FindScript<EstateGroup>();
        // Uses the same role as SelectPhase, so that the region pointed at is one whose tooltip
        // completes the step.
        SetTargetTransform(estate ? estate->GetRecommendedRegionNodeTransform(RecommendedRole()) : nullptr);
    } else if (CurrentPhase == "touch_sail_button") {
        RouteInfoTooltip* route = RouteTooltip();
        SetTargetTransform(route ? route->ButtonTransform() : nullptr);
    } else {
        LocatorMenu::UpdateTargetTransform();
    }
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget
