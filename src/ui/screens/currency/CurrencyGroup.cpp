/*
 * Keeps the wallet bar in step with the screens. Each followed screen adds its currencies to the
 * widget list on opening and removes them on closing, and the list's own signal opens or closes
 * this screen. Adds and removals must balance, or currencies would linger in the bar or vanish
 * from it.
 */
#include "ui/screens/currency/CurrencyGroup.h"

#include "ui/framework/controls/currency/CurrencyWidgetList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CurrencyGroup, _currencyWidgetList);

void CurrencyGroup::Init() {
    // A second run would subscribe everything twice and count each currency double.
    if (std::exchange(_initialized, true)) return;
    _currencyWidgetList->Init();
    _currencyWidgetList->GetNode()->SetActive(false);
    _currencyWidgetList->Opened.Add(this, [this](bool opened) {
        if (opened)
            Open();
        else
            Close();
    });
    const UIRoot* root = UIManager::GetUIRoot();
    if (!root) return;
    // Inactive ones are included, since a screen not yet opened may be switched off.
    for (UIBase* screen : root->GetNode()->GetAllInChildren<UIBase>(Inactive::Include))
        if (screen != this) Follow(*screen);
    // One made on its first opening is followed from that opening on.
    UIBase::UIOpened.Add(this, [this] {
        UIBase* screen = UIBase::CurrentUI();
        // A screen already followed adds its currencies through its own handler, so it is passed
        // over here.
        if (!screen || screen == this ||
            std::ranges::any_of(_followed, [screen](const Ref<UIBase>& followed) { return followed.Get() == screen; }))
            return;
        Follow(*screen);
        // The handlers just added serve later events; this opening is counted here.
        if (!screen->CurrencyList().empty()) _currencyWidgetList->Add(screen->CurrencyList());
    });
}

void CurrencyGroup::Follow(UIBase& screen) {
    // Entries of screens that are gone are dropped first, so the list does not grow with them.
    std::erase_if(_followed, [](const Ref<UIBase>& followed) { return !followed.Get(); });
    _followed.emplace_back(&screen);
    screen.OnOpenSucceed.Add(this, [this, &screen] {
        if (!screen.CurrencyList().empty()) _currencyWidgetList->Add(screen.CurrencyList());
    });
    screen.OnCloseSucceed.Add(this, [this, &screen] {
        if (!screen.CurrencyList().empty()) _currencyWidgetList->Remove(screen.CurrencyList());
    });
    screen.CurrencyChanged.Add(this, [this, &screen](const auto& before, const auto& now) {
        // A closed screen has nothing in the bar to swap. Its new list is read when it next opens.
        if (!screen.IsOpened()) return;
        _currencyWidgetList->Remove(before);
        _currencyWidgetList->Add(now);
    });
}

int CurrencyGroup::Height() const {
    const auto* widget = _currencyWidgetList ? _currencyWidgetList->GetNode()->Get<UIWidget>() : nullptr;
    return widget ? widget->Height() : 0;
}

} // namespace Tarvish
