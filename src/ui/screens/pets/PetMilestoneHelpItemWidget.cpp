/*
 * Shows a help row in one of two modes: a tag with the foods listed for it, or an active skill.
 * SetMiletone and SetSkill each fill one of _tag and _activeSkill, clear the other and switch the
 * widgets to match, so a row can change mode. The click handlers read those two members to decide
 * whether there is a tooltip to show and what it says.
 */
#include "ui/screens/pets/PetMilestoneHelpItemWidget.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/items/Tags.h"
#include "data/pets/PetSkills.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneHelpItemWidget, _indexLabel, _tagNameLabel, _skillLabel, _tagWidget, _tagModifierWidget,
                 _skillWidget, _itemsWidget, _activeSkillHelpWidget, _skillSprite, _tagModifierArrows, _items);

using L10N::T::_;

namespace {

constexpr float ArrowMargin = -4;
constexpr float FoodMargin = 5;
constexpr int SkillTooltipWidth = 500;

// Prefers the tooltip that the popups already hold and takes one from PopupGroup otherwise.
// Callers test the result for null.
WidgetTooltipControl* Tooltip() {
    auto* popups = UIManager::Popup();
    auto* tooltip = popups ? popups->FindTooltip<WidgetTooltipControl>() : nullptr;
    return tooltip ? tooltip : PopupGroup::Take<WidgetTooltipControl>();
}

} // namespace

void PetMilestoneHelpItemWidget::Init() {
    // Both setters call this, and either may come first; a second run would add the click handlers
    // twice.
    if (std::exchange(_isInit, true)) return;
    _tagModifierArrows.Init();
    _items.Init({this, [this](Node* icon) {
                     PointerEvents::Get(icon)->Clicked.Add(this, &PetMilestoneHelpItemWidget::OnClickItemWidget);
                 }});
    PointerEvents::Get(_activeSkillHelpWidget.Get())
        ->Clicked.Add(this, &PetMilestoneHelpItemWidget::OnClickActiveSkillHelp);
}

void PetMilestoneHelpItemWidget::SetIndex(int number) {
    _indexLabel->SetText(std::to_string(number));
}

void PetMilestoneHelpItemWidget::SetMiletone(const std::string& tagId, float origin, float weight) {
    Init();
    _tagWidget->SetActive(true);
    _itemsWidget->GetNode()->SetActive(true);
    _skillWidget->SetActive(false);
    _activeSkillHelpWidget->SetActive(false);
    // Null for an unknown tag: the row then shows the tag's name with no foods, and item clicks do
    // nothing.
    _tag = Yaml::TagYaml::Get(tagId);
    _activeSkill.reset();
    _tagNameLabel->SetText(L10N::T::Format("<tag>{0}</tag>", tagId));

    // The level is derived from the change between the two weights, not from the weight itself.
    // Below 1 the arrows are hidden as a whole.
    const int level = PetUtil::GetPetMilestoneDiffLevel(weight - origin);
    _tagModifierWidget->SetActive(level >= 1);
    if (level >= 1) {
        _tagModifierArrows.Set(level);
        UIUtility::WidgetsReposition(_tagModifierArrows, {0, -1}, {0, 0}, ArrowMargin, 0.5f, true);
    }

    _items.BeginLoad();
    if (_tag) {
        // Each id takes a node, even one without an icon or a known prototype. This keeps a node's
        // position equal to its index in PetFoodReference, on which OnClickItemWidget relies.
        for (const std::string& id : _tag->PetFoodReference) {
            Node* food = _items.GetNext();
            auto* icon = food->Find("Icon") ? food->Find("Icon")->Get<ItemIconTex>() : nullptr;
            if (!icon) continue;
            if (const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(id)) {
                icon->SetIcon(prototype->Icon, prototype->ColorR, prototype->ColorG, prototype->ColorB);
            } else {
                icon->SetIcon(std::string("icon_question"));
            }
        }
    }
    _items.EndLoad();
    // Placed after EndLoad, so that only the icons of this load take up room.
    UIUtility::WidgetsReposition(_items, *_itemsWidget, {-1, 0}, FoodMargin, 0, true);
    UpdateLayout();
}

bool PetMilestoneHelpItemWidget::HasTagConditions() const {
    // The record is looked up by both id and rank, so one rank of a skill may have conditions
    // where another has none.
    const auto* condition =
        _activeSkill ? Yaml::PetActiveSkillConditions::Get(_activeSkill->SkillId, _activeSkill->Rank) : nullptr;
    return condition && !condition->TagCondition.empty();
}

void PetMilestoneHelpItemWidget::SetSkill(const Messages::PetActiveSkill& skill) {
    Init();
    _tag = nullptr;
    // Must be set before HasTagConditions is called below, since that reads the member.
    _activeSkill = skill;
    _skillWidget->SetActive(true);
    _tagWidget->SetActive(false);
    _itemsWidget->GetNode()->SetActive(false);
    _activeSkillHelpWidget->SetActive(HasTagConditions());
    const auto* record = Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
    // Without a record for this id and rank the raw skill id serves as the name.
    const std::string name = record ? record->Name.ToString() : skill.SkillId;
    _skillLabel->SetText(skill.Rank == Shared::Pet::SkillRank::S ? L10N::T::Format("<em>{0}</em>", name) : name);
    if (record) _skillSprite->SetSprite(record->Icon);
    UpdateLayout();
}

void PetMilestoneHelpItemWidget::UpdateLayout() {
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void PetMilestoneHelpItemWidget::OnClickItemWidget(Node* icon) {
    if (!_tag) return;
    // Finds the icon's position among the shown ones: the third icon gives index 2 and so
    // PetFoodReference[2]. An icon that is not among them runs the index up to the count, which
    // the bounds test below turns away.
    int index = 0;
    for (Node* shown : _items) {
        if (shown == icon) break;
        ++index;
    }
    if (index >= std::ssize(_tag->PetFoodReference)) return;
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(_tag->PetFoodReference[index]);
    // The tooltip is fetched only once there is something to show in it.
    auto* tooltip = prototype ? Tooltip() : nullptr;
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set("", prototype->Name.ToString(), 0, 0);
    tooltip->Show(icon->Get<UIWidget>(), {});
}

void PetMilestoneHelpItemWidget::OnClickActiveSkillHelp(Node* clicked) {
    // Passing this test means that _activeSkill is set and its condition record exists, so both
    // are dereferenced below without further checks.
    if (!HasTagConditions()) return;
    const auto* condition = Yaml::PetActiveSkillConditions::Get(_activeSkill->SkillId, _activeSkill->Rank);
    std::string text;
    // Joins the conditions with commas: tag a at level 2 and tag b at level 3 give
    // "<tag>a,2</tag>, <tag>b,3</tag>".
    for (const auto& [tag, level] : condition->TagCondition) {
        if (!text.empty()) text += ", ";
        text += L10N::T::Format("<tag>{0},{1}</tag>", tag, level);
    }
    auto* tooltip = Tooltip();
    const UIWidget* sprite = UIUtility::GetWidget(clicked);
    if (!tooltip || !sprite) return;
    // Automatic placement is turned off because SetPosition below places the tooltip against the
    // clicked widget.
    tooltip->AutoPosition = false;
    tooltip->Set(_("달성 조건"), text, 0, 0);
    tooltip->Show(TooltipSeconds);
    tooltip->SetPosition(*sprite, {0.5f, 1}, {0.5f, 0}, Vector2{0, 20});
}

void PetMilestoneHelpItemWidget::OnClick() {
    // In tag mode _activeSkill is empty, so the record is null and a click on the row does
    // nothing.
    const auto* record = _activeSkill ? Yaml::PetActiveSkills::Get(_activeSkill->SkillId, _activeSkill->Rank) : nullptr;
    auto* tooltip = record ? Tooltip() : nullptr;
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set(record->Name.ToString(), record->Description(), SkillTooltipWidth, 0);
    tooltip->Show(_skillSprite.Get(), Vector2{0, 20}, TooltipSeconds);
}

} // namespace Tarvish
