#include "ui/screens/currency/CurrencyGroup.h"

#include "ui/framework/controls/currency/CurrencyWidgetList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CurrencyGroup, _currencyWidgetList);

void CurrencyGroup::Init() {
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
    for (UIBase* screen : root->GetNode()->GetAllInChildren<UIBase>(Inactive::Include))
        if (screen != this) Follow(*screen);
}

void CurrencyGroup::Follow(UIBase& screen) {
    screen.OnOpenSucceed.Add(this, [this, &screen] {
        if (!screen.CurrencyList().empty()) _currencyWidgetList->Add(screen.CurrencyList());
    });
    screen.OnCloseSucceed.Add(this, [this, &screen] {
        if (!screen.CurrencyList().empty()) _currencyWidgetList->Remove(screen.CurrencyList());
    });
    screen.CurrencyChanged.Add(this, [this, &screen](const auto& before, const auto& now) {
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
