/*
 * Lists the server's products and sets how long the chosen one has left. Each time the page is
 * enabled it asks for the list, and the reply is parsed and turned into rows; a click on a row
 * records its position in _targetIndex. The four time rows are built once at start, and
 * ApplyOption sends the recorded position with their sum in seconds.
 */
#include "ui/screens/devtools/make/MarketCheatWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <array>

namespace Tarvish {

DEFINE_COMPONENT(MarketCheatWidget, _productScrollView, _optionScrollView, _title, _applyButton);

using L10N::T::_;

namespace {

/// Seconds in one step of each option row, in the rows' order: days, hours, minutes, seconds.
constexpr std::array RowSeconds{86'400, 3'600, 60, 1};

} // namespace

std::optional<std::vector<MarketCheatWidget::Product>> MarketCheatWidget::ParseProducts(const std::string& text) {
    std::vector<Product> products;
    for (const std::string& line : Strings::Split(text, '\n')) {
        // The second space ends the id, and whatever follows is the name, spaces included. "0 1001
        // Wood Log" has its spaces at 1 and 6, which gives the id "1001" and the name "Wood Log".
        const auto first = line.find(' ');
        const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) return std::nullopt;
        products.emplace_back(line.substr(first + 1, second - first - 1), line.substr(second + 1));
    }
    return products;
}

void MarketCheatWidget::OnAwake() {
    // Before the page first shows: the list may arrive before the page starts.
    _productScrollView->Nodes.Init({this, [this](Node* node) {
                                        node->Get<SelectableWidget>()->Clicked.Add(this,
                                                                                   &MarketCheatWidget::OnSelectProduct);
                                    }});
}

void MarketCheatWidget::OnStart() {
    _applyButton->SetText(_("적용"));
    _applyButton->Clicked.Add(this, &MarketCheatWidget::ApplyOption);
    _title->SetText(_("만료 기한"));
    _optionScrollView->Nodes.BeginLoad();
    // The rows must be added in the order of RowSeconds, since ChosenSeconds pairs the two by
    // position.
    AddTimeOption(_("일"), 30);
    AddTimeOption(_("시"), 23);
    AddTimeOption(_("분"), 59);
    AddTimeOption(_("초"), 59);
    _optionScrollView->Nodes.EndLoad();
    // A second at least, so that a product never expires the moment it is set.
    _optionScrollView->Nodes[3]->GetInChildren<ToggleWidget>(Inactive::Include)->MoveIndex(1);
    _optionScrollView->ResetPosition();
}

void MarketCheatWidget::AddTimeOption(const std::string& description, int end) {
    std::vector<std::string> values;
    // The end is included and the values start at 0, so a toggle's index is also its value: 30
    // days makes 31 options, and index 7 means 7 days.
    for (int value = 0; value <= end; ++value) values.push_back(std::to_string(value));
    Node* row = _optionScrollView->Nodes.GetNext();
    row->GetInChildren<KeyValueLabel>(Inactive::Include)->Set(description, "");
    row->GetInChildren<ToggleWidget>(Inactive::Include)->SetOptions(std::move(values));
}

void MarketCheatWidget::OnEnable() {
    _productScrollView->Nodes.Clear();
    // The position belongs to the list just cleared, so the choice goes with it and ApplyOption
    // sends nothing until a row is clicked.
    _targetIndex = -1;
    Connections::Frontend()
        .Send(Messages::Cheat{"list products"})
        .On<Messages::Info>(this, [this](const Messages::Info& reply) {
            if (reply.Text.empty()) return;
            if (const auto products = ParseProducts(reply.Text)) UpdateProducts(*products);
        });
}

void MarketCheatWidget::UpdateProducts(const std::vector<Product>& products) {
    _productScrollView->GetNode()->SetActive(true);
    _productScrollView->Nodes.BeginLoad();
    for (const auto& [id, name] : products) {
        Node* node = _productScrollView->Nodes.GetNext();
        node->FindDescendant("Id")->Get<UILabel>()->SetText(id);
        node->FindDescendant("Name")->Get<UILabel>()->SetText(name);
    }
    _productScrollView->Nodes.EndLoad();
    _productScrollView->ResetPosition();
}

void MarketCheatWidget::OnSelectProduct() {
    auto* clicked = dynamic_cast<SelectableWidget*>(Selectable::Current.Get());
    if (!clicked) return;
    _targetIndex = -1;
    // Goes through all the rows without stopping at the match, because the others have to lose
    // their selected look.
    for (int index = 0; index < _productScrollView->Nodes.Count(); ++index) {
        Node* node = _productScrollView->Nodes[index];
        const bool chosen = node == clicked->GetNode();
        if (chosen) _targetIndex = index;
        node->Get<SelectableWidget>()->SetSelected(chosen);
    }
}

int MarketCheatWidget::ChosenSeconds() const {
    int seconds = 0;
    // One day, two hours, three minutes and four seconds give 86400 + 7200 + 180 + 4 = 93784. The
    // largest choice, 2678399, fits an int.
    for (int row = 0; row < std::min<int>(_optionScrollView->Nodes.Count(), std::ssize(RowSeconds)); ++row)
        seconds +=
            RowSeconds[row] * _optionScrollView->Nodes[row]->GetInChildren<ToggleWidget>(Inactive::Include)->Index();
    return seconds;
}

void MarketCheatWidget::ApplyOption() {
    if (_targetIndex < 0) return;
    // The product is named by its position in the list, not by its id, so the rows must keep the
    // order of the server's answer.
    Connections::Frontend().Send(
        Messages::Cheat{L10N::T::Format("expire product {0} {1}", _targetIndex, ChosenSeconds())});
}

} // namespace Tarvish
