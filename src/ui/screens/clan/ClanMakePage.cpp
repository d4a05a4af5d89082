/*
 * Two chains meet in the row of founding buttons. Enabling the page asks ClanSystem for the costs,
 * and the answer or its failure sets two flags from which ShowButtons builds the buttons. A change
 * of size runs UpdateLayout, which measures the widgets, lets ClanMakeLayout work out the places
 * and moves everything there. Both chains end in PlaceButtons, as either the number of buttons or
 * the room for them may have changed. A press goes through Found, which asks for a name and then
 * for a confirmation before the tribe is made.
 */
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
#include "ui/screens/clan/ClanMakeLayout.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMakePage, _buttons, _emblem, _heading, _label, _iconWidgets, _iconSeperator, _buttonRow);

using L10N::T::_;

namespace {

/// Between two founding buttons.
constexpr int ButtonGap = 5;
/// The widest that the heading and the text run, and what they keep from the edges of a narrow page.
constexpr float IntroWidth = 640;
constexpr float SideMargin = 24;
/// Under the emblem, and under the heading.
constexpr float EmblemGap = 16;
constexpr float HeadingGap = 8;

bool CanPay(const ClanMakePage::Cost& cost) {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), cost.first) >= cost.second;
}

} // namespace

void ClanMakePage::OnAwake() {
    // The template's own width, kept as the upper limit because PlaceButtons may narrow the
    // buttons made from it.
    _buttonWidth = _buttons.BaseObject->GetNode()->Get<UIWidget>()->Width();
    _buttons.Init({this, [this](SelectableButton* button) {
                       // The index is looked up at the press, so the handler need not be renewed
                       // when the costs change.
                       button->Clicked.Add(this, [this, button] { Found(_buttons.IndexOf(button)); });
                   }});
    _iconSeperator.Init();
    UIManager::AddOnScreenResized(this, [this] {
        if (GetNode()->IsActive()) UpdateLayout();
    });
    // The page takes its size from the screen's anchors, which may settle only after it was first shown.
    Widget()->AddOnChange(this, [this] {
        // Changes that leave the size as it was last laid out are passed over, which keeps the
        // layout from running again for nothing.
        if (Widget()->LocalSize() != _laidOutSize) UpdateLayout();
    });
}

void ClanMakePage::UpdateLayout() {
    ClanMenuPage::UpdateLayout();
    const UIWidget* page = Widget();
    if (!page || _iconWidgets.empty()) return;
    const Box2 box = page->LocalBox();
    _laidOutSize = box.Size();
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    // A page 500 wide gives the text 452, one 1000 wide the full 640.
    const float width = std::min(IntroWidth, box.Size().x - 2 * SideMargin);
    const UIWidget& icon = *_iconWidgets.front();
    // The first icon stands for the size of all. StackIntro not only measures: it sets the labels'
    // width and alignment, so it has to run before their heights are read below.
    const ClanMakeLayout::Places places =
        ClanMakeLayout::Arrange({.Size = box.Size(),
                                 .Portrait = portrait,
                                 .Icon = {static_cast<float>(icon.Width()), static_cast<float>(icon.Height())},
                                 .IconCount = static_cast<int>(_iconWidgets.size()),
                                 .LabelHeight = StackIntro(portrait, width),
                                 .ButtonHeight = static_cast<float>(_buttonRow->Height())});

    // The emblem, the heading and the text, from the top of their place down.
    const float left = places.Centred ? (box.Size().x - width) / 2 : ClanMakeLayout::Places::LeftMargin;
    float top = places.LabelTop;
    const UIWidget& emblem = *_emblem->Get<UIWidget>();
    PlaceAt(*_emblem, box, {places.Centred ? (box.Size().x - static_cast<float>(emblem.Width())) / 2 : left, top});
    top += static_cast<float>(emblem.Height()) + EmblemGap;
    PlaceAt(*_heading->GetNode(), box, {left, top});
    top += static_cast<float>(_heading->Height()) + HeadingGap;
    PlaceAt(*_label->GetNode(), box, {left, top});

    for (std::size_t index = 0; index < _iconWidgets.size(); ++index)
        PlaceAt(*_iconWidgets[index]->GetNode(), box, places.Icons[index]);
    // One separator for each place, so the index below fits both lists.
    _iconSeperator.Set(static_cast<int>(places.Separators.size()));
    for (int index = 0; index < _iconSeperator.Count(); ++index) {
        Node& separator = *_iconSeperator[index];
        const Vector2 size = separator.Get<UIWidget>()->LocalSize();
        const Vector2 place = places.Separators[static_cast<std::size_t>(index)];
        // Centred on the given x, and halfway down the icon's height.
        PlaceAt(separator, box, {place.x - size.x / 2, place.y + (icon.LocalSize().y - size.y) / 2});
    }

    // Remembered for PlaceButtons, which also runs when the costs arrive, outside any layout.
    _buttonsCentred = places.Centred;
    const float rowLeft = places.Centred ? SideMargin : ClanMakeLayout::Places::LeftMargin;
    // Widened before it is placed, as PlaceAt works from the widget's size. An upright page 400
    // wide leaves the row 352, a wide one of 1000 leaves 916.
    _buttonRow->SetWidth(static_cast<int>(box.Size().x - rowLeft - SideMargin));
    PlaceAt(*_buttonRow->GetNode(), box, {rowLeft, places.ButtonTop});
    PlaceButtons();
}

// Returns the height from the emblem's top to the text's bottom. The gaps added here must stay the
// same as those UpdateLayout steps down by, or the icons would no longer start one margin under
// the text.
float ClanMakePage::StackIntro(bool portrait, float width) {
    const auto alignment = portrait ? UILabel::Alignment::Center : UILabel::Alignment::Left;
    for (UILabel* label : {_heading.Get(), _label.Get()}) {
        label->SetAlignment(alignment);
        label->SetWidth(static_cast<int>(width));
    }
    return static_cast<float>(_emblem->Get<UIWidget>()->Height()) + EmblemGap + static_cast<float>(_heading->Height()) +
           HeadingGap + static_cast<float>(_label->Height());
}

// Turns a corner measured downwards into a position measured upwards, which names the widget's
// pivot. On a page reaching from -300 to 300, a widget 40 high with its pivot in the middle and 50
// from the top goes to 300 - 50 - 40 + 20 = 230. The depth is left alone.
void ClanMakePage::PlaceAt(Node& node, const Box2& page, Vector2 topLeft) {
    const UIWidget& widget = *node.Get<UIWidget>();
    const Vector2 size = widget.LocalSize();
    const Vector2 pivot = widget.PivotOffset();
    node.SetLocalPosition({page.Min.x + topLeft.x + pivot.x * size.x,
                           page.Max.y - topLeft.y - size.y + pivot.y * size.y, node.LocalPosition().z});
}

void ClanMakePage::OnEnable() {
    ClanMenuPage::OnEnable();
    AskCosts();
}

// Serves both the first request and a retry. Clearing both flags first takes the buttons away
// until an answer comes, so no old price can be pressed.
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
    // A failed request leaves a single button without a price; while waiting there is none.
    _buttons.Set(_costsFailed ? 1 : count);
    PlaceButtons();
    if (_costsFailed) _buttons[0]->SetText(_("부족 창설"));
    for (int index = 0; index < count; ++index) {
        SelectableButton& button = *_buttons[index];
        const Cost& cost = _costs[static_cast<std::size_t>(index)];
        const std::string amount = CurrencyText::CurrencyFormat(cost.second, cost.first);
        // An amount the wallet cannot cover is marked, but its button can still be pressed, and
        // Found then says what is needed.
        button.SetText(L10N::T::Format(CanPay(cost) ? "{0} {1}" : "{0} <alert>{1}</alert>", _("부족 창설"), amount));
        // The first currency is the one offered first; the others stand beside it in a lighter frame.
        if (index > 0) button.SetStyle(PresetButton::Style::Border);
    }
}

void ClanMakePage::PlaceButtons() {
    const int count = _buttons.Count();
    // Also guards the division by the count below.
    if (count == 0) return;
    const int room = _buttonRow->Width();
    // Side by side, narrower when more currencies are offered than the row holds: in the middle of the row on an
    // upright page, from its left edge under the text on a wide one.
    const int width = std::min(_buttonWidth, (room - ButtonGap * (count - 1)) / count);
    const int total = width * count + ButtonGap * (count - 1);
    // Positions are button centres measured from the row's middle. Two buttons 200 wide in an
    // upright row of 300 shrink to 147 each, 299 with the gap, and stand at -76 and 76; on a wide
    // page the first would stand at -76.5, flush with the left edge.
    const float first = static_cast<float>(_buttonsCentred ? -total : -room) / 2 + static_cast<float>(width) / 2;
    for (int index = 0; index < count; ++index) {
        Node* node = _buttons[index]->GetNode();
        node->Get<UIWidget>()->SetWidth(width);
        const float x = first + static_cast<float>(index * (width + ButtonGap));
        node->SetLocalPosition({x, node->LocalPosition().y, 0});
    }
}

void ClanMakePage::Found(int index) {
    // After a failure the only button asks again. This comes before the index is used, since
    // _costs may be empty or left from an earlier answer.
    if (_costsFailed) return AskCosts();
    if (index < 0 || index >= static_cast<int>(_costs.size())) return;
    // Copied, not referenced: the name and the confirmation come later, and SetCosts may have
    // refilled _costs by then.
    const Cost cost = _costs[index];
    const std::string amount = CurrencyText::CurrencyFormat(cost.second, cost.first);
    if (!CanPay(cost)) return UIManager::SystemMsg(_("{0} 이 필요합니다", amount), ClanSystem::MessageSeconds);
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<TextInputPopup>() : nullptr;
    if (!popup) return;
    popup->Show({this,
                 [cost, amount](const std::string& name) {
                     MessageBox* box = UIManager::GetMessageBox();
                     // An empty name ends the founding without a message.
                     if (name.empty() || !box) return;
                     // The name is escaped only for display; MakeClan gets it as typed, with the
                     // currency but not the amount.
                     box->Show(_("<em>{0}</em> 부족을 {1} 을 사용하여 만드시겠습니까?", EscapeMarkup(name), amount),
                               MessageBox::OnOkCancel{Forever(), [cost, name](bool confirmed) {
                                                          if (confirmed) ClanSystem::MakeClan(cost.first, name);
                                                      }});
                 }},
                _("부족의 이름을 입력해주세요"));
}

} // namespace Tarvish::UI
