#include "ui/screens/crafting/RecipeStepSelectWidget.h"

#include "core/text/L10N.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RecipeStepSlotWidget, _icon, _nameLabel, _countLabel, _doneMark);
DEFINE_COMPONENT(RecipeStepSelectWidget, _list, _progressLabel);

void RecipeStepSlotWidget::Set(const CraftSlotContainer& container, int index) {
    Index = index;
    const auto& place = container.GetSlot(index);
    const int held = static_cast<int>(place.Selected.size());
    const int needed = container.TotalCount(place);
    if (!place.Selected.empty())
        _icon->SetIcon(*place.Selected.front());
    else
        _icon->SetIcon(place.IsTool ? std::string("icon_category_weapon_tool") : std::string("icon_category_material"));
    _nameLabel->SetText(place.IsTool ? ItemUtil::LocalizedTagRequiredMsg(&place.Slot->AllowedTags, false)
                                     : place.Slot->Name);
    _countLabel->SetText(L10N::T::Format(
        held < needed ? "[DD5C56]{0}[-] [71716B]/[-] {1}" : "[FFD85B]{0}[-] [71716B]/[-] {1}", held, needed));
    _doneMark->SetActive(held >= needed);
    SetSelected(container.CurrentIndex() == index);
}

void RecipeStepSelectWidget::OnAwake() {
    Component::OnAwake();
    if (std::exchange(_isInit, true)) return;
    _list->Nodes.Init({this, [this](Node* node) {
                           auto* step = node->Get<RecipeStepSlotWidget>();
                           step->Clicked.Add(this, [this, step] {
                               if (_container) _container->SetCurrentIndex(step->Index);
                           });
                       }});
}

void RecipeStepSelectWidget::Set(CraftSlotContainer* container) {
    OnAwake();
    _container = container;
    Refresh();
    _list->ResetPosition();
}

void RecipeStepSelectWidget::Refresh() {
    OnAwake();
    const int count = _container ? _container->SlotCount() : 0;
    _list->Nodes.Set(count);
    int held = 0;
    int needed = 0;
    for (int index = 0; index < count; ++index) {
        _list->Nodes.Get<RecipeStepSlotWidget>(index)->Set(*_container, index);
        const auto& place = _container->GetSlot(index);
        held += std::min(static_cast<int>(place.Selected.size()), _container->TotalCount(place));
        needed += _container->TotalCount(place);
    }
    _list->Reposition(false, false);
    const int percent = needed > 0 ? static_cast<int>(std::floor(100.0 * held / needed)) : 0;
    _progressLabel->SetText(percent >= 100 ? L10N::T::_("작업 완료") : L10N::T::Format("{0}%", percent));
}

void RecipeStepSelectWidget::RefreshSlot(int index) {
    if (_container && index >= 0 && index < _list->Nodes.Count())
        _list->Nodes.Get<RecipeStepSlotWidget>(index)->Set(*_container, index);
}

Node* RecipeStepSelectWidget::GetNextRecipeSlotWidget() const {
    const int next = _container ? _container->NextOpenIndex() : -1;
    return next >= 0 && next < _list->Nodes.Count() ? _list->Nodes.Get<RecipeStepSlotWidget>(next)->GetNode() : nullptr;
}

} // namespace Tarvish
