/*
 * Lists the player's items that a storage accepts and lets them be chosen by hand or filled in by
 * the button. Set takes the storage's condition, looks for the faction's running mission and its
 * first unfinished step, and from these derives the selection limit, title, reward and filter.
 * Changes of the selection then update the item panel, title and button, while changes of the
 * inventory rebuild the list. The widget sends nothing itself: it raises DeliveryConfirmed with
 * the selected items.
 */
#include "ui/screens/delivery/DeliveryWidget.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/items/Tags.h"
#include "engine/base/Strings.h"
#include "logic/factions/FactionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "logic/menu/MenuSystem.h"
#include "logic/missions/MissionToDo.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DeliveryWidget, _itemList, _itemInfo, _rewardLabel, _titleLabel, _confirmButton, _marketSearchButton,
                 _emptyLabel);

using L10N::T::_;

void DeliveryWidget::Init() {
    // Set calls this each time, but the handlers may be added only once: a second set would raise
    // DeliveryConfirmed twice for one press.
    if (std::exchange(_isInit, true)) return;
    _itemList->OnUpdateSelectItem.Add(this, &DeliveryWidget::OnUpdateItemSelected);
    _confirmButton->Clicked.Add(this, &DeliveryWidget::OnConfirm);
    _marketSearchButton->GetNode()->SetActive(MenuSystem::Instance()->IsEnabled(MenuType::Market));
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, [this] {
        if (GetNode()->IsActive()) RefreshItemList();
    });
}

void DeliveryWidget::Set(const Messages::FactionDeliveryCondition& condition) {
    Init();
    _isShow = true;
    _condition = condition;
    // Cleared first, so that nothing of an earlier storage's mission remains when this faction has
    // none running.
    _mission.reset();
    _todo.reset();
    const auto* faction = FactionSystem::Instance()->GetFaction(condition.FactionType);
    // A mission that has not been started counts as none: no reward is shown, and the limit comes
    // from the condition.
    if (faction && faction->Mission && faction->Mission->StartedAt) _mission = faction->Mission;
    _rewardLabel->SetText(_mission ? FactionSystem::MissionRewardToString(_mission->Reward) : std::string());
    if (_mission) _todo = GetCurrentNotCompletedTodo(_mission->Todos);
    // At least one item can be selected, even where the limit comes out as 0.
    _itemList->SetSelectableCount(std::max(1, SelectionLimit()));
    UpdateTitleLabel();
    RefreshItemList();
    UpdateButtonState();
}

// A step at 4 of 10 gives 6. Without a step the condition's own count is used, which may be below
// 1, so both callers raise the result to at least 1.
int DeliveryWidget::SelectionLimit() const {
    // A mission's step takes no more than it still needs.
    return _todo ? std::abs(_todo->GoalCount - _todo->Progress) : _condition.Count;
}

// Returns a copy, or nothing when the list is empty or all steps are done. With steps at 5/5, 2/3
// and 0/1 it returns the one at 2/3.
std::optional<Messages::MissionToDo>
DeliveryWidget::GetCurrentNotCompletedTodo(const std::vector<Messages::MissionToDo>& todos) {
    const auto open = std::ranges::find_if(todos, [](const auto& todo) { return todo.Progress < todo.GoalCount; });
    return open == todos.end() ? std::nullopt : std::optional(*open);
}

// Only stops RefreshItemList from working until the next Set; the node itself stays as it is.
void DeliveryWidget::Hide() {
    _isShow = false;
}

void DeliveryWidget::OnDisable() {
    _isShow = false;
}

// The parts of the condition must all hold together. An id that is absent or empty asks for
// nothing and lets the item pass.
bool DeliveryWidget::ItemListFilter(const ItemData& item) const {
    const auto& condition = _condition.Condition;
    if (condition.TagId && !condition.TagId->empty()) {
        const TagData* tag = item.GetTagData(*condition.TagId);
        // Having the tag is not enough: at level 0 or below it counts as missing.
        if (!tag || tag->Level <= 0) return false;
    }
    if (condition.PrototypeId && !condition.PrototypeId->empty() && item.PrototypeId != *condition.PrototypeId)
        return false;
    // The level is a minimum, so an item of exactly that level passes.
    if (item.Level < condition.ItemLevel) return false;
    if (condition.CollectibleId && !condition.CollectibleId->empty() && item.CollectibleId != *condition.CollectibleId)
        return false;
    if (condition.GeneratorId && !condition.GeneratorId->empty() && item.GeneratorId != *condition.GeneratorId)
        return false;
    return true;
}

void DeliveryWidget::RefreshItemList() {
    if (!_isShow) return;
    // Each chosen icon shows its place in the order of choosing.
    _itemList->SetItemList(
        &InventorySystem::Instance()->PlayerItemList(), [this](const ItemData& item) { return ItemListFilter(item); },
        [](ItemIconWidget& icon) { icon.SetMultiMode(ItemIconWidget::MultiIconMode::Index); });
    const bool empty = _itemList->Count() == 0;
    _emptyLabel->GetNode()->SetActive(empty);
    if (!empty) return;
    const std::string wanted = WantedText(_condition.Condition);
    const std::string none = _("가방에 이 창고에 넣을 수 있는 아이템이 없습니다.");
    _emptyLabel->SetText(wanted.empty() ? none : Concat(none, "<br>10</br>", _("받는 아이템: {0}", wanted)));
}

// An item id takes precedence over a tag id, and an id without a prototype or tag behind it is
// shown as it stands. A least level of 1 or below adds nothing, while 10 adds the level phrase,
// alone if neither id is given.
std::string DeliveryWidget::WantedText(const Messages::ItemTodoCondition& condition) {
    std::string wanted;
    if (condition.PrototypeId && !condition.PrototypeId->empty()) {
        const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(*condition.PrototypeId);
        wanted = prototype ? prototype->Name.ToString() : *condition.PrototypeId;
    } else if (condition.TagId && !condition.TagId->empty()) {
        const Yaml::Tag* tag = Yaml::TagYaml::Get(*condition.TagId);
        wanted = !tag                ? *condition.TagId
                 : tag->Icon.empty() ? tag->Name.ToString()
                                     : Concat("[icon=", tag->Icon, "] ", tag->Name.ToString());
    }
    if (condition.ItemLevel <= 1) return wanted;
    const std::string level = _("{0:lv:} 이상", condition.ItemLevel);
    return wanted.empty() ? level : Concat(wanted, " ", level);
}

void DeliveryWidget::UpdateTitleLabel() {
    const auto& condition = _condition.Condition;
    // Only a condition that names an item or a tag gives the market something to search for; a
    // level alone does not show the button.
    const bool named =
        (condition.PrototypeId && !condition.PrototypeId->empty()) || (condition.TagId && !condition.TagId->empty());
    _marketSearchButton->GetNode()->SetActive(named && MenuSystem::Instance()->IsEnabled(MenuType::Market));
    if (named) {
        const std::string prototype = condition.PrototypeId.value_or("");
        const std::string tag = condition.TagId.value_or("");
        const int level = condition.ItemLevel;
        // This method runs again with each change of the selection. Without clearing, the handlers
        // would pile up and one click would start several searches, some for an earlier storage.
        _marketSearchButton->Clicked.Clear();
        // The values are captured as copies, so the click does not depend on _condition or on the
        // locals here.
        _marketSearchButton->Clicked.Add(this, [prototype, level, tag] {
            UIBase::CloseAllUI();
            MarketGroup::OpenAndSearch(prototype, level, tag);
        });
    }
    std::string subject;
    // A condition that names nothing takes the mission's subject, and one that names an item or
    // tag takes the text of the faction card's current step. If neither is found the title shows
    // only the count.
    if (!named && _mission) {
        subject = _mission->Subject;
    } else if (named) {
        const auto card = FactionSystem::FindFactionToDoCollection(_condition.FactionType);
        if (const auto* step = card ? card->GetCurrentToDo() : nullptr) subject = step->DisplayText;
    }
    if (!_todo) return _titleLabel->SetText(std::string());
    const std::string main =
        subject.empty() ? std::string() : L10N::T::Format("[icon=icon_map_poi_box:1.3] {0}", subject);
    // Counts the selection as if it were already delivered: progress 4 with 3 items selected and a
    // goal of 10 shows 7 / 10.
    const std::string count =
        L10N::T::Format("<em>{0}</em> / {1}", _todo->Progress + _itemList->SelectedCount(), _todo->GoalCount);
    _titleLabel->SetText(main.empty() ? count : Concat(main, " ", count));
}

// An empty list disables the button, and CanDeliver reads that state. With items but no selection
// it stays enabled, because a press then fills the choice.
void DeliveryWidget::UpdateButtonState() {
    _confirmButton->SetDisabled(_itemList->Count() == 0);
    const bool chosen = _itemList->SelectedCount() > 0;
    _confirmButton->SetText(chosen ? _("넣기") : _("자동 채우기"));
    _confirmButton->SetClickSound(chosen ? UISound::ClickType::ButtonHighlight : UISound::ClickType::AutoFill);
}

Node* DeliveryWidget::GetSelectableItemTransform() const {
    // The guide points only at an item that could be put in: not chosen yet, usable and not locked.
    ItemIconWidget* icon = _itemList->GetFirstSelectableEnabledItemOrNull();
    return icon ? icon->GetNode() : nullptr;
}

bool DeliveryWidget::CanDeliver() const {
    return !_confirmButton->IsDisabled();
}

// With nothing selected the press only fills the choice, so a second press is needed to deliver
// it.
void DeliveryWidget::OnConfirm() {
    const auto selected = _itemList->SelectedList();
    if (selected.empty()) return QuickFill();
    DeliveryConfirmed.Raise(selected);
}

// Sorts a separate list of pointers, so the order on the screen does not change. Unlocked items
// come before locked ones, then other items before equipment, then lower original levels first;
// the stable sort leaves equals in their shown order. An unlocked level 30 material is thus taken
// before an unlocked level 5 piece of equipment.
void DeliveryWidget::QuickFill() {
    std::vector<const ItemData*> items(_itemList->Shown().size());
    std::ranges::transform(_itemList->Shown(), items.begin(), [](const auto& item) { return item.get(); });
    std::ranges::stable_sort(items, [](const ItemData* a, const ItemData* b) {
        if (a->Locked() != b->Locked()) return !a->Locked();
        if (a->IsEquipments != b->IsEquipments) return !a->IsEquipments;
        return a->OriginalLevel < b->OriginalLevel;
    });
    // With 8 items shown and 6 still needed it selects 6; with 3 shown it selects those 3.
    const int count = std::min(static_cast<int>(items.size()), std::max(1, SelectionLimit()));
    for (int index = 0; index < count; ++index) _itemList->SelectItem(items[index]->Id, true, false);
}

void DeliveryWidget::OnUpdateItemSelected() {
    const auto selected = _itemList->SelectedList();
    if (selected.empty())
        _itemInfo->Hide();
    else
        _itemInfo->Show(std::make_shared<ItemData>(*selected.back()), {});
    // Both the title's count and the button's caption depend on how many items are selected.
    UpdateTitleLabel();
    UpdateButtonState();
}

} // namespace Tarvish
