#include "ui/screens/clan/ClanMakePage.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMakePage, _buttons);

using L10N::T::_;

namespace {

/// Between two founding buttons.
constexpr int ButtonGap = 5;

bool CanPay(const ClanMakePage::Cost& cost) {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), cost.first) >= cost.second;
}

} // namespace

void ClanMakePage::OnAwake() {
    _buttonWidth = _buttons.BaseObject->GetNode()->Get<UIWidget>()->Width();
    _buttons.Init({this, [this](SelectableButton* button) {
                       button->Clicked.Add(this, [this, button] { Found(_buttons.IndexOf(button)); });
                   }});
}

void ClanMakePage::OnEnable() {
    ClanMenuPage::OnEnable();
    AskCosts();
}

void ClanMakePage::AskCosts() {
    _validCostData = false;
    _costsFailed = false;
    ShowButtons();
    ClanSystem::GetClanMakeCost({this, &ClanMakePage::SetCosts}, {this, &ClanMakePage::OnCostsFailed});
}

void ClanMakePage::OnCostsFailed() {
    // The connection has told the player; the button stays to ask again.
    _costsFailed = true;
    ShowButtons();
}

void ClanMakePage::SetCosts(const Messages::Costs& costs) {
    _validCostData = true;
    _costsFailed = false;
    _costs.clear();
    for (const auto& [currency, amount] : costs._Costs) _costs.emplace_back(currency, amount);
    ShowButtons();
}

void ClanMakePage::ShowButtons() {
    const int count = _validCostData ? static_cast<int>(_costs.size()) : 0;
    _buttons.Set(_costsFailed ? 1 : count);
    PlaceButtons();
    if (_costsFailed) _buttons[0]->SetText(_("부족 창설"));
    for (int index = 0; index < count; ++index) {
        SelectableButton& button = *_buttons[index];
        const Cost& cost = _costs[static_cast<std::size_t>(index)];
        const std::string amount = CurrencyText::CurrencyFormat(cost.second, cost.first);
        button.SetText(L10N::T::Format(CanPay(cost) ? "{0} {1}" : "{0} <alert>{1}</alert>", _("부족 창설"), amount));
        // The first currency is the one offered first; the others stand beside it in a lighter frame.
        if (index > 0) button.SetStyle(PresetButton::Style::Border);
    }
}

void ClanMakePage::PlaceButtons() {
    const int count = _buttons.Count();
    if (count == 0) return;
    const auto* row = _buttons.Parent() ? _buttons.Parent()->Get<UIWidget>() : nullptr;
    const int room = row ? row->Width() : _buttonWidth * count;
    // Side by side in the middle of their row, narrower when more currencies are offered than the row holds.
    const int width = std::min(_buttonWidth, (room - ButtonGap * (count - 1)) / count);
    const int total = width * count + ButtonGap * (count - 1);
    for (int index = 0; index < count; ++index) {
        Node* node = _buttons[index]->GetNode();
        node->Get<UIWidget>()->SetWidth(width);
        const float x = static_cast<float>(-total) / 2 + static_cast<float>(width) / 2 +
                        static_cast<float>(index * (width + ButtonGap));
        node->SetLocalPosition({x, node->LocalPosition().y, 0});
    }
}

void ClanMakePage::Found(int index) {
    if (_costsFailed) return AskCosts();
    if (index < 0 || index >= static_cast<int>(_costs.size())) return;
    const Cost cost = _costs[index];
    const std::string amount = CurrencyText::CurrencyFormat(cost.second, cost.first);
    if (!CanPay(cost)) return UIManager::SystemMsg(_("{0} 이 필요합니다", amount), ClanSystem::MessageSeconds);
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
