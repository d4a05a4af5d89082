#include "ui/screens/clan/ClanMakePage.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMakePage, _buttons);

using L10N::T::_;

namespace {

bool CanPay(const ClanMakePage::Cost& cost) {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), cost.first) >= cost.second;
}

} // namespace

void ClanMakePage::OnAwake() {
    for (std::size_t index = 0; index < _buttons.size(); ++index)
        _buttons[index]->Clicked.Add(this, [this, index] { Found(static_cast<int>(index)); });
}

void ClanMakePage::OnEnable() {
    ClanMenuPage::OnEnable();
    _validCostData = false;
    ShowButtons();
    ClanSystem::GetClanMakeCost({this, &ClanMakePage::SetCosts});
}

void ClanMakePage::SetCosts(const Messages::Costs& costs) {
    _validCostData = true;
    _costs.clear();
    for (const auto& [currency, amount] : costs._Costs) _costs.emplace_back(currency, amount);
    ShowButtons();
}

void ClanMakePage::ShowButtons() {
    const std::size_t count = _validCostData ? _costs.size() : 0;
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        const bool shown = index < count;
        _buttons[index]->GetNode()->SetActive(shown);
        if (!shown) continue;
        const std::string amount = CurrencyText::CurrencyFormat(_costs[index].second, _costs[index].first);
        _buttons[index]->SetText(
            L10N::T::Format(CanPay(_costs[index]) ? "{0} {1}" : "{0} <alert>{1}</alert>", _("부족 창설"), amount));
    }
    if (!_buttons.empty() && _buttons.front())
        if (auto* row = _buttons.front()->GetNode()->Parent()->Get<RectLayoutComponent>()) row->UpdateLayout();
}

void ClanMakePage::Found(int index) {
    if (index < 0 || index >= static_cast<int>(_costs.size())) return;
    const Cost cost = _costs[index];
    const std::string amount = CurrencyText::CurrencyFormat(cost.second, cost.first);
    if (!CanPay(cost)) return UIManager::SystemMsg(_("{0}이(가) 필요합니다", amount), ClanSystem::MessageSeconds);
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<TextInputPopup>() : nullptr;
    if (!popup) return;
    popup->Show({this,
                 [cost, amount](const std::string& name) {
                     MessageBox* box = UIManager::GetMessageBox();
                     if (name.empty() || !box) return;
                     box->Show(_("<em>{0}</em> 부족을 {1} 을 사용하여 만드시겠습니까?", EscapeMarkup(name), amount),
                               MessageBox::OnOkCancel{Forever(), [cost, name](bool confirmed) {
                                                          if (confirmed) ClanSystem::MakeClan(cost.first, name);
                                                      }});
                 }},
                _("부족의 이름을 입력해주세요"));
}

} // namespace Tarvish::UI
