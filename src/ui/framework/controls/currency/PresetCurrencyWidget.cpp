/*
 * Shows the icon and amount of one kind: a currency, a voucher, the clan fund, skill points or a
 * warp rush stone. A setter clears the old kind, sets the icon and buttons, then, while enabled,
 * subscribes to the matching system event and fills in the amount; enabling does these last two
 * for a kind set while disabled. Wallet and skill events rewrite the amount and run UpdateLayout,
 * whose LayoutUpdated lets the holder follow the size. Init must come first, since Refresh does
 * nothing before it. A click leads to the shop or to a tooltip.
 */
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/clan/ClanSystem.h"
#include "net/messages/items/Wallet.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/shop/ShopCategories.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/shop/ShopSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PresetCurrencyWidget, _iconSprite, _amountLabel, _extraButton, _chargeButton, _infoButton, _layout);
DEFINE_COMPONENT(PresetCurrencyWidget_PC, _bg);

namespace {

using Shared::Economy::Currency;
using Shared::Season2::ResourceType;

constexpr float TooltipSeconds = 10;

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

bool IsActive(const Ref<Node>& node) {
    return node && node->IsActive();
}

// Empty for a value outside AlphaStone to CharlieStone; the caller then leaves the sprite as it
// was.
std::string StoneIcon(ResourceType stone) {
    if (stone < ResourceType::AlphaStone || stone > ResourceType::CharlieStone) return {};
    return WarpRushSystem::GetResourceIcon(stone);
}

} // namespace

void PresetCurrencyWidget::Init() {
    // The old flag is returned, so the body runs once; a second run would add the depth again and
    // a second click handler.
    if (std::exchange(_isInit, true)) return;
    Node* holder = GetNode()->Parent();
    UIWidget* around = holder ? holder->GetInParents<UIWidget>() : nullptr;
    if (around) {
        SetAnchor(around->GetNode(), 0, 0, 0, 0);
        const int depth = around->GetDepth();
        // The template's depths are relative: one of 2 inside a surrounding depth of 10 becomes
        // 12. Inactive widgets are included because a part shown later needs the shift too.
        for (UIWidget* widget : GetNode()->GetAllInChildren<UIWidget>(Inactive::Include))
            widget->SetDepth(depth + widget->GetDepth());
    }
    if (_extraButton) PointerEvents::Get(_extraButton.Get())->Clicked.Add(this, [this](Node*) { OnClick(); });
}

void PresetCurrencyWidget::ResetCurrency() {
    _currencyType = Currency::Invalid;
    _voucherId.clear();
    _clanFund = _skillPoint = false;
    _warpRushStoneType = ResourceType::Invalid;
    Show(_chargeButton, false);
    Show(_infoButton, false);
}

void PresetCurrencyWidget::SetCurrencyType(Currency currency) {
    // While enabled, the same kind needs only a new amount. A disabled widget goes through the
    // full set-up, and AfterSetUp stops before the amount.
    if (currency == _currencyType && _isEnabled) return Refresh();
    ResetCurrency();
    _currencyType = currency;
    _iconSprite->SetSprite(CurrencyText::GetIcon(currency));
    _iconSprite->SetColor(Colors::White);
    // ResetCurrency has just hidden both buttons, so a currency without a case here has no charge
    // button.
    switch (WalletExtension::Normalize(currency)) {
    case Currency::Gem:
    case Currency::MobileCoin:
    case Currency::PcCoin: Show(_chargeButton, MenuSystem::Instance()->IsEnabled(MenuType::Shop)); break;
    case Currency::RPiece: Show(_chargeButton, true); break;
    default: break;
    }
    AfterSetUp();
}

void PresetCurrencyWidget::SetVoucherType(const std::string& voucherId) {
    if (voucherId == _voucherId && _isEnabled) return Refresh();
    ResetCurrency();
    _voucherId = voucherId;
    const Yaml::Voucher& voucher = Yaml::Vouchers::GetOrEmpty(voucherId);
    _iconSprite->SetSprite(voucher.Icon);
    // The table writes its colours without the mark that a colour text starts with.
    _iconSprite->SetColor(Color::FromText("#" + voucher.GetHexColor()));
    AfterSetUp();
}

void PresetCurrencyWidget::SetClanFund() {
    if (_clanFund && _isEnabled) return Refresh();
    ResetCurrency();
    _clanFund = true;
    _iconSprite->SetSprite("tstone_icon_clan");
    _iconSprite->SetColor(Colors::White);
    _amountLabel->SetText("");
    AfterSetUp();
}

void PresetCurrencyWidget::SetSkillPoint() {
    if (_skillPoint && _isEnabled) return Refresh();
    ResetCurrency();
    _skillPoint = true;
    _iconSprite->SetSprite("icon_sp");
    _iconSprite->SetColor(Colors::White);
    _amountLabel->SetText("");
    AfterSetUp();
}

void PresetCurrencyWidget::SetWarpRushResource(ResourceType stone, bool total) {
    if (stone == _warpRushStoneType && total == _isTotalWarpRushStone && _isEnabled) return Refresh();
    ResetCurrency();
    _warpRushStoneType = stone;
    _isTotalWarpRushStone = total;
    if (const std::string icon = StoneIcon(stone); !icon.empty()) _iconSprite->SetSprite(icon);
    _iconSprite->SetColor(Colors::White);
    Show(_infoButton, true);
    AfterSetUp(true);
}

// While disabled, subscribing and reading are left to OnEnable, so a disabled widget holds no
// subscription. The warp rush setter reads the amount first, the others subscribe first.
void PresetCurrencyWidget::AfterSetUp(bool refreshFirst) {
    UpdateLayout();
    if (!_isEnabled) return;
    if (refreshFirst) Refresh();
    AddEvent();
    if (!refreshFirst) Refresh();
}

// At most one kind is set, as each setter resets the rest. The clan fund has no event: it yields
// none and its amount is asked for only on Refresh.
std::optional<PresetCurrencyWidget::EventType> PresetCurrencyWidget::WantedEvent() const {
    if (_currencyType != Currency::Invalid) return EventType::Currency;
    if (!_voucherId.empty()) return EventType::Voucher;
    if (_skillPoint) return EventType::SkillPoint;
    if (_warpRushStoneType != ResourceType::Invalid) return EventType::WarpRush;
    return std::nullopt;
}

void PresetCurrencyWidget::AddEvent() {
    const auto wanted = WantedEvent();
    // Going from one currency to another keeps the subscription, because OnUpdateWallet reads the
    // kind each time it runs.
    if (wanted == _eventType) return;
    // ClearEvent goes by the old _eventType, so it must run before the new one is stored.
    ClearEvent();
    _eventType = wanted;
    if (!wanted) return;
    switch (*wanted) {
    case EventType::Currency:
    case EventType::Voucher:
        if (InventorySystem::HasInstance())
            InventorySystem::Instance()->WalletUpdated.Add(this, &PresetCurrencyWidget::OnUpdateWallet);
        break;
    case EventType::SkillPoint:
        if (SkillSystem::HasInstance())
            SkillSystem::Instance()->SkillListUpdated.Add(this, &PresetCurrencyWidget::OnUpdateSkills);
        break;
    case EventType::WarpRush:
        if (WarpRushSystem::HasInstance()) {
            auto& rush = *WarpRushSystem::Instance();
            (_isTotalWarpRushStone ? rush.TotalResourcesUpdated : rush.RegionResourceUpdated)
                .Add(this, &PresetCurrencyWidget::Refresh);
        }
        break;
    }
}

void PresetCurrencyWidget::ClearEvent() {
    if ((_eventType == EventType::Currency || _eventType == EventType::Voucher) && InventorySystem::HasInstance())
        InventorySystem::Instance()->WalletUpdated.RemoveAll(this);
    if (_eventType == EventType::SkillPoint && SkillSystem::HasInstance())
        SkillSystem::Instance()->SkillListUpdated.RemoveAll(this);
    // Leaves both events, so there is no need to know which of the two was joined.
    if (_eventType == EventType::WarpRush && WarpRushSystem::HasInstance()) {
        WarpRushSystem::Instance()->TotalResourcesUpdated.RemoveAll(this);
        WarpRushSystem::Instance()->RegionResourceUpdated.RemoveAll(this);
    }
    _eventType.reset();
}

void PresetCurrencyWidget::Refresh() {
    // Covers a call from OnEnable or a setter that comes ahead of Init; the kind stays stored.
    if (!_isInit) return;
    if (_currencyType != Currency::Invalid || !_voucherId.empty()) return OnUpdateWallet();
    if (_clanFund) {
        const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
        if (!local || !local->HasClan()) return _amountLabel->SetText("");
        // The amount is written in the callback; a fund with no TStone entry reads as 0.
        return ClanSystem::GetClanFund(
            {this, [this](const Messages::Costs& fund) {
                 const auto tstone = fund._Costs.find(Currency::TStone);
                 _amountLabel->SetText(CurrencyText::CurrencyFormat(tstone == fund._Costs.end() ? 0 : tstone->second));
             }});
    }
    if (_skillPoint) return OnUpdateSkills();
    if (_warpRushStoneType == ResourceType::Invalid || !WarpRushSystem::HasInstance()) return;
    const auto& rush = *WarpRushSystem::Instance();
    const int count = _isTotalWarpRushStone ? rush.GetWarpRushTotalResource(_warpRushStoneType)
                                            : rush.GetWarpRushRegionResource(_warpRushStoneType);
    _amountLabel->SetText(std::to_string(count));
}

void PresetCurrencyWidget::OnUpdateWallet() {
    const Messages::Wallet& wallet = InventorySystem::Wallet();
    if (_currencyType != Currency::Invalid) {
        _amountLabel->SetText(CurrencyText::CurrencyFormat(WalletExtension::GetBalance(wallet, _currencyType)));
    } else if (!_voucherId.empty()) {
        const int count = WalletExtension::GetVoucherCount(wallet, _voucherId);
        // With 3 held, a CountMax of 10 gives 3 followed by a weak "/ 10", and a CountMax of 0
        // gives just 3.
        const int most = Yaml::Vouchers::GetOrEmpty(_voucherId).CountMax;
        _amountLabel->SetText(most >= 1 ? L10N::T::Format("{0} <weak>/ {1}</weak>", count, most)
                                        : std::to_string(count));
    }
    UpdateLayout();
}

void PresetCurrencyWidget::OnUpdateSkills() {
    if (SkillSystem::HasInstance()) {
        auto skills = SkillSystem::Instance();
        _amountLabel->SetText(
            L10N::T::Format("<em>{0}</em> <weak>/ {1}</weak>", skills->RemainSkillPoint, skills->SkillPoint));
    }
    UpdateLayout();
}

void PresetCurrencyWidget::UpdateLayout() {
    _layout.UpdateLayout();
    LayoutUpdated.Raise();
}

// Goes on only when the switch must change. Asked to hide while on, true != true is false and it
// is turned off; asked to show while on, true != false returns at once.
void PresetCurrencyWidget::HideExtraButton(bool hide) {
    // Its own switch: a screen may ask while it is put away, when nothing of it is active.
    if (!_extraButton || _extraButton->IsActiveSelf() != hide) return;
    _extraButton->SetActive(!hide);
    UpdateLayout();
}

bool PresetCurrencyWidget::IsButtonActive() const {
    return IsActive(_chargeButton) || IsActive(_infoButton);
}

// One handler on the extra button serves both uses, and the active button decides between them.
// The setters show at most one of the two.
void PresetCurrencyWidget::OnClick() {
    if (!IsActive(_extraButton)) return;
    if (IsActive(_chargeButton)) ChargeCurrency(_currencyType);
    if (IsActive(_infoButton)) ShowTooltip();
}

void PresetCurrencyWidget::ShowTooltip() {
    std::string text;
    switch (_warpRushStoneType) {
    case ResourceType::AlphaStone: text = L10N::T::_("<em>알파 스톤</em> 보유량"); break;
    case ResourceType::BravoStone: text = L10N::T::_("<em>브라보 스톤</em> 보유량"); break;
    case ResourceType::CharlieStone: text = L10N::T::_("<em>찰리 스톤</em> 보유량"); break;
    default: return;
    }
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Sign = -1;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set({}, text, 0, 0);
    tooltip->Show(this, {}, TooltipSeconds);
}

void PresetCurrencyWidget::OnEnable() {
    UIWidget::OnEnable();
    _isEnabled = true;
    AddEvent();
    // Catches up on whatever changed while there was no subscription.
    Refresh();
}

void PresetCurrencyWidget::OnDisable() {
    ClearEvent();
    _isEnabled = false;
    UIWidget::OnDisable();
}

// Each HasInstance comes before the Instance call it guards. A missing purchasable list also
// counts as a disabled shop.
bool PresetCurrencyWidget::IsShopEnabled() {
    return ShopSystem::HasInstance() && ShopSystem::Instance()->PurchasableList() && MenuSystem::HasInstance() &&
           MenuSystem::Instance()->IsEnabled(MenuType::Shop);
}

bool PresetCurrencyWidget::IsChargable(Currency currency) {
    switch (WalletExtension::Normalize(currency)) {
    case Currency::Gem:
    case Currency::RPiece: return IsShopEnabled();
    // Only one of the two coins can be charged at a time: UsePCCoin decides which.
    case Currency::MobileCoin: return IsShopEnabled() && !Platform::Instance().UsePCCoin();
    case Currency::PcCoin: return IsShopEnabled() && Platform::Instance().UsePCCoin();
    default: return false;
    }
}

void PresetCurrencyWidget::ChargeCurrency(Currency currency) {
    // The RPiece charge button shows whatever the shop's state, so this check is what ends such a
    // click while the shop is disabled.
    if (!IsChargable(currency)) return;
    using Type = Shared::Purchaser::CommodityType;
    std::optional<Type> wanted;
    switch (WalletExtension::Normalize(currency)) {
    case Currency::Gem: wanted = Type::Gem; break;
    case Currency::RPiece: wanted = Type::RPiece; break;
    case Currency::MobileCoin:
    case Currency::PcCoin: wanted = Type::Coin; break;
    default: return;
    }
    // The callback is bound to the shop system and captures only the type, by value, so it touches
    // nothing of this widget, which may be gone when the list arrives.
    ShopSystem::Instance()->GetPurchasableCommodities(
        {ShopSystem::Instance().Get(), [type = *wanted](const ShopSystem::CommodityList& list) {
             const Logic::Shop::Commodity* chosen = nullptr;
             bool seen = false;
             // The first commodity of the type with the Representative tag wins and ends the
             // search; seen records that the type is on sale at all, for the category fallback.
             for (const auto* commodity : list) {
                 if (commodity->Data->Type != type) continue;
                 seen = true;
                 if (commodity->HasTag(Shared::Purchaser::Tags::Representative)) {
                     chosen = commodity;
                     break;
                 }
             }
             const Yaml::ShopCategory* category =
                 chosen ? nullptr : Yaml::ShopCategories::FindCategory([type](const Yaml::ShopCategory& candidate) {
                     return std::ranges::any_of(candidate.Conditions,
                                                [type](const auto& condition) { return condition.Type == type; });
                 });
             // Two untagged commodities of the type lead to a category with a condition on that
             // type; with no such category, or no commodity of the type, the message appears
             // instead. Past this point a null chosen implies a category, which the dereference
             // below relies on.
             if (!chosen && (!seen || !category)) {
                 UIManager::SystemMsg(L10N::T::_("구매할 상품이 존재하지 않습니다. 다시 확인해 주세요."), 3);
                 return;
             }
             if (auto* box = UIManager::GetMessageBox()) box->Hide();
             // The wallet that the charge may come from, and any other tooltip, would stand over the shop.
             TooltipBase::CloseAll();
             UISound::PlayClick(UISound::ClickType::ButtonDefault);
             auto* shop = UIManager::FindScript<ShopGroup>();
             if (!shop) return;
             if (chosen)
                 shop->Open(chosen->Id, true);
             else
                 shop->Open(*category);
         }});
}

void PresetCurrencyWidget_PC::Init() {
    // The base stops a second call by itself, but without this the anchor changes below would run
    // again.
    if (IsInitialised()) return;
    // Runs first because it sets the anchors, the right one of which is then dropped.
    PresetCurrencyWidget::Init();
    // It keeps its own width.
    RightAnchor.Target = {};
    ResetAnchors();
    UpdateAnchors();
}

void PresetCurrencyWidget_PC::UpdateLayout() {
    PresetCurrencyWidget::UpdateLayout();
    // The background shows only while the charge or info button is active.
    if (_bg) _bg->GetNode()->SetActive(IsButtonActive());
}

void PresetCurrencyWidget_PC::OnUpdateWallet() {
    PresetCurrencyWidget::OnUpdateWallet();
    // The new text may have changed the size, so the background is fitted afterwards.
    if (_bg) _bg->UpdateAnchors();
}

} // namespace Tarvish
