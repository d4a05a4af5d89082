/*
 * Turns the reform recipes' tag tables around into one row per tag, each with links to the recipes
 * that can change it. FillData builds the rows a single time, and UpdateLayout fits the popup to
 * the screen and re-anchors those rows.
 */
#include "ui/screens/techsupport/TechSupportListPopup.h"

#include "core/text/L10N.h"
#include "data/items/Recipes.h"
#include "engine/scene/Node.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(TechSupportListPopup, _listView);

// If recipe A lists tags x and y and recipe B lists y, the result is x with A, then y with A and
// B. A vector searched by tag id keeps that first-met order, which a sorted map would lose.
std::vector<std::pair<std::string, std::vector<std::string>>> TechSupportListPopup::CollectTagRecipes() {
    std::vector<std::pair<std::string, std::vector<std::string>>> tags;
    for (const auto& [recipeId, techSupport] : Yaml::ReformTechSupportDict::All()) {
        for (const auto& [tagId, range] : techSupport.Tags) {
            auto found = std::ranges::find(tags, tagId, &std::pair<std::string, std::vector<std::string>>::first);
            // The insert returns an iterator to the new entry, so found stays usable even when the
            // vector has reallocated.
            if (found == tags.end()) found = tags.insert(tags.end(), {tagId, {}});
            if (std::ranges::find(found->second, recipeId) == found->second.end()) found->second.push_back(recipeId);
        }
    }
    return tags;
}

void TechSupportListPopup::OnEnable() {
    TooltipBase::OnEnable();
    SetDragLock(true);
}

int TechSupportListPopup::RowCount() const {
    return _listView->Nodes.Count();
}

void TechSupportListPopup::FillData() {
    // The exchange marks the list as filled and returns the old flag, so later calls leave the
    // existing rows alone.
    if (std::exchange(_isFillData, true)) return;
    _listView->Nodes.BeginLoad();
    for (const auto& [tagId, recipeIds] : CollectTagRecipes()) {
        std::string links;
        for (const std::string& recipeId : recipeIds) {
            const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
            // The link's target always uses the recipe id; its label falls back to the id when no
            // recipe is found. The separating space is added only from the second link on.
            links += L10N::T::Format("{0}<ref>ui://Recipe/Crafting/{2},{1}</ref>", links.empty() ? "" : " ",
                                     recipe ? recipe->Name : recipeId, recipeId);
        }
        Node* row = _listView->Nodes.GetNext();
        row->SetActive(true);
        row->Get<KeyValueLabel>()->Set(L10N::T::Format("<tag>{0}</tag>", tagId), links);
    }
    _listView->Nodes.EndLoad();
}

void TechSupportListPopup::UpdateLayout() {
    auto* widget = GetNode()->Get<UIWidget>();
    // A safe height of 800 gives 680, while 1000 would give 880 and is capped at 740.
    const int height = std::min(MaxHeight, static_cast<int>(UIManager::SafeHeight()) - ScreenMargin);
    if (widget) {
        widget->SetWidth(Width);
        widget->SetHeight(height);
    }
    UIUtility::UpdateAnchors(GetNode());
    for (Node* row : _listView->Nodes) UIUtility::UpdateAnchors(row);
    _listView->ResetPosition();
}

} // namespace Tarvish::UI::Popup
