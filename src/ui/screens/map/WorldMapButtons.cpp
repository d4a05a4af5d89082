// The world map's column of buttons that leave the place, each a slot of alternatives of which the first valid one
// shows.
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/islands/RegionTemplates.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "logic/menu/MenuSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/MapActionButtonSelector.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

using L10N::T::_;
using Button = WorldMapGroup::ButtonType;
using Role = Shared::Region::Role;
using Mode = WorldMapGroup::WorldOpenMode;
using Yaml::VoucherWithCommodity;
constexpr int ButtonGap = 20;

// An island whose template is gone from the tables counts as expired, and one without a positive
// ExpiresIn does not expire. Otherwise one created at 1000 with 600 to live is valid up to and
// including server time 1600.
bool IsStillValid(const Messages::Region& region) {
    const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
    if (!island) return false;
    return island->ExpiresIn <= 0 ||
           region.CreatedAt + island->ExpiresIn >= Connections::Frontend().GetPredictedServerTime();
}

/// The island map's price in vouchers, when the tables name one.
const Yaml::OpenMapCost* MapCost() {
    // Points into the tables' own row, so nothing is copied; callers have to test for null before
    // they read a price.
    const auto* costs = Yaml::CostsYaml::Instance();
    return costs && costs->OpenMap ? &*costs->OpenMap : nullptr;
}

// Closes the screens before the warp starts. The warp is passed as a member function, so the
// buttons for home, port and camp share this one path.
void CloseAllThen(void (MapSystem::*warp)()) {
    UIBase::CloseAllUI();
    (MapSystem::Instance().Get()->*warp)();
}

} // namespace

// Fills one slot for each button of the column, then makes the buttons. A slot lists its
// alternatives in order of preference. Which of them a slot holds is fixed here from the island's
// role, while their validity functions are asked anew at each UpdateButtons, so a port found later
// appears without a new table.
void WorldMapGroup::BuildButtonTable() {
    _tableBuilt = true;
    _buttonInfos.clear();
    // Outside the online mode the column is a single button that switches teleporting, offered
    // while the map is open in no special mode.
    if (GameManager::ClusterMode != ClusterMode::Online) {
        _buttonInfos.push_back({{Button::Teleport, "act_warphole", [this] { ToggleTeleportMode(); },
                                 [this] { return _worldOpenMode == Mode::None; }}});
    } else {
        const auto role = GameManager::Region->Role();
        const ButtonInfo home{Button::ReturnToHome, "icon_house", [] { CloseAllThen(&MapSystem::ReturnToHome); },
                              [] {
                                  const Role now = GameManager::Region->Role();
                                  return now == Role::Rural || now == Role::Risky || now == Role::Outpost ||
                                         now == Role::Urban || now == Role::Personal;
                              }};
        const ButtonInfo back{Button::WarpBack, "icon_map_warphole", [this] { WarpBack(); },
                              [] {
                                  // The last return point may name an island that has expired
                                  // since, so its presence alone is not enough to offer the way
                                  // back.
                                  const auto& last = MapSystem::Instance()->Points.LastReturnPoint;
                                  return last && IsStillValid(last->Region);
                              }};
        const ButtonInfo port{
            Button::WarpToPort, "icon_map_port", [] { CloseAllThen(&MapSystem::WarpToPort); },
            [] { return MapSystem::Instance()->GetPOICount(Shared::System::PointOfInterest::Port) > 0; }};
        const ButtonInfo camp{Button::ReturnToCamp, "icon_map_base", [] { CloseAllThen(&MapSystem::ReturnToCamp); },
                              [] {
                                  const auto& camp = MapSystem::Instance()->Points.CampPoint;
                                  return camp && IsStillValid(camp->Region);
                              }};
        using OwnerType = Shared::Estate::OwnerType;
        // The estate buttons read the licences through this at each refresh, so one that is filled
        // in after the table was built shows at the next UpdateButtons.
        const ButtonInfo personal{Button::ReturnToPersonalEstate, "icon_map_privateisland",
                                  [] {
                                      UIBase::CloseAllUI();
                                      EstateSystem::ReturnToEstate(OwnerType::PersonalPlayer);
                                  },
                                  [this] { return _estateLicenses.PersonalEstate.has_value(); }};
        const ButtonInfo urban{Button::ReturnToUrbanEstate, "icon_map_civilizedisland",
                               [] {
                                   UIBase::CloseAllUI();
                                   EstateSystem::ReturnToEstate(OwnerType::Player);
                               },
                               [this] { return _estateLicenses.UrbanEstate.has_value(); }};
        const ButtonInfo clan{Button::ReturnToClanEstate, "icon_map_clan_building",
                              [] {
                                  // The local player may be absent; the screens close all the
                                  // same, and the visit is then left out.
                                  const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
                                  UIBase::CloseAllUI();
                                  if (player) EstateSystem::VisitEstate(OwnerType::ClanEstate, player->ClanId(), {});
                              },
                              [this] { return _estateLicenses.ClanEstate.has_value(); }};
        // The order inside each list decides what shows. On a rural island without a return point
        // but with a known port, the port takes the button and the estates go into its popup. A
        // role that matches none of these leaves the slot empty, and UpdateButtons hides its
        // button.
        std::vector<ButtonInfo> second;
        if (role == Role::Rural || role == Role::Urban || role == Role::Personal)
            second = {back, port, personal, urban, clan};
        if (role == Role::Risky) second = {camp, personal, urban, clan};
        // A safe house leads only back to its camp.
        if (role == Role::Safehouse) second = {camp};
        if (role == Role::Outpost) second = {port, personal, urban, clan};
        _buttonInfos.push_back({home});
        _buttonInfos.push_back(second);
        _buttonInfos.push_back(
            {{Button::SharePosToClan, "icon_map_pinpoint", [this] { SetWorldOpenMode(Mode::SharePosToClan); },
              [] {
                  const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
                  return player && player->HasClan();
              }}});
        // The icon stays empty because this alternative is alone in its slot: UpdateButtons then
        // takes the text from GetPurchaseMapButtonText, which brings its own pictures.
        _buttonInfos.push_back({{Button::PurchaseMap, "", [this] { PurchaseMap(); },
                                 [] {
                                     return MapSystem::Instance()->CanPurchaseMap() &&
                                            MenuSystem::Instance()->IsEnabled(MenuType::Shop);
                                 }}});
    }
    // Parallel to the slots. An empty slot has index 0 as well, so the index must be checked
    // against the slot's size before use.
    _buttonIndexes.assign(_buttonInfos.size(), 0);
    _actionButtons.clear();
    for (std::size_t slot = 0; slot < _buttonInfos.size(); ++slot) {
        // The first slot uses the laid-out button itself and the others use copies of it, so the
        // base must stay in place as the model for both looks and position.
        Node* node =
            slot == 0 ? _actionButtonBase->GetNode() : _actionButtonBase->GetNode()->Clone(_buttonContainer->GetNode());
        auto* button = node->Get<SelectableButton>();
        // The handlers keep the slot's number and not an alternative, so a click follows whatever
        // UpdateButtons last chose for that slot.
        button->Clicked.Add(this, [this, slot] { OnButtonClicked(slot); });
        button->SubClicked.Add(this, [this, slot] { OpenButtonSelector(slot); });
        _actionButtons.push_back(button);
    }
}

// Returns positions within the slot, in rising order, so the first is the preferred one. An
// alternative without a validity function counts as valid.
std::vector<std::size_t> WorldMapGroup::ValidAlternatives(std::size_t slot) const {
    std::vector<std::size_t> valid;
    const auto& alternatives = _buttonInfos[slot];
    for (std::size_t i = 0; i < alternatives.size(); ++i)
        if (!alternatives[i].ValidFunc || alternatives[i].ValidFunc()) valid.push_back(i);
    return valid;
}

// Chooses what each slot shows and stacks the visible buttons. A slot with nothing valid is hidden
// and adds no height, so the ones after it close the gap. With buttons 60 high they stand at 0, 80
// and 160 above the base.
void WorldMapGroup::UpdateButtons() {
    int height = 0;
    const Vector3 base = _actionButtonBase->GetNode()->LocalPosition();
    for (std::size_t slot = 0; slot < _buttonInfos.size() && slot < _actionButtons.size(); ++slot) {
        SelectableButton* button = _actionButtons[slot].Get();
        if (!button) continue;
        const std::vector<std::size_t> valid = ValidAlternatives(slot);
        button->GetNode()->SetActive(!valid.empty());
        if (valid.empty()) continue;
        // Kept for the click, for the popup that leaves this one out, and for GetButtonTransform.
        _buttonIndexes[slot] = valid.front();
        const ButtonInfo& shown = _buttonInfos[slot][valid.front()];
        if (valid.size() == 1 && shown.Type == Button::PurchaseMap) {
            const Yaml::OpenMapCost* cost = MapCost();
            // A voucher that comes with a bought package makes the purchase free, and the button
            // is then emphasised.
            const bool free = cost && cost->HasVoucherFromCommodity(InventorySystem::Wallet());
            button->SetStyle(PresetButton::Style::Solid);
            button->SetEffect(free ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
            button->SetText(GetPurchaseMapButtonText());
        } else {
            // The popup style marks a slot with more than one valid way. GetButtonTransform reads
            // this style back to find where the other ways are hidden, so the two must agree.
            button->SetStyle(valid.size() == 1 ? PresetButton::Style::Border : PresetButton::Style::BorderPopup);
            button->SetText(L10N::T::Format("[icon={0}] {1}", shown.Icon, ButtonName(shown.Type)));
        }
        button->SetSelected(shown.Type == Button::Teleport && _isTeleportMode);
        // Upwards from the first button's place.
        button->GetNode()->SetLocalPosition(base + Vector3(0, static_cast<float>(height), 0));
        height += button->GetNode()->Get<UIWidget>()->Height() + ButtonGap;
    }
    // The explored points stand over the column.
    if (_exploredPoints) {
        // The column's height already includes the gap over its last button. With three buttons 60
        // high it is 240, and 240 - 30 = 210 lies one gap of 20 above the last button's top edge
        // at 190.
        const UIWidget& first = *_actionButtonBase->GetNode()->Get<UIWidget>();
        const float half = static_cast<float>(first.Height()) / 2;
        // Flush with the column's right edge.
        _exploredPoints->SetLocalPosition(base + Vector3(first.Width() / 2.f, static_cast<float>(height) - half, 0));
    }
}

// Opens the popup with the slot's other valid ways beside its button. Choosing one acts at once
// and does not change which alternative the column shows.
void WorldMapGroup::OpenButtonSelector(std::size_t slot) {
    if (slot >= _buttonInfos.size() || !_actionButtons[slot]) return;
    // Tells GetButtonTransform which slot the popup's rows belong to.
    _buttonSelectorIndex = static_cast<int>(slot);
    auto* selector = UIManager::Popup()->Tooltip<MapActionButtonSelector>();
    if (!selector) return;
    selector->BeginLoad();
    for (const std::size_t index : ValidAlternatives(slot)) {
        if (index == _buttonIndexes[slot]) continue;
        const ButtonInfo& info = _buttonInfos[slot][index];
        // Each row carries the alternative's position in the slot, which differs from the row's
        // own number because the shown one is skipped. Selected gets that position back.
        selector->Add(static_cast<int>(index), info.Icon, ButtonName(info.Type));
    }
    selector->EndLoad();
    // The other ways may have become invalid since the last refresh; an empty popup is then not
    // shown.
    if (selector->Count() == 0) return;
    selector->Selected = {this, [this, slot](int index) {
                              if (slot >= _buttonInfos.size() || index < 0 ||
                                  static_cast<std::size_t>(index) >= _buttonInfos[slot].size())
                                  return;
                              const ButtonInfo& info = _buttonInfos[slot][index];
                              if (CanAction(info.Type)) info.Function();
                          }};
    selector->Show();
    selector->SetPosition(*_actionButtons[slot]->GetNode()->Get<UIWidget>(), {1, 1}, {1, 0});
    selector->HideArrow();
}

void WorldMapGroup::OnButtonClicked(std::size_t slot) {
    // Also turns away an empty slot, whose index 0 is not below its size 0.
    if (slot >= _buttonInfos.size() || _buttonIndexes[slot] >= _buttonInfos[slot].size()) return;
    const ButtonInfo& info = _buttonInfos[slot][_buttonIndexes[slot]];
    if (CanAction(info.Type)) info.Function();
}

bool WorldMapGroup::CanAction(ButtonType type) {
    // Sharing a position moves nobody, so it passes before the test for riding. The other types go
    // through that test, buying the map included.
    if (type == Button::SharePosToClan) return true;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Riding a pet still allows a warp: the pet goes along.
    if (!player || !player->IsRiding() || (player->Driver && player->Driver->IsWarpAllowed())) return true;
    UIManager::SystemMsg(_("탑승 중에는 사용할 수 없습니다"), 3);
    return false;
}

// Flips the mode and the button's look. The search looks at the first alternative of each slot,
// which is where BuildButtonTable puts the teleport. The hint appears on switching on, worded for
// a mouse or for touch.
void WorldMapGroup::ToggleTeleportMode() {
    _isTeleportMode = !_isTeleportMode;
    for (std::size_t slot = 0; slot < _buttonInfos.size(); ++slot) {
        if (_buttonInfos[slot].empty() || _buttonInfos[slot][0].Type != Button::Teleport) continue;
        if (SelectableButton* button = _actionButtons[slot].Get()) button->SetSelected(_isTeleportMode);
        break;
    }
    if (!_isTeleportMode) return;
    UIManager::SystemMsg(Platform::Instance().UsePCUI() ? _("<em>지도를 클릭</em>하면 해당 위치로 이동합니다.")
                                                        : _("<em>화면을 터치</em>하면 해당 위치로 이동합니다."),
                         3);
}

// Asks the price first, then the player, and warps after a yes.
void WorldMapGroup::WarpBack() {
    MapSystem::RequestWarpBackCost(
        {this, [this](int64_t cost) {
             // Read again when the price arrives, as the return point may have been cleared while
             // waiting.
             const auto& last = MapSystem::Instance()->Points.LastReturnPoint;
             if (!last) return;
             // A copy, kept by the confirmation as well: the player goes to the island that the
             // question named, even if the return point changes while the box is open.
             const Messages::Region region = last->Region;
             const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
             UIManager::GetMessageBox()->ShowPayConfirm(
                 cost, Shared::Economy::Currency::TStone,
                 _("{0} {1:lv:}\n탐험하던 섬으로 이동합니다.", region.Name, island ? island->Level : 0),
                 {this, [region](bool confirmed) {
                      if (!confirmed) return;
                      UIBase::CloseAllUI();
                      MapSystem::Instance()->WarpBack(region);
                  }});
         }});
}

// Finds the node that stands for an action: its row if the popup of its slot is open, otherwise
// the button that shows it. Failing both, it gives the arrow of the last visible button with
// several ways, or null.
Node* WorldMapGroup::GetButtonTransform(ButtonType type) const {
    const MapActionButtonSelector* selector = UIManager::Popup()->FindTooltip<MapActionButtonSelector>();
    const SelectableButton* lastPopupButton = nullptr;
    for (std::size_t slot = 0; slot < _buttonInfos.size() && slot < _actionButtons.size(); ++slot) {
        const auto& alternatives = _buttonInfos[slot];
        if (alternatives.empty() || !_actionButtons[slot]) continue;
        // With the popup open over this slot its rows are searched in place of its button.
        // GetIndex turns a row into the position in the slot.
        if (static_cast<int>(slot) == _buttonSelectorIndex && selector && selector->IsVisible()) {
            for (int item = 0; item < selector->Count(); ++item)
                if (alternatives[selector->GetIndex(item)].Type == type) return selector->Get(item);
            continue;
        }
        const SelectableButton& button = *_actionButtons[slot];
        // A hidden button keeps the index from its last visible time, so it must be skipped before
        // that index is read.
        if (!button.GetNode()->IsActiveSelf()) continue;
        if (button.GetStyle() == PresetButton::Style::BorderPopup) lastPopupButton = &button;
        if (alternatives[_buttonIndexes[slot]].Type == type) return button.GetNode();
    }
    // The guide then points at the arrow that opens the other ways.
    if (lastPopupButton && lastPopupButton->SubButton()) return lastPopupButton->SubButton()->GetNode();
    return nullptr;
}

// ---- Buying the island's map ----

std::string WorldMapGroup::GetPurchaseMapButtonText() {
    // Three texts: an offer to buy a voucher when the wallet holds neither kind, the free count
    // when the package's voucher is there, and otherwise the plain voucher's picture with a 1. The
    // free one goes first, as in PurchaseMap, so the button names what will be spent. Holding 2 of
    // at most 3 reads as (2/3).
    const Yaml::OpenMapCost* cost = MapCost();
    const Messages::Wallet& wallet = InventorySystem::Wallet();
    const bool free = cost && cost->HasVoucherFromCommodity(wallet);
    const bool plain = cost && cost->HasVoucher(wallet);
    if (!free && !plain) return _("지도 열기 이용권 구입");
    std::string amount;
    if (free) {
        const std::string voucher = cost->GetVoucherFromCommodity().VoucherId;
        const auto* row = Yaml::Vouchers::Get(voucher);
        amount = _("무료 ({0}/{1})", WalletExtension::GetVoucherCount(wallet, voucher), row ? row->CountMax : 0);
    } else {
        // The voucher's own picture, in its colour as everywhere else: its id names no picture.
        const std::string voucher = cost->GetVoucher().VoucherId;
        const auto* row = Yaml::Vouchers::Get(voucher);
        amount = L10N::T::Format("{0}  1", row ? row->GetIconText() : L10N::T::Format("[icon={0}]", voucher));
    }
    return L10N::T::Format("{0}  [preset=round_box? {1} ]", ButtonName(Button::PurchaseMap), amount);
}

void WorldMapGroup::PurchaseMap() {
    const Yaml::OpenMapCost* cost = MapCost();
    if (!cost) return;
    const Messages::Wallet& wallet = InventorySystem::Wallet();
    const bool free = cost->HasVoucherFromCommodity(wallet);
    // Without either voucher the button leads to the shop and no question is asked, which matches
    // the text it shows in that case.
    if (!free && !cost->HasVoucher(wallet)) {
        UIUtility::OpenUri({}, "ui://Shop/Category/character");
        return;
    }
    const double remaining = GameManager::Region->RemaingTime();
    std::string lifetime = _("[size=22][icon=icon_timer2] 섬 수명 {0}[/size]", GetIslandLifeTimeText());
    if (remaining < 86400) lifetime = L10N::T::Format("<alert>{0}</alert>", lifetime);
    const std::string question = _("<em>{0}</em>의 <em>지도</em>를 구입하시겠습니까?", GameManager::Region->Name);
    const VoucherWithCommodity daily = cost->GetVoucherFromCommodity();
    MessageBox& box = *UIManager::GetMessageBox();
    if (free)
        box.SetLowerText(
            Yaml::Vouchers::GetPackageEffectText(daily.VoucherId, daily.IncludingCommodityId,
                                                 _("<em>{0}</em> 구매 기간 동안 하루에 {1}번 무료로 <em>지도 "
                                                   "구입</em>을 할 수 있습니다.  <bar/>  <em>{2} 남음</em>")));
    const std::string plainVoucher = cost->GetVoucher().VoucherId;
    box.SetVoucherInfo(plainVoucher);
    // Settled before the box is shown and copied into its answer, so the voucher spent is the one
    // chosen here even if the wallet changes while the question is open.
    const std::string voucherId = free ? daily.VoucherId : plainVoucher;
    box.Show(L10N::T::Format("{0}\n{1}", question, lifetime),
             _("[icon=icon_make_alert] 지형 정보가 공개되고, 크레이터와 군락의 위치가 표시되며, 모든 워프홀을 "
               "발견합니다.\n[icon=icon_make_alert] 크레이터는 닫힌 상태로 표시됩니다.\n[icon=icon_make_alert] 섬 "
               "수명이 끝날 때까지 적용됩니다."),
             MessageBox::OnOkCancel{this,
                                    [this, voucherId](bool confirmed) {
                                        if (confirmed)
                                            MapSystem::Instance()->PurchaseMap(voucherId, _downloadTweenDuration);
                                    }},
             GetPurchaseMapButtonText());
}

} // namespace Tarvish
