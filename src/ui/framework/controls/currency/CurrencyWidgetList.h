// The PC's wallet bar: one widget for each currency that an open screen asks for, in a row before the wallet button,
// the bar as wide as the row.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/CurrencyData.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <span>

namespace Tarvish {

class CurrencyWidget_PC;
class UIWidget;

class CurrencyWidgetList : public Component, public IUIInitializable {
    COMPONENT(CurrencyWidgetList, Component)

public:
    using Currency = Shared::Economy::Currency;

    /// Whether a currency is shown.
    Event<bool> Opened;

    void Init() override;
    /// A screen's list when it opens; Remove it when it closes.
    void Add(std::span<const CurrencyData> currencies);
    void Remove(std::span<const CurrencyData> currencies);
    void Add(Currency currency);
    void AddSkillPoint();
    void Remove(Currency currency);
    void RemoveSkillPoint();

private:
    CurrencyWidget_PC& GetWidget(Currency currency);
    CurrencyWidget_PC& GetSkillWidget();
    CurrencyWidget_PC& MakeWidget();
    void Refresh();
    void UpdateActiveList();
    void Reposition();
    void OpenWallet();
    void FoldWallet();

    ListObjectPool<CurrencyWidget_PC> _widgetList;
    Ref<UIWidget> _walletPopupButton;
    Ref<Node> _walletFolded;
    Ref<Node> _walletUnfolded;
    int _leftMargin = 0;
    int _rightMargin = 0;
    int _currencyMargin = 0;
    std::vector<Ref<UIWidget>> _activeList;
};

} // namespace Tarvish
