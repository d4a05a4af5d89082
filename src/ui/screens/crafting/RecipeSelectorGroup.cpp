/*
 * Runs the selector for crafting and building: it works out which categories have something to
 * offer, fills the recipe list from the chosen one and shows the selected entry, which can then be
 * crafted or built. Control goes in a chain of events: ResetCategories and Refresh select a
 * category, its event fills the recipe list, and that list's event fills the detail panel. The
 * chosen category id and the remembered selections are the input of this chain, so they are set
 * before it starts. A workbench chosen at opening narrows the chain until the screen closes.
 */
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "data/progress/DerivedRewards.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemUtil.h"
#include "logic/skills/SkillSystem.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/building/RecipeBuildCheatWidget.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/crafting/CategoryListWidget.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/RecipeInfoWidget.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/crafting/RecipeListWidget.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/skills/SkillGroup.h"

#include <charconv>

namespace Tarvish {

DEFINE_COMPONENT(RecipeSelectorGroup, _categoryListWidget, _recipeListWidget, _titleWidget, _recipeInfo,
                 _recipeBuildCheatWidget, _noSelect);

namespace {

using RecipeType = RecipeSelectorGroup::RecipeType;

constexpr std::string_view EntireCategoryKey = "entire_category";
constexpr std::string_view FavoriteKey = "_favorite";
constexpr float MessageSeconds = 3;

RecipeSelectorGroup* Screen() {
    return UIManager::FindScript<RecipeSelectorGroup>();
}

bool IsNatural(const Crafting::CategoryItem& item) {
    const auto* blueprint = dynamic_cast<const Building::Blueprint*>(&item);
    return blueprint && blueprint->IsNatural;
}

const bool badge = ScreenHooks::AddBadge("RecipeSelectorGroup", []() -> Notification* {
    // Asked anew on each call, since the registration happens during static initialisation and the
    // recipe system may not exist yet or any more.
    return RecipeSystem::HasInstance() ? &RecipeSystem::Instance()->Badge : nullptr;
});

// A workbench opens the screen on its recipes.
const bool hooked = ScreenHooks::Add("RecipeSelectorGroup", [](const Owner& owner) {
    if (auto interaction = InteractionSystem::Instance()) {
        interaction->AddInteractionHandler(InteractionSystem::Interaction::Craft,
                                           {&owner, [](InteractionObject* target) {
                                                Node* node = target ? target->Target() : nullptr;
                                                auto* workbench = node ? node->Get<Artifact>() : nullptr;
                                                // An interaction target that is gone, or that is no
                                                // Artifact, opens nothing.
                                                if (!workbench) return;
                                                if (auto* screen = UIManager::FindScript<RecipeSelectorGroup>())
                                                    screen->Open(workbench);
                                            }});
    }
});

} // namespace

// A null category stands for the whole catalogue, which gets a slot of its own, so a selection
// made there does not overwrite the one remembered inside a category.
std::string RecipeSelectorGroup::LastSelectedInfo::GetKey(const Crafting::Category* category) {
    return category ? category->Id : std::string(EntireCategoryKey);
}

std::optional<RecipeList::SelectInfo>
RecipeSelectorGroup::LastSelectedInfo::Get(const Crafting::Category* category) const {
    const auto found = _dictionary.find(GetKey(category));
    return found != _dictionary.end() ? std::optional(found->second) : std::nullopt;
}

void RecipeSelectorGroup::LastSelectedInfo::Set(const Crafting::Category* category,
                                                const std::optional<RecipeList::SelectInfo>& selection) {
    // An empty selection removes the slot, so Get later answers with nothing instead of an entry
    // the player has left.
    if (selection)
        _dictionary[GetKey(category)] = *selection;
    else
        _dictionary.erase(GetKey(category));
}

void RecipeSelectorGroup::OnAwake() {
    UIBase::OnAwake();
    OnOpenSucceed.Add(this, &RecipeSelectorGroup::Opened);
    OnCloseSucceed.Add(this, &RecipeSelectorGroup::Closed);
    _categoryListWidget->CategorySelected.Add(this, &RecipeSelectorGroup::CategoryListWidget_CategorySelected);
    _recipeListWidget->RecipeSelected.Add(this, &RecipeSelectorGroup::RecipeListWidget_RecipeSelected);
    _recipeInfo->Confirmed.Add(this, &RecipeSelectorGroup::RecipeInfo_Confirmed);
    _recipeInfo->LikeButtonClicked.Add(this, &RecipeSelectorGroup::RecipeInfo_LikeButtonClicked);
    // A new size asks for other amounts of the materials.
    _recipeInfo->BuildSizeChanged.Add(this, [this](int, int) { RefreshDetailPanel(false); });
    if (auto system = RecipeSystem::Instance()) {
        system->RecipeItemsUpdated.Add(this, [this](RecipeType type) {
            // Both containers lead to entries or categories through raw pointers. With None they
            // are dropped even while the screen is closed, so that nothing reads them after the
            // catalogue changed; the other kinds only list again when the screen is open.
            if (type == RecipeType::None) {
                _currentRecipes.clear();
                _validCategories.clear();
                _categoryListWidget->ForgetCategories();
            }
            if (IsOpened()) ResetCategories(false);
        });
    }
    if (auto inventory = InventorySystem::Instance()) {
        // A changed bag leaves the set of valid categories as it is. Refreshing the chosen one is
        // enough to bind the entries again and to update the amounts on the panel, without moving
        // the list.
        inventory->PlayerInventoryUpdated.Add(this, [this] {
            if (IsOpened()) Refresh(false);
        });
    }
}

void RecipeSelectorGroup::OnStart() {
    UIBase::OnStart();
    if (std::exchange(_isSetUp, true)) return;
    if (auto* title = _titleWidget->Object()) title->SetTitle(L10N::T::_("제작/건설"));
    HideDetailPanel();
}

void RecipeSelectorGroup::AddUriMethods(UriMethods& methods) {
    UIBase::AddUriMethods(methods);
    methods.Add("Crafting/{recipe}", this, &RecipeSelectorGroup::RecipeUri);
    methods.Add("Building/{blueprint}", this, &RecipeSelectorGroup::BlueprintUri);
    methods.Add("LastBuildCheat", this, &RecipeSelectorGroup::BuildCheatUri);
    methods.Add("Bonus/{id}", this, &RecipeSelectorGroup::RecipeBonusInfoPopup);
    methods.Add("{id}", this, &RecipeSelectorGroup::RecipeOrBlueprintUri);
}

void RecipeSelectorGroup::RecipeBonusInfoPopup(const std::string& id) {
    // The level comes as the link's argument: "Recipe/Bonus/{id}?lv=3".
    const std::string level = UriParser::GetArgument("lv").value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), value);
    // The level counts only when the whole argument is a number of at least 1: "3" gives 3, while
    // "3x", "0" and a missing argument give none.
    const bool valid = error == std::errc() && end == level.data() + level.size() && value >= 1;
    if (auto* popup = ReceiveRewardsPopup::Queue())
        popup->ShowRecipeBonusInfo(id, valid ? std::optional(value) : std::nullopt);
}

void RecipeSelectorGroup::BuildCheatUri() {
    if (auto* panel = _recipeBuildCheatWidget ? _recipeBuildCheatWidget->Get<RecipeBuildCheatWidget>() : nullptr)
        panel->SelectLastCheatBuildGrid();
}

void RecipeSelectorGroup::Opened() {
    _isBuildCheat = GameManager::ClusterMode == ClusterMode::Editable;
    // Cleared before the categories are listed, since a text left from the last visit would filter
    // the list and could hide the entry that is to be selected again.
    _recipeListWidget->ClearSearchText();
    // The list's entries ask the near workbenches whether they can be made as they are bound: remembered after, the
    // workbench this was opened at left its own recipes dim until something refreshed the list.
    if (auto system = RecipeSystem::Instance()) system->RefreshNearWorkbenches(_selectedWorkbench.Get());
    ResetCategories(true);
}

// The panel is hidden by hand because SetRecipes clears the selection without an event. For the
// same reason _lastSelectedInfo keeps its entries, and the next opening can restore them. Dropping
// the workbench lets that opening show the full catalogue again, unless it is made at a workbench.
void RecipeSelectorGroup::Closed() {
    HideDetailPanel();
    _selectedWorkbench = nullptr;
    // Opening lists the catalogue afresh; entries kept meanwhile could be gone with a rebuilt one by then.
    _recipeListWidget->SetRecipes({}, false);
}

// The container gives the category along with the entry. An id it does not know, or the type None,
// leaves both null and closes a screen that is open.
void RecipeSelectorGroup::Open(RecipeType type, const std::string& id) {
    Crafting::Category* category = nullptr;
    auto& container = RecipeSystem::Instance()->RecipeContainer();
    Crafting::CategoryItem* item = nullptr;
    if (type == RecipeType::Crafting) item = container.GetRecipe(id, &category);
    if (type == RecipeType::Building) item = container.GetBlueprint(id, &category);
    if (!item || !category) {
        if (IsOpened()) ForceClose();
        return;
    }
    // The category and the selection are written first, because the refresh reads them back: the
    // category list selects by this id, and RestoreRecipeSelection then finds the entry. On an
    // open screen this selects without scrolling; a fresh opening also scrolls to the entry.
    _selectedCategoryId = category->Id;
    _lastSelectedInfo.Set(category, RecipeList::SelectInfo::Of(*item, false));
    if (IsOpened())
        Refresh(false);
    else
        UIBase::Open();
}

void RecipeSelectorGroup::Open(Artifact* workbench) {
    _selectedWorkbench = workbench;
    // A screen that is already open is set up again directly, so that its lists follow the new
    // workbench.
    if (IsOpened())
        Opened();
    else
        UIBase::Open();
}

void RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeType type, const std::string& id) {
    // Without a type the recipes are tried before the blueprints, so an id that names both counts
    // as a recipe.
    if (type == RecipeType::None && RecipeSystem::GetRecipe(id)) type = RecipeType::Crafting;
    if (type == RecipeType::None && RecipeSystem::GetBlueprint(id)) type = RecipeType::Building;
    Crafting::CategoryItem* item = RecipeSystem::GetCategoryItem(type, id);
    // An available entry is shown in the selector. Otherwise the player is led to what teaches it:
    // first a skill node, and failing that an ability reward.
    if (item && item->Available) {
        if (auto* screen = Screen()) screen->Open(type, id);
        return;
    }
    // An id of neither kind is taught nowhere that could be shown.
    if (type == RecipeType::None) return;
    auto skills = SkillSystem::Instance();
    auto* node = type == RecipeType::Building ? skills->FindBlueprintSkill(id) : skills->FindRecipeSkill(id);
    if (node) {
        if (auto* screen = UIManager::FindScript<SkillGroup>()) screen->Open(node);
        return;
    }
    ShowAbilityRewardOf(type, id);
}

void RecipeSelectorGroup::ShowAbilityRewardOf(RecipeType type, const std::string& id) {
    // No id names nothing: every reward of the other kind has an empty one.
    if (type == RecipeType::None || id.empty()) return;
    for (const auto& [ability, rungs] : Yaml::DerivedRewardDatas::All()) {
        for (const Yaml::DerivedRewardData& rung : rungs) {
            const Yaml::DerivedReward* reward = Yaml::DerivedRewards::Get(rung.RewardId);
            // Only the id of the wanted kind is compared, so a reward whose recipe bears the same
            // id as a wanted blueprint is passed over.
            if (!reward || (type == RecipeType::Building ? reward->BlueprintId : reward->RecipeId) != id) continue;
            // The first reward that gives it ends the search, whether or not the popup can show it.
            auto* popup = PopupGroup::Take<UI::Popup::RepresentTypePopup>();
            // The popup has to accept the reward before the character screen opens; otherwise the
            // player would be sent there with nothing to see.
            if (!popup || !popup->FocusReward(rung.RewardId)) return;
            UIManager::Open<CharacterInfoGroup>();
            popup->Show();
            return;
        }
    }
}

void RecipeSelectorGroup::QuickOpenCraftingUI(RecipeType type, const std::string& recipeId) {
    // This path does not go through Opened, which refreshes the near workbenches for the selector,
    // so it is done here before anything opens.
    RecipeSystem::Instance()->RefreshNearWorkbenches(nullptr);
    if (type == RecipeType::Crafting) OpenItemCraftingUI(recipeId, true);
    if (type == RecipeType::Building) OpenBuildingUI(recipeId);
}

// A workbench the screen was opened at excludes the others: if it does not fit the recipe the
// answer is null, even when a fitting one stands nearby. The nearest one is searched for only when
// none was chosen.
Artifact* RecipeSelectorGroup::GetValidWorkbench(const Crafting::Recipe& recipe) const {
    if (_selectedWorkbench)
        return recipe.IsValidWorkbench(_selectedWorkbench.Get()) ? _selectedWorkbench.Get() : nullptr;
    return RecipeSystem::Instance()->FindNearestAvailableWorkbench(recipe);
}

// Returns the recipe when the crafting screen was opened or the walk to a workbench has begun, and
// null when nothing was started. RecipeInfo_Confirmed relies on this to remember only what was
// really begun. The arrival itself is not awaited, so a returned recipe does not mean that the
// crafting screen is up.
Crafting::Recipe* RecipeSelectorGroup::OpenItemCraftingUI(const std::string& recipeId, bool quickFill) {
    Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
    if (!recipe) return nullptr;
    if (!recipe->HasRequiredRecipe()) {
        const Crafting::Recipe* required = RecipeSystem::GetRecipe(recipe->RequiredRecipe);
        // The name of the required recipe is used where the catalogue knows it, else its bare id.
        UIManager::SystemMsg(
            L10N::T::_("<em>{0}</em> 제작법이 필요합니다.", required ? required->Name : recipe->RequiredRecipe),
            MessageSeconds);
        return nullptr;
    }
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    if (!craft) return nullptr;
    // A recipe that needs no workbench opens at once, with no walk and a null bench.
    if (!recipe->HasRequiredWorkbench()) {
        craft->Open(*recipe, nullptr, quickFill);
        return recipe;
    }
    const auto* screen = Screen();
    // Asked for before CloseAllUI, because closing the selector runs Closed, which forgets the
    // chosen workbench.
    Artifact* workbench = screen ? screen->GetValidWorkbench(*recipe) : nullptr;
    if (!workbench || !PlayerController::HasInstance()) {
        UIManager::SystemMsg(L10N::T::_("주변에 제작대가 필요합니다.\n<alert>{0}</alert>",
                                        ItemUtil::LocalizedTagRequiredMsg(&recipe->AllowedWorkbench, true)),
                             MessageSeconds);
        return nullptr;
    }
    UIBase::CloseAllUI();
    // The walk takes time, and the bench or the catalogue entry may be gone by its end. So the
    // callback keeps a Ref and the id rather than plain pointers, looks the recipe up again, and
    // opens nothing if either is missing.
    const Ref<Artifact> bench = workbench;
    const std::string id = recipe->Id;
    // The stopping distance grows with the longer side of the workbench: a size of 3 by 2 gives (3
    // + 0.5) * 100 = 350, and 1 by 1 gives 150.
    const float reach = (static_cast<float>(std::max(workbench->Size.x, workbench->Size.y)) + 0.5f) * 100;
    PlayerController::Instance()->MoveToPosition(workbench->InteractionPosition(),
                                                 {craft,
                                                  [craft, bench, id, quickFill] {
                                                      Crafting::Recipe* walkedFor = RecipeSystem::GetRecipe(id);
                                                      if (bench && walkedFor)
                                                          craft->Open(*walkedFor, bench.Get(), quickFill);
                                                  }},
                                                 reach, false, false);
    return recipe;
}

// Null means that no placement grid was opened. An unknown or unavailable blueprint is refused
// silently; a missing required blueprint is told to the player.
Building::Blueprint* RecipeSelectorGroup::OpenBuildingUI(const std::string& recipeId) {
    Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(recipeId);
    if (!blueprint || !blueprint->Available) return nullptr;
    if (!blueprint->HasRequiredBlueprint()) {
        const Building::Blueprint* required = RecipeSystem::GetBlueprint(blueprint->RequiredBlueprint);
        UIManager::SystemMsg(
            L10N::T::_("<em>{0}</em> 건설법이 필요합니다.", required ? required->Name : blueprint->RequiredBlueprint),
            MessageSeconds);
        return nullptr;
    }
    // A blueprint that grows is laid out at the size chosen on the panel.
    const auto* screen = Screen();
    // No size is passed for a blueprint of fixed size, nor when the selector does not exist.
    const std::optional<Point2> size =
        blueprint->IsSizeVariable && screen ? std::optional(screen->_recipeInfo->Size()) : std::nullopt;
    BuildGridGroupBase::Open(*blueprint, size, std::nullopt, true, std::nullopt,
                             {BuildSystem::Instance().Get(), [](const BuildSystem::GridResult& result) {
                                  BuildSystem::Instance()->OccupyArtifactSite(result);
                              }});
    return blueprint;
}

// At a workbench only recipes it accepts pass. A blueprint fails the cast and is left out, so a
// category holding nothing but blueprints disappears from the list as well.
bool RecipeSelectorGroup::IsValidCategoryItem(const Crafting::CategoryItem& item) const {
    if (!item.Available) return false;
    if (!_selectedWorkbench) return true;
    const auto* recipe = dynamic_cast<const Crafting::Recipe*>(&item);
    return recipe && recipe->IsValidWorkbench(_selectedWorkbench.Get());
}

bool RecipeSelectorGroup::HasValidCategoryItems(const Crafting::Category& category) const {
    for (int index = 0; index < category.ItemCount(); ++index) {
        if (IsValidCategoryItem(*category.GetItem(index))) return true;
    }
    return false;
}

// Builds the list of valid categories anew and then refreshes, which makes it the entry point
// whenever the catalogue or the workbench changes. Refresh alone reuses the list built here.
void RecipeSelectorGroup::ResetCategories(bool scrollToSelected) {
    _validCategories.clear();
    bool selectedIsValid = false;
    for (const auto& category : RecipeSystem::Instance()->RecipeContainer().Categories()) {
        if (!HasValidCategoryItems(*category)) continue;
        _validCategories.push_back(category.get());
        selectedIsValid |= category->Id == _selectedCategoryId;
    }
    // The empty id means the whole catalogue. If the chosen category has nothing left to offer,
    // for instance at a workbench that makes none of its recipes, the screen falls back to that.
    if (!selectedIsValid) _selectedCategoryId.clear();
    _categoryListWidget->ResetCategories(_validCategories);
    Refresh(scrollToSelected);
}

void RecipeSelectorGroup::Refresh(bool scrollToSelected) {
    // The selection event carries only the category's widget, so the wish to scroll travels in
    // this field. It is set before SelectCategory, and the handler takes it and clears it.
    _scrollToLastSelectedRecipe = scrollToSelected;
    _categoryListWidget->SelectCategory(_selectedCategoryId);
}

void RecipeSelectorGroup::AddRecipeItems(const Crafting::Category& category, bool inEntireCategory,
                                         RecipeList::SubList* favorites) {
    for (int index = 0; index < category.ItemCount(); ++index) {
        Crafting::CategoryItem* item = category.GetItem(index);
        if (!IsValidCategoryItem(*item)) continue;
        const auto [key, title] = RecipeList::SubListKeyAndTitle(*item);
        RecipeList::SubList& list = GetOrCreateRecipeSubList(key, title, inEntireCategory);
        // One natural entry is enough to mark the whole list, which SortPairs then puts behind the
        // others.
        list.IsNatural |= IsNatural(*item);
        list.Items.push_back(item);
        // A liked entry is added to the favourites besides its own list, not moved there.
        if (favorites && item->Like) favorites->Items.push_back(item);
    }
}

RecipeList::SubList& RecipeSelectorGroup::GetOrCreateRecipeSubList(const std::string& key, const std::string& title,
                                                                   bool inEntireCategory) {
    // In the whole catalogue, equal keys of different categories share the first one's list.
    auto found = std::ranges::find_if(_currentRecipes, [&](const auto& pair) { return pair.first == key; });
    if (found != _currentRecipes.end()) return *found->second;
    // The list lives behind a shared pointer, so the reference returned here stays good when
    // _currentRecipes grows. The title comes from the entry that created the list; later entries
    // with the same key do not change it.
    auto list = std::make_shared<RecipeList::SubList>();
    list->Text = title;
    list->InEntireCategory = inEntireCategory;
    _currentRecipes.emplace_back(key, list);
    return *list;
}

void RecipeSelectorGroup::CategoryListWidget_CategorySelected(CategoryWidget* entry) {
    const std::string id = entry && entry->Category ? entry->Category->Id : std::string();
    // The position is reset when Refresh asked for it or when the category changed. A tap on
    // another category finds the flag false but a different id, so the list starts anew; a changed
    // bag finds the same id and leaves the list where the player scrolled it.
    bool resetPosition = std::exchange(_scrollToLastSelectedRecipe, false);
    if (id != _selectedCategoryId) {
        _selectedCategoryId = id;
        resetPosition = true;
    }
    _currentRecipes.clear();
    if (entry && entry->Category) {
        AddRecipeItems(*entry->Category, false, nullptr);
    } else {
        auto favorites = std::make_shared<RecipeList::SubList>();
        favorites->InEntireCategory = true;
        favorites->IsFavorites = true;
        for (const Crafting::Category* category : _validCategories) AddRecipeItems(*category, true, favorites.get());
        // With nothing liked, the favourites are left out rather than shown as an empty list.
        if (!favorites->Items.empty()) {
            favorites->Text = L10N::T::_("즐겨찾기");
            _currentRecipes.emplace_back(std::string(FavoriteKey), favorites);
        }
    }
    _recipeListWidget->SetRecipes(_currentRecipes, resetPosition);
    // This has to follow SetRecipes, which drops the selection and decides which entries are
    // listed. Scrolling comes last, as it needs both the lists and a restored selection.
    const bool restored = RestoreRecipeSelection(resetPosition);
    if (restored && resetPosition && _recipeListWidget->SelectedRecipe())
        _recipeListWidget->ScrollToRecipe(*_recipeListWidget->SelectedRecipe(), true);
}

bool RecipeSelectorGroup::RestoreRecipeSelection(bool resetPosition) {
    const Crafting::Category* category = _categoryListWidget->SelectedCategory();
    std::optional<RecipeList::SelectInfo> selection = _lastSelectedInfo.Get(category);
    // When the whole catalogue is shown from the start, only a favourite is selected again. Any
    // other entry is dropped and the list stays at its top; the empty selection then comes back
    // through RecipeSelected and clears the remembered slot too. A refresh in place keeps the
    // entry.
    if (selection && resetPosition && !category && !selection->InFavorites) selection.reset();
    return _recipeListWidget->SelectRecipe(selection);
}

void RecipeSelectorGroup::RecipeListWidget_RecipeSelected(const std::optional<RecipeList::SelectInfo>& selection) {
    if (selection) {
        // Compared before the id is overwritten. Selecting the same entry again, as each refresh
        // does, updates the panel without moving it; another entry is shown from its top.
        RefreshDetailPanel(_selectedRecipeId != selection->Id);
        _selectedRecipeId = selection->Id;
    } else {
        HideDetailPanel();
        _selectedRecipeId.clear();
    }
    // Every outcome is stored under the current category, including an empty one, so what is
    // restored later is what was last on screen.
    _lastSelectedInfo.Set(_categoryListWidget->SelectedCategory(), selection);
}

bool RecipeSelectorGroup::OffersChosenBlueprint() const {
    const auto& selection = _recipeListWidget->SelectedRecipe();
    return _isBuildCheat && selection && selection->Type == RecipeType::Building;
}

// Leaves one of three things visible: the panel of build choices, the recipe panel or the
// placeholder. The first is used for a known blueprint in the editable mode; without that panel
// the blueprint is shown on the recipe panel like any other entry.
void RecipeSelectorGroup::RefreshDetailPanel(bool reset) {
    const auto& selection = _recipeListWidget->SelectedRecipe();
    if (!selection) return HideDetailPanel();
    if (_isBuildCheat && selection->Type == RecipeType::Building && _recipeBuildCheatWidget &&
        RecipeSystem::GetBlueprint(selection->Id)) {
        _recipeBuildCheatWidget->Get<RecipeBuildCheatWidget>()->Show(*RecipeSystem::GetBlueprint(selection->Id));
        _recipeInfo->Hide();
        _noSelect->SetActive(false);
        return;
    }
    // Show answers false for an entry the catalogue does not have, and the placeholder takes the
    // panel's place.
    if (_recipeInfo->Show(selection->Type, selection->Id, reset)) {
        _noSelect->SetActive(false);
        if (_recipeBuildCheatWidget) _recipeBuildCheatWidget->SetActive(false);
    } else {
        HideDetailPanel();
    }
}

// Changes only what is visible. The list's selection and _selectedRecipeId are left to the caller.
void RecipeSelectorGroup::HideDetailPanel() {
    _recipeInfo->Hide();
    if (_recipeBuildCheatWidget) _recipeBuildCheatWidget->SetActive(false);
    _noSelect->SetActive(true);
}

void RecipeSelectorGroup::RecipeInfo_Confirmed() {
    // A copy: opening the crafting screen closes this one, which forgets what its list had chosen.
    const std::optional<RecipeList::SelectInfo> selection = _recipeListWidget->SelectedRecipe();
    if (!selection) return;
    Crafting::CategoryItem* opened = nullptr;
    if (selection->Type == RecipeType::Building) opened = OpenBuildingUI(selection->Id);
    if (selection->Type == RecipeType::Crafting) opened = OpenItemCraftingUI(selection->Id, false);
    auto* menu = UIManager::FindScript<MenuListGroupBase>();
    // The menu remembers the entry only if something was opened; after a refusal its earlier one
    // stays.
    if (opened && menu) menu->SetLastOpenCraft(opened->Icon, selection->Type, opened->Id);
}

void RecipeSelectorGroup::RecipeInfo_LikeButtonClicked() {
    const auto& selection = _recipeListWidget->SelectedRecipe();
    if (!selection) return;
    Crafting::CategoryItem* item = RecipeSystem::GetCategoryItem(selection->Type, selection->Id);
    if (!item) return;
    const bool like = !item->Like;
    // The name is copied because the callback runs when the like is answered, and the entry may
    // have been replaced by then. Only an added favourite is announced; a removed one passes
    // without a message.
    const std::string name = item->Name;
    Callback<> liked{this, [like, name] {
                         if (like)
                             UIManager::Alarm()->ShowNotify(
                                 L10N::T::_("<em>{0}</em>{0:-이} 즐겨찾기에 추가되었습니다.", name), "act_Craft",
                                 false);
                     }};
    // The entry's own Like is not touched here. The request goes to the recipe system with the
    // wanted state.
    if (selection->Type == RecipeType::Building) RecipeSystem::Instance()->LikeBlueprint(item->Id, like, liked);
    if (selection->Type == RecipeType::Crafting) RecipeSystem::Instance()->LikeRecipe(item->Id, like, liked);
}

void RecipeSelectorGroup::ScrollToRecipe(RecipeType type, const std::string& id, bool instant) {
    Crafting::Category* category = nullptr;
    auto& container = RecipeSystem::Instance()->RecipeContainer();
    if (type == RecipeType::Crafting) container.GetRecipe(id, &category);
    if (type == RecipeType::Building) container.GetBlueprint(id, &category);
    // Scrolls only within the category on show, and to the entry's own list rather than the
    // favourites. For an entry of another category, or in the whole catalogue with its empty id,
    // nothing moves. The selection is not changed.
    if (category && category->Id == _selectedCategoryId) _recipeListWidget->ScrollToRecipe({id, type, false}, instant);
}

Node* RecipeSelectorGroup::FindCategoryTransform(const std::string& categoryId) const {
    CategoryWidget* entry = _categoryListWidget->FindCategory(categoryId);
    return entry ? entry->GetNode() : nullptr;
}

// Null while the entry's node is out of view, so a caller that needs it has to scroll there first.
Node* RecipeSelectorGroup::FindRecipeTransform(const std::string& recipeId) const {
    RecipeItemWidget* entry = _recipeListWidget->FindRecipe(recipeId);
    return entry ? entry->GetNode() : nullptr;
}

Node* RecipeSelectorGroup::GetCraftButtonTransform() const {
    // On the creative island a blueprint goes to the placement grid from the panel of its choices.
    if (_isBuildCheat && _recipeBuildCheatWidget && _recipeBuildCheatWidget->IsActive())
        if (const auto* cheat = _recipeBuildCheatWidget->Get<RecipeBuildCheatWidget>())
            return cheat->GetNextButtonTransform();
    return _recipeInfo->GetButtonTransform();
}

} // namespace Tarvish
