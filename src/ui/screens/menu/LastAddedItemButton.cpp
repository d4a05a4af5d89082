/*
 * Queues items as they reach the bag and shows the button with an item's icon once its delay has
 * passed. OnItemAdded only appends, and OnUpdate takes out what is due. A click and the input
 * command share one handler, which opens the bag at _lastAddedItemId; hiding the button empties
 * the queue but keeps that id.
 */
#include "ui/screens/menu/LastAddedItemButton.h"

#include "ui/screens/inventory/InventoryGroup.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/events/PointerEvents.h"

#include <optional>

namespace Tarvish {

DEFINE_COMPONENT(LastAddedItemButton, _button, _icon, _tweener);

void LastAddedItemButton::OnStart() {
    ClearLastCollectItem();
    _button->Clicked.Add(this, &LastAddedItemButton::OnClickLastGatheringItem);
    PointerEvents::Get(_button->GetNode())->Dragged.Add(this, UIManager::IgnoreUIDrag);
    InputSystem::Instance()->On(InputCommand::ShowLastAddedItem, this, &LastAddedItemButton::OnClickLastGatheringItem);
    InventorySystem::Instance()->ItemAdded.Add(this, &LastAddedItemButton::OnItemAdded);
    // The bag is made the first time it is wanted, so its opening is heard from whatever screen comes up.
    UIBase::UIOpened.Add(this, [this] {
        const UIBase* current = UIBase::CurrentUI();
        // Until the bag is made FindMadeScript gives null, so without the check of `current`
        // having no screen open would count as having the bag open.
        if (current && current == MenuHelper::FindMadeScript(MenuType::Inventory)) ClearLastCollectItem();
    });
}

void LastAddedItemButton::OnItemAdded(const ItemData& item) {
    constexpr double Delay = 1.5;
    _queue.push_back({item, Time::Now() + Delay});
}

void LastAddedItemButton::OnUpdate() {
    std::optional<ItemData> due;
    // The delay is the same for every item, so the front is always due first. If several are due
    // in one frame, only the newest is shown.
    for (; !_queue.empty() && _queue.front().DisplayAt <= Time::Now(); _queue.pop_front()) due = _queue.front().Item;
    if (!due) return;
    _lastAddedItemId = due->Id;
    UIExtension::Show(_button, true);
    _icon->SetIcon(*due);
    _tweener->Play();
}

void LastAddedItemButton::ClearLastCollectItem() {
    _tweener->Stop();
    UIExtension::Show(_button, false);
    // Items still waiting are dropped too, or they would bring the button back.
    _queue.clear();
}

void LastAddedItemButton::OnClickLastGatheringItem() {
    if (_lastAddedItemId.empty()) return UIManager::SystemMsg(L10N::T::_("최근 가방에 들어온 물건이 없습니다."));
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    if (auto* bag = UIManager::Inventory()) bag->OpenAndSelectItem(_lastAddedItemId);
}

} // namespace Tarvish
