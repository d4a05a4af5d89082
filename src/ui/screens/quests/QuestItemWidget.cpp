/*
 * Fills one reward icon by its kind and shows its name when clicked. Each of the four kinds has a
 * setter that picks the icon and labels, stores the name in _tooltip and ends with SetFinished;
 * OnClick reads only that stored text and needs to know nothing of the kind. A widget can be
 * filled again with another kind, since each of these setters decides anew which labels are
 * visible.
 */
#include "ui/screens/quests/QuestItemWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Prototypes.h"
#include "data/progress/Titles.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/shop/Rewards.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(QuestItemWidget, _frameSprite, _checkSprite, _itemIconTexture, _levelLabel, _countLabel, _typeLabel);

using L10N::T::_;

namespace {
constexpr float TooltipSeconds = 10;
} // namespace

void QuestItemWidget::OnAwake() {
    UIWidget::OnAwake();
    if (auto* button = GetNode()->Get<Selectable>()) button->Clicked.Add(this, &QuestItemWidget::OnClick);
}

// Level and count give way to the type label, or the reverse. The type label's parent is switched,
// so whatever else sits under that parent goes with it.
void QuestItemWidget::ShowType(bool typed) {
    _levelLabel->GetNode()->SetActive(!typed);
    _countLabel->GetNode()->SetActive(!typed);
    _typeLabel->GetNode()->Parent()->SetActive(typed);
}

void QuestItemWidget::SetItem(const Messages::RewardItem& item, bool finished) {
    _itemIconTexture->SetIcon(item);
    const std::string level = LocalizeUtil::FormatLevel(item.Level);
    _levelLabel->SetText(level);
    _countLabel->SetText(std::to_string(item.Count));
    ShowType(false);
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.PrototypeId, item.Level);
    // The item's name and level; the prototype id stands in for the name when no prototype is
    // found.
    _tooltip = L10N::T::Format("{0} {1}", prototype ? prototype->Name.ToString() : item.PrototypeId, level);
    SetFinished(finished);
}

void QuestItemWidget::SetRecipe(const std::string& recipeId, bool finished) {
    const auto* recipe = RecipeSystem::GetRecipe(recipeId);
    _itemIconTexture->SetIcon(recipe ? recipe->Icon : std::string());
    _typeLabel->SetText(_("제작법"));
    ShowType(true);
    // An unknown recipe still gets a tooltip, its id, so that a click has something to show.
    _tooltip = recipe ? recipe->Name : recipeId;
    SetFinished(finished);
}

void QuestItemWidget::SetBlueprint(const std::string& blueprintId, bool finished) {
    const auto* blueprint = RecipeSystem::GetBlueprint(blueprintId);
    _itemIconTexture->SetIcon(blueprint ? blueprint->Icon : std::string());
    _typeLabel->SetText(_("제작법"));
    ShowType(true);
    _tooltip = blueprint ? blueprint->Name : blueprintId;
    SetFinished(finished);
}

void QuestItemWidget::SetTitle(const std::string& titleId, bool finished) {
    const auto* title = StatisticsSystem::GetTitle(titleId);
    const std::string name = title ? title->name.ToString() : std::string();
    _itemIconTexture->SetIcon(std::string("icon_autoguidegroup_title"));
    _levelLabel->SetText(name);
    // ShowType does not fit here: it switches level and count together, while a title puts its
    // name in the level label and has no count.
    _levelLabel->GetNode()->SetActive(true);
    _countLabel->GetNode()->SetActive(false);
    _typeLabel->GetNode()->Parent()->SetActive(false);
    // A title without a record leaves this empty, and OnClick then shows nothing.
    _tooltip = name;
    SetFinished(finished);
}

// Exactly one of frame and check is active. Called alone, it changes that state and leaves icon,
// labels and tooltip as they are.
void QuestItemWidget::SetFinished(bool finished) {
    _frameSprite->GetNode()->SetActive(!finished);
    _checkSprite->GetNode()->SetActive(finished);
}

void QuestItemWidget::OnClick() {
    if (_tooltip.empty()) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), _tooltip);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(GetNode(), Vector2(0, 0), TooltipSeconds);
}

} // namespace Tarvish
