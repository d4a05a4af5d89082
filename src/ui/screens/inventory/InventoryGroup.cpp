#include "ui/screens/inventory/InventoryGroup.h"

#include "actors/control/PlayerController.h"
#include "core/text/L10N.h"
#include "engine/scene/Scene.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/items/Inventory.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryActionButtons.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish {

DEFINE_COMPONENT(InventoryGroup, _titleWidget, _inventory);

bool InventoryGroup::IsShow = false;

namespace {

constexpr float ExpiredSeconds = 4;

} // namespace

void InventoryGroup::OnAwake() {
    UIBase::OnAwake();
    OnOpenSucceed.Add(this, &InventoryGroup::Opened);
    OnCloseSucceed.Add(this, &InventoryGroup::Closed);
}

void InventoryGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget ? _titleWidget->Object() : nullptr) title->SetTitle(L10N::T::_("가방"));
    if (auto system = InventorySystem::Instance()) {
        system->PlayerItemExpired.Add(this, &InventoryGroup::OnItemExpired);
        // TODO(indicator): BalanceChanged shows the gain beside the currency's icon and plays its particle
        // TODO(timers): UseItemStarted plays the item's progress gauge
    }
    if (auto* controller = Scene::Find<PlayerController>()) {
        controller->MoveStarted.Add(this, [this] {
            if (auto system = InventorySystem::Instance()) system->TrackingInventory().Reset();
            SetNormalInventory();
        });
    }
    // TODO(interaction): the handlers of the codes that open the bag on a world object, and the pick-up popup
}

bool InventoryGroup::Open() {
    SetNormalInventory();
    IsShow = true;
    return BaseOpen();
}

bool InventoryGroup::BaseOpen() {
    return UIBase::Open();
}

bool InventoryGroup::TryClose() {
    if (_inventory && IsOpened() && !_inventory->OnClose()) return false;
    return UIBase::TryClose();
}

void InventoryGroup::SetNormalInventory() {
    // TODO(pets): while the player rides a pet, its bag becomes the tracked inventory
    if (_inventory) _inventory->SetInventoryMode(Inventory::InventoryMode::Normal);
}

void InventoryGroup::OpenPetInventory(const std::string& petEntityId) {
    if (auto system = InventorySystem::Instance()) system->SetReinsInventory(petEntityId);
    _inventory->SetInventoryMode(Inventory::InventoryMode::Exchange);
    BaseOpen();
}

void InventoryGroup::OpenDeadMode() {
    _inventory->SetInventoryMode(Inventory::InventoryMode::Dead);
    BaseOpen();
    if (auto* box = UIManager::GetMessageBox()) box->Show(L10N::T::_("도움을 요청하며 제시할 보상을 골라주십시오."));
}

void InventoryGroup::OpenAndSelectItem(const std::string& itemId) {
    BaseOpen();
    _inventory->SelectOnRefresh(itemId);
}

ItemIconWidget* InventoryGroup::FindItem(const std::string& itemId) const {
    ItemList* list = _inventory ? _inventory->GetItemList() : nullptr;
    return list ? list->FindIcon(itemId) : nullptr;
}

SelectableButton* InventoryGroup::GetUseButtonTransform() const {
    return _inventory && _inventory->Buttons() ? _inventory->Buttons()->GetUseButton() : nullptr;
}

void InventoryGroup::Opened() {
    if (_expiredItems.empty()) return;
    AnnounceExpired(std::exchange(_expiredItems, {}));
}

void InventoryGroup::Closed() {
    if (PopupGroup* popups = UIManager::Popup())
        if (auto* filter = popups->FindTooltip<TagSelectPopup>(); filter && filter->IsVisible()) filter->Hide();
    IsShow = false;
}

void InventoryGroup::OnItemExpired(const Messages::ItemExpired& expired) {
    std::vector<std::string> names;
    for (const auto& [id, name] : expired.ItemNames) names.push_back(name);
    if (names.empty()) return;
    if (UIManager::IsLoadingCurtain()) {
        _expiredItems.insert(_expiredItems.end(), names.begin(), names.end());
        return;
    }
    AnnounceExpired(names);
}

void InventoryGroup::AnnounceExpired(const std::vector<std::string>& names) {
    if (names.size() == 1) {
        UIManager::SystemMsg(L10N::T::_("<em>{0}</em>{0:-이} 파괴되었습니다.", names.front()), ExpiredSeconds);
    } else {
        UIManager::SystemMsg(L10N::T::_("<em>{0}</em> 외 <em>{1}</em>개의 아이템이 파괴되었습니다.", names.front(),
                                        static_cast<int>(names.size()) - 1),
                             ExpiredSeconds);
    }
}

} // namespace Tarvish
