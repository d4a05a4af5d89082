// The dead player's ways back to life: a ring on the player with revival at the return point, at a warp hole and on
// the spot, and the choice of what to keep.
#include "actors/control/PlayerController.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Warp.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;
using L10N::T::_;

// A newbie is offered no choice of what to keep, and outside a risky region is asked a question
// that says nothing of dropped items.
bool IsNewbie() {
    return StatisticsSystem::Instance()->IsNewbie();
}

// False too while there is no region, so the ordinary wording is used then.
bool IsRisky() {
    return GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Risky;
}

// Changes only the wording, and only together with IsRisky: a camp elsewhere leaves both texts as
// they are.
bool HasCamp() {
    return MapSystem::Instance()->Points.CampPoint.has_value();
}

// Points into the loaded cost table, so the caller owns nothing; null when the table names no such
// cost. PriceText then shows no price, and ReviveImmediately a bare confirming button.
const Yaml::ReviveImmediatelyCost* ReviveCost() {
    const auto& cost = Yaml::CostsYaml::Instance()->ReviveImmediately;
    return cost ? &*cost : nullptr;
}

/// The voucher of that kind that the cost names and the wallet holds, else none.
std::optional<std::string> HeldVoucher(bool fromCommodity) {
    const Yaml::ReviveImmediatelyCost* cost = ReviveCost();
    if (!cost) return std::nullopt;
    // The cost can name two vouchers, one that comes with a commodity and one that stands alone.
    // The same flag has to choose both the voucher and the wallet check below, or one would be
    // named and the other counted.
    const auto voucher = fromCommodity ? cost->GetVoucherFromCommodity() : cost->GetVoucher();
    if (voucher.VoucherId.empty()) return std::nullopt;
    const bool held = fromCommodity ? cost->HasVoucherFromCommodity(InventorySystem::Wallet())
                                    : cost->HasVoucher(InventorySystem::Wallet());
    return held ? std::optional(voucher.VoucherId) : std::nullopt;
}

// Tried in the order in which ReviveImmediately picks its payment: the commodity's voucher makes
// it free, then one standalone voucher, then currency. Change both together, or the ring promises
// another price than the box asks.
std::string PriceText() {
    if (HeldVoucher(true)) return _("무료");
    // The no-break space keeps the icon and its count on one line.
    if (const auto voucher = HeldVoucher(false)) return L10N::T::Format("[icon={0}]\u00A0{1}", *voucher, 1);
    const Yaml::ReviveImmediatelyCost* cost = ReviveCost();
    return cost ? CurrencyText::CurrencyFormat(cost->Amount, cost->Currency) : std::string();
}

// The order of the tests matters. Risky with a camp comes before plain risky, which would swallow
// it, and risky comes before newbie, so that a newbie in a risky region is still warned of the
// items left behind.
std::string ReviveQuestion() {
    if (IsRisky() && HasCamp())
        return _(
            "캠프로 <em>귀환</em>해 부활하시겠습니까?\n죽은 곳에 아이템 일부가 떨어집니다.\n(상점에서 구매한 아이템 "
            "포함)");
    if (IsRisky()) return _("부활하시겠습니까?\n죽은 곳에 아이템 일부가 떨어집니다.\n(상점에서 구매한 아이템 포함)");
    if (IsNewbie()) return _("<em>귀환</em> 하시겠습니까?");
    return _(
        "<em>귀환 지점</em>에서 부활하시겠습니까?\n죽은 곳에 아이템 일부가 떨어집니다.\n(상점에서 구매한 아이템 포함)");
}

} // namespace

void InteractionGroup::ShowPlayerDeadInteractionMenu() {
    // A region that forbids revival shows no ring at all; having no region forbids nothing.
    if (GameManager::Region && !GameManager::Region->CanRevive()) return;
    InteractionSystem& system = *InteractionSystem::Instance();
    InteractionMenuList& menu = system.MenuList();
    // The list belongs to the interaction system and is filled by other rings too,
    // SelectDrawContainer's among them, so what they left has to go first.
    menu.Reset();
    if (!IsNewbie()) menu.Add(Interaction::SetReviveReward);
    if (MapIndicators::HasInstance() && MapIndicators::Instance()->HasOneOrMoreWarpHoles())
        menu.Add(Interaction::ReviveAtWarphole);
    InteractionMenuData immediately(Interaction::ReviveImmediately);
    // The price is part of the entry's name and is read when the ring opens: with the commodity's
    // voucher in the wallet it reads "즉시 부활 무료".
    immediately.SetName(L10N::T::Format("{0} {1}", _("즉시 부활"), PriceText()));
    menu.Add(immediately);
    InteractionMenuData revive(Interaction::Revive);
    // Three names for one action: going back in an ordinary region, the camp in a risky one that
    // has it, and plain revival in a risky one without.
    revive.SetName(!IsRisky() ? _("귀환 후 부활") : HasCamp() ? _("캠프에서 부활") : _("부활"));
    menu.Add(revive);
    menu.Name.clear();
    system.ShowClientMenuList(nullptr);
}

// Nothing is sent until the player confirms. The controller is looked up in the answer, not
// before, as it may have gone while the box stood open.
void InteractionGroup::Revive(InteractionObject*) {
    UIManager::GetMessageBox()->Show(ReviveQuestion(), {Forever(), [](bool confirmed) {
                                                            if (confirmed && PlayerController::HasInstance())
                                                                PlayerController::Instance()->ResurrectionRequest();
                                                        }});
}

// Asks the server for the warp costs first. An empty reply means that no warp hole of this island
// has been found, which a message tells; otherwise the world map opens for the choice. No revival
// is requested here.
void InteractionGroup::ReviveAtWarphole(InteractionObject*) {
    Connections::Frontend()
        .Send(Messages::GetWarpCosts{})
        .On<Messages::WarpCosts>(Forever(), [](const Messages::WarpCosts& costs) {
            if (costs.Costs.empty())
                UIManager::SystemMsg(_("이 섬에서 워프홀을 발견한 적이 없어서, 워프홀에서 부활할 수 없습니다."), 3);
            else if (auto* worldMap = UIManager::FindScript<WorldMapGroup>())
                worldMap->OpenForRevive();
        });
}

// Settles the payment before asking: the box shows it, and the same voucher goes with the request.
void InteractionGroup::ReviveImmediately(InteractionObject*) {
    std::optional<std::string> voucher = HeldVoucher(true);
    const Yaml::ReviveImmediatelyCost* cost = ReviveCost();
    std::string confirm;
    std::string effect;
    auto emphasis = PresetButton::Effect::None;
    if (voucher) {
        const Yaml::Voucher* row = Yaml::Vouchers::Get(*voucher);
        const int held = WalletExtension::GetVoucherCount(InventorySystem::Wallet(), *voucher);
        // Counts the uses held against the most that can be held: two of three reads "무료 (2/3)". A
        // voucher without a row shows 0 as its maximum.
        confirm = L10N::T::Format("{0}  [preset=round_box?{1} ]", _("확인"),
                                  _("무료 ({0}/{1})", held, row ? row->CountMax : 0));
        emphasis = PresetButton::Effect::Emphasis;
        // The cost cannot be null in this branch, since HeldVoucher finds a voucher only through
        // it.
        effect = Yaml::Vouchers::GetPackageEffectText(
            *voucher, cost->GetVoucherFromCommodity().IncludingCommodityId,
            _("<em>{0}</em> 의 효과로 하루에 {1}번 무료로 부활할 수 있습니다.  <bar/>  <em>{2} 남음</em>"));
    } else if ((voucher = HeldVoucher(false))) {
        confirm = L10N::T::Format("{0}  [preset=round_box?[icon={1}]  1 ]", _("확인"), *voucher);
    } else if (cost) {
        // The failed test above has left the voucher empty, so the request names none.
        confirm = CurrencyText::ToCurrencyButtonText(_("확인"), cost->Amount, cost->Currency);
    } else {
        confirm = _("확인");
    }
    MessageBox& box = *UIManager::GetMessageBox();
    // The player's count of the revive voucher stands at the top of the screen while the box asks.
    if (cost && !cost->GetVoucher().VoucherId.empty()) box.SetVoucherInfo(cost->GetVoucher().VoucherId);
    box.SetLowerText(effect);
    // A yes or no, so that the confirming key answers it as it does every other box's.
    box.Show(_("즉시 부활하시겠습니까?"),
             MessageBox::OnOkCancel{Forever(),
                                    [voucher](bool confirmed) {
                                        // The voucher is captured by value, because the local one
                                        // is gone by the time the box is answered.
                                        if (confirmed && PlayerController::HasInstance())
                                            PlayerController::Instance()->RequestReviveImmediately(voucher);
                                    }},
             MessageBox::Button(confirm, PresetButton::Style::Solid, {}, false, emphasis),
             MessageBox::Button(_("취소")));
}

} // namespace Tarvish
