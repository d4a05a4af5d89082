/*
 * Runs the screen on which inventory items are sent to a station in exchange for pioneer points.
 * Selecting items previews what they would add; the use button asks for confirmation and then
 * hands their ids and the station to EstateSystem. GetNotUsableMsg is the one rule for what may be
 * sent, shared by the order of the list, the dimmed icons and the refusal of a click. Grade and
 * inventory updates are followed from a successful TryOpen until TryClose.
 */
#include "ui/screens/map/sailing/PioneerGradeManageGroup.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/map/sailing/PioneerGradePopups.h"
#include "ui/screens/map/sailing/PioneerInfoWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PioneerGradeManageGroup, _pioneerInfoWidget, _itemList, _itemInfo, _buttonContainer, _useButton,
                 _detailButton, _amplifierOn, _amplifierOff, _paidRemainTimeLabel, _rateDescription);

namespace {

using L10N::T::_;

constexpr const char* MaterialTag = "pioneering_material";
constexpr const char* WarningKey = "PioneerPointWarning";
constexpr float NoticeSeconds = 3;

// The station's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("PioneerGradeManageGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(InteractionData::Interaction::ManagePioneerGrade,
                                                         {&owner, [](InteractionObject* target) {
                                                              // A ring without a target, or whose node has no
                                                              // Artifact, opens the screen with no station; OnUse
                                                              // then refuses to send.
                                                              Node* node = target ? target->Target() : nullptr;
                                                              if (auto* screen =
                                                                      UIManager::FindScript<PioneerGradeManageGroup>())
                                                                  screen->Open(node ? node->Get<Artifact>() : nullptr);
                                                          }});
});

} // namespace

// Returns the reason of the first check that fails, or nullopt for an item that may be sent. A
// null item gives nullopt as well, so callers that care must test the pointer themselves.
std::optional<std::string> PioneerGradeManageGroup::GetNotUsableMsg(const ItemData* item) {
    if (!item) return std::nullopt;
    if (item->PioneerCost <= 0) return _("<em>개척 재료</em> 속성이 없는 아이템은 전송할 수 없습니다.");
    if (!item->Tradable) return _("거래할 수 없는 아이템은 전송할 수 없습니다.");
    if (!item->Dumpable()) return _("버릴 수 없는 아이템은 전송할 수 없습니다.");
    if (item->IsEquipments) return _("착용중인 아이템은 전송할 수 없습니다.");
    if (item->IsDestroyed()) return _("내구도가 다 된 아이템은 전송할 수 없습니다.");
    const int access = EstateSystem::Instance()->PioneerGradeInfo().CurrentAccessLevel;
    // The access level must reach the level of the material tag: access 3 takes levels up to 3 and
    // refuses 4. An item without the tag falls through to the same message.
    if (const TagData* tag = item->GetTagData(MaterialTag); tag && access >= tag->Level) return std::nullopt;
    return _("개척도가 부족해 개척 재료 {0:lv:} 이하 아이템만 전송할 수 있습니다.", access);
}

std::string PioneerGradeManageGroup::ConfirmText(const std::vector<const ItemData*>& items) {
    // An item that the server gave no name of its own goes by its prototype's.
    const auto named = [](const ItemData& item) { return item.Name.empty() ? item.PrototypeName : item.Name; };
    if (items.empty()) return {};
    if (items.size() == 1) {
        const ItemData& item = *items.front();
        if (item.SafeLevel == SafeLevel::Protected)
            return _("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-을} 전송하시겠습니까?", named(item));
        if (item.SafeLevel == SafeLevel::Locked)
            return _("<em>잠금</em> 설정된 <em>{0}</em>{0:-을} 전송하시겠습니까?", named(item));
        return _("<em>{0}</em>{0:-을} 전송하시겠습니까?", named(item));
    }
    // The first item of the highest safe level names the lot.
    const ItemData* guarded = items.front();
    for (const ItemData* item : items)
        if (item->SafeLevel > guarded->SafeLevel) guarded = item;
    // The named item is not counted again: with three selected, the text names one and speaks of 2
    // others.
    const int others = static_cast<int>(items.size()) - 1;
    if (guarded->SafeLevel == SafeLevel::Protected)
        return _("<em>임무</em> 수행에 필요한 <em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", named(*guarded), others);
    if (guarded->SafeLevel == SafeLevel::Locked)
        return _("<em>잠금</em> 설정된 <em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", named(*guarded), others);
    return _("<em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", named(*items.front()), others);
}

void PioneerGradeManageGroup::OnAwake() {
    UIBase::OnAwake();
    _itemList->SetSelectableCount(-1);
    _itemList->OnUpdateSelectItem.Add(this, &PioneerGradeManageGroup::OnSelection);
    _pioneerInfoWidget->Clicked.Add(this, [] {
        if (auto* popup = PopupGroup::Take<PioneerGradeRewardsPopup>()) popup->Show();
    });
    // The rate belongs to the widget, which reports changes by its own event, so the text cannot
    // rely on grade updates alone.
    _pioneerInfoWidget->RateChanged.Add(this, &PioneerGradeManageGroup::RefreshRateDescription);
    // Lets a click on the disabled button still reach OnUse, which answers with a message.
    _useButton->CanClickWhenDisabled = true;
    _useButton->Clicked.Add(this, &PioneerGradeManageGroup::OnUse);
    _detailButton->Clicked.Add(this, [] {
        if (auto* popup = PopupGroup::Take<PioneerPointPopup>()) popup->Show();
    });
}

void PioneerGradeManageGroup::Open(Artifact* station) {
    _artifact = station;
    UIBase::Open();
}

bool PioneerGradeManageGroup::TryOpen() {
    // Nothing is subscribed when the base refuses, so a failed opening leaves no handlers behind.
    if (!UIBase::TryOpen()) return false;
    EstateSystem::Instance()->PioneerGradeInfoUpdated.Add(this, &PioneerGradeManageGroup::OnGrade);
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &PioneerGradeManageGroup::RefreshItems);
    // The events only report later changes, so the present state is put in by hand: OnGrade fills
    // the list, then OnSelection settles the item panel and the buttons.
    OnGrade(EstateSystem::Instance()->PioneerGradeInfo());
    OnSelection();
    _pioneerInfoWidget->Refresh();
    return true;
}

bool PioneerGradeManageGroup::TryClose() {
    // The preview goes back to zero and both handlers come off, to match TryOpen; otherwise a
    // later opening would add them a second time.
    _pioneerInfoWidget->SetNextItemPoints(0, true);
    EstateSystem::Instance()->PioneerGradeInfoUpdated.Remove(this, &PioneerGradeManageGroup::OnGrade);
    InventorySystem::Instance()->PlayerInventoryUpdated.Remove(this, &PioneerGradeManageGroup::RefreshItems);
    return UIBase::TryClose();
}

void PioneerGradeManageGroup::OnGrade(const Messages::PioneerGradeInfo& info) {
    // Less than 1 point to the next grade is taken as the last grade, where nothing more can be
    // sent.
    _isLastGrade = PioneerPointCalculator::DefaultProvider().GetNextGradePoint(info.Grade) < 1;
    // This step can only disable. OnSelection and the answer to a request set the button either
    // way.
    if (_isLastGrade) _useButton->SetDisabled(true);
    const bool paid = PioneerGradeInfoExtension::IsPaid(info);
    _amplifierOn->SetActive(paid);
    _amplifierOff->SetActive(!paid);
    _paidRemainTimeLabel->SetText(info.PaymentEndsAt
                                      ? SyncString::RemainTime(*info.PaymentEndsAt, {}, "{0} 남음", 2, "sec")
                                      : SyncString(std::string()));
    RefreshRateDescription();
    // A grade update can bring a new access level, and with it a different set of sendable items.
    RefreshItems();
}

void PioneerGradeManageGroup::RefreshRateDescription() {
    const float rate = _pioneerInfoWidget->LastRate;
    const bool paid = PioneerGradeInfoExtension::IsPaid(EstateSystem::Instance()->PioneerGradeInfo());
    if (paid) {
        _rateDescription->SetText(_("신호증폭기 보유중  <bar/>  전송 효율 <em>{0:P0}</em>", rate));
    } else if (rate > 0) {
        // Without the paid state, the help with its shop link appears only at a rate above zero;
        // at zero the rate stands alone.
        _rateDescription->SetText(
            _("전송 효율 <em>{0:P0}</em>  <bar/>  전송 효율 높이기 <help>{1}</help>", rate,
              _("신호증폭기 구입시 추가 포인트 획득이 가능합니다<br>8</br><ref>ui://Shop/Commodity/"
                "signal_amplifier_package,구입하기</ref>")));
    } else {
        _rateDescription->SetText(_("전송 효율 <em>{0:P0}</em>", rate));
    }
}

void PioneerGradeManageGroup::RefreshItems() {
    // The sendable items come first, then the others with their icons dimmed.
    _items.clear();
    // Both lists keep the inventory's order: with only B and D sendable, A B C D becomes B D A C.
    std::vector<std::shared_ptr<ItemData>> others;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        (GetNotUsableMsg(item.get()) ? others : _items).push_back(item);
    _items.insert(_items.end(), others.begin(), others.end());
    _itemList->SetItemList(&_items, {}, [](ItemIconWidget& icon) {
        icon.SetMode(GetNotUsableMsg(icon.Item().get()) ? ItemIconWidget::IconMode::Disabled
                                                        : ItemIconWidget::IconMode::Enabled);
    });
}

void PioneerGradeManageGroup::OnSelection() {
    const auto selected = _itemList->SelectedList();
    float cost = 0;
    // Costs of 1.5 and 2 go to the widget as 3.5; an empty selection passes 0 and so clears the
    // preview.
    for (const ItemData* item : selected) cost += item->PioneerCost;
    _pioneerInfoWidget->SetNextItemPoints(cost, false);
    // A click on an item that cannot be sent selects nothing, but says why.
    const ItemIconWidget* clicked = _itemList->LastClickedItem();
    const ItemData* clickedItem = clicked ? clicked->Item().get() : nullptr;
    if (const auto reason = GetNotUsableMsg(clickedItem); clickedItem && reason) {
        UIManager::SystemMsg(WarningKey, *reason, NoticeSeconds);
        // Whether or not the list took the click as a selection, the item ends up unselected. The
        // return then skips the update of the item panel and the buttons.
        if (_itemList->IsSelected(clickedItem->Id)) _itemList->DeselectItem(clickedItem->Id, true);
        return;
    }
    const ItemIconWidget* last = _itemList->LastSelectedItem();
    const ItemData* lastItem = last ? last->Item().get() : nullptr;
    const bool any = lastItem != nullptr;
    _buttonContainer->SetActive(any);
    if (any) {
        // The panel gets a copy of its own, so it does not depend on the list's pointer staying
        // valid.
        _itemInfo->Show(std::make_shared<ItemData>(*lastItem), {});
        _useButton->SetDisabled(_isLastGrade);
    } else {
        _itemInfo->Hide();
    }
    _detailButton->SetDisabled(!selected.empty());
}

void PioneerGradeManageGroup::OnUse() {
    if (_useButton->IsDisabled()) return UIManager::SystemMsg(_("더 이상 전송할 수 없습니다."), NoticeSeconds);
    if (!_artifact) return UIManager::SystemMsg(_("개인 통신소를 찾을 수 없습니다."), NoticeSeconds);
    const auto selected = _itemList->SelectedList();
    if (selected.empty()) return;
    std::vector<std::string> ids;
    // Ids are copied because the answer comes later, when the item pointers may no longer be
    // valid.
    for (const ItemData* item : selected) ids.push_back(item->Id);
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(ConfirmText(selected), MessageBox::OnOkCancel{this, [this, ids](bool confirmed) {
                                                                // The station is tested again, since time has passed
                                                                // while the box was open.
                                                                if (!confirmed || !_artifact) return;
                                                                // Holds back a second send of the same items while
                                                                // the first is under way.
                                                                _useButton->SetDisabled(true);
                                                                EstateSystem::UseItemsForPioneerPoint(
                                                                    *_artifact, ids,
                                                                    {this, [this](bool succeeded) {
                                                                         // Runs before the test for success, so a failed
                                                                         // request gives the button back too, unless the last
                                                                         // grade is reached. The selection then stays for
                                                                         // another try.
                                                                         _useButton->SetDisabled(_isLastGrade);
                                                                         if (!succeeded) return;
                                                                         _itemList->DeselectAllItems(true);
                                                                         _pioneerInfoWidget->SetNextItemPoints(0, true);
                                                                     }});
                                                            }});
}

} // namespace Tarvish
