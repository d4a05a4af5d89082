/*
 * Counts, for each currency and for skill points, how many times it is asked for, and lays the
 * wanted widgets out in one row. Add and Remove change a widget's count and then refresh: the
 * active list is rebuilt from the counts, the row is measured and placed, Opened is raised and the
 * animation restarts. A widget stays in the pool, hidden, at a count of zero and is found again by
 * its kind. When a widget changes size, its LayoutUpdated runs Reposition alone, over the same
 * active list.
 */
#include "ui/framework/controls/currency/CurrencyWidgetList.h"

#include "engine/scene/Node.h"
#include "ui/framework/controls/currency/CurrencyWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/WalletInfoPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CurrencyWidgetList, _widgetList, _walletPopupButton, _walletFolded, _walletUnfolded, _leftMargin,
                 _rightMargin, _currencyMargin);

void CurrencyWidgetList::Init() {
    _widgetList.Init();
    if (_walletPopupButton)
        PointerEvents::Get(_walletPopupButton->GetNode())->Clicked.Add(this, [this](Node*) { OpenWallet(); });
}

void CurrencyWidgetList::Add(std::span<const CurrencyData> currencies) {
    for (const CurrencyData& entry : currencies) {
        if (entry.CurrencyType != Currency::Invalid)
            Add(entry.CurrencyType);
        else if (entry.IsSkillPoint)
            AddSkillPoint();
    }
}

void CurrencyWidgetList::Remove(std::span<const CurrencyData> currencies) {
    for (const CurrencyData& entry : currencies) {
        if (entry.CurrencyType != Currency::Invalid)
            Remove(entry.CurrencyType);
        else if (entry.IsSkillPoint)
            RemoveSkillPoint();
    }
}

void CurrencyWidgetList::Add(Currency currency) {
    ++GetWidget(currency).ReferenceCount;
    Refresh();
}

void CurrencyWidgetList::AddSkillPoint() {
    ++GetSkillWidget().ReferenceCount;
    Refresh();
}

void CurrencyWidgetList::Remove(Currency currency) {
    auto& widget = GetWidget(currency);
    // The floor of 0 matters after an unmatched Remove: from -1 the next Add would only reach 0
    // and the widget would stay hidden.
    widget.ReferenceCount = std::max(0, widget.ReferenceCount - 1);
    Refresh();
}

void CurrencyWidgetList::RemoveSkillPoint() {
    auto& widget = GetSkillWidget();
    widget.ReferenceCount = std::max(0, widget.ReferenceCount - 1);
    Refresh();
}

CurrencyWidget_PC& CurrencyWidgetList::GetWidget(Currency currency) {
    for (CurrencyWidget_PC* widget : _widgetList) {
        if (widget->CurrencyType() == currency) return *widget;
    }
    CurrencyWidget_PC& made = MakeWidget();
    // The holder stores the kind even before its own widget exists and hands it over when it
    // starts.
    made.SetCurrencyType(currency);
    return made;
}

CurrencyWidget_PC& CurrencyWidgetList::GetSkillWidget() {
    for (CurrencyWidget_PC* widget : _widgetList) {
        if (widget->IsSkillPoint()) return *widget;
    }
    CurrencyWidget_PC& made = MakeWidget();
    made.SetSkillPoint();
    return made;
}

CurrencyWidget_PC& CurrencyWidgetList::MakeWidget() {
    CurrencyWidget_PC& made = *_widgetList.Add();
    made.LayoutUpdated.Add(this, &CurrencyWidgetList::Reposition);
    return made;
}

void CurrencyWidgetList::Refresh() {
    UpdateActiveList();
    Reposition();
    // The wallet button is one entry, so two or more mean at least one currency.
    Opened.Raise(_activeList.size() > 1);
    if (auto* player = GetNode()->Get<TweenerPlayer>()) {
        player->ResetToBeginning();
        player->Play();
    }
}

// The wallet button comes last, so the list is never empty.
void CurrencyWidgetList::UpdateActiveList() {
    _activeList.clear();
    for (CurrencyWidget_PC* widget : _widgetList) {
        const bool shown = widget->ReferenceCount >= 1;
        widget->GetNode()->SetActive(shown);
        if (shown) _activeList.emplace_back(widget->GetNode()->Get<UIWidget>());
    }
    if (_walletPopupButton) _activeList.emplace_back(_walletPopupButton);
}

// With both margins 10, a gap of 5 and widths 100, 80 and 60, the bar becomes 20 + 10 + 240 = 270
// wide. With pivot offsets of 0.5, x starts at -135 + 10 = -125, the entries land at -75, 20 and
// 95, and the last one ends at 125, the right margin short of the bar's edge at 135.
void CurrencyWidgetList::Reposition() {
    auto* bar = UIUtility::NeededOn<UIWidget>(GetNode(), "to line the currencies up in");
    if (!bar) return;
    int width = _leftMargin + _rightMargin + _currencyMargin * std::max(0, static_cast<int>(_activeList.size()) - 1);
    for (const auto& entry : _activeList) width += entry ? entry->Width() : 0;
    bar->SetWidth(width);
    // Along +x from the bar's left edge.
    float x = -bar->PivotOffset().x * width + _leftMargin;
    for (const auto& entry : _activeList) {
        if (!entry) continue;
        Vector3 position = entry->GetNode()->LocalPosition();
        // A node's position is that of its pivot, so the pivot's share of the width is added to
        // the left edge.
        position.x = x + entry->PivotOffset().x * entry->Width();
        entry->GetNode()->SetLocalPosition(position);
        x += entry->Width() + _currencyMargin;
    }
    bar->UpdateAnchors();
}

void CurrencyWidgetList::OpenWallet() {
    if (_walletFolded) _walletFolded->SetActive(false);
    if (_walletUnfolded) _walletUnfolded->SetActive(true);
    auto* popup = PopupGroup::Take<WalletInfoPopup>();
    // The button already shows as unfolded, so without a popup it is folded back here; otherwise
    // the popup's end does it.
    if (!popup || !_walletPopupButton) return FoldWallet();
    popup->Direction = TooltipBase::TooltipDirection::Vertical;
    popup->Sign = -1;
    popup->AddOnFinished({this, &CurrencyWidgetList::FoldWallet});
    popup->Show(_walletPopupButton.Get(), {0, static_cast<float>(WalletInfoPopup::BarOffset)});
}

void CurrencyWidgetList::FoldWallet() {
    if (_walletFolded) _walletFolded->SetActive(true);
    if (_walletUnfolded) _walletUnfolded->SetActive(false);
}

} // namespace Tarvish
