// What the player holds of one kind of currency, as an icon and an amount, with a button that charges it or tells
// about it. One kind at a time: a wallet currency, a voucher, the tribe's fund, the skill points or a season stone.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Season2.h"
#include "engine/base/Event.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>

namespace Tarvish {

class UILabel;
class UISprite;

class PresetCurrencyWidget : public UIWidget {
    COMPONENT(PresetCurrencyWidget, UIWidget)

public:
    using Currency = Shared::Economy::Currency;
    using ResourceType = Shared::Season2::ResourceType;
    NESTED_ENUM(EventType, Currency, Voucher, SkillPoint, WarpRush);

    Event<> LayoutUpdated;

    /// Once; it fills the holder it stands in.
    virtual void Init();
    void SetCurrencyType(Currency currency);
    void SetVoucherType(const std::string& voucherId);
    void SetClanFund();
    void SetSkillPoint();
    void SetWarpRushResource(ResourceType stone, bool total);
    /// Clears every kind and hides the buttons.
    void ResetCurrency();
    void HideExtraButton(bool hide);
    void Refresh();
    virtual void UpdateLayout();
    virtual void OnUpdateWallet();
    void OnUpdateSkills();
    void OnClick();

    bool IsButtonActive() const;
    bool IsInitialised() const { return _isInit; }
    Currency CurrencyType() const { return _currencyType; }
    bool IsSkillPoint() const { return _skillPoint; }

    static bool IsShopEnabled();
    static bool IsChargable(Currency currency);
    static void ChargeCurrency(Currency currency);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Link<UISprite> _iconSprite;
    Link<UILabel> _amountLabel;
    Ref<Node> _extraButton;
    Ref<Node> _chargeButton;
    Ref<Node> _infoButton;
    RectLayout _layout;

private:
    /// The set-up that a change of kind needs, then the amount.
    void AfterSetUp(bool refreshFirst = false);
    std::optional<EventType> WantedEvent() const;
    void AddEvent();
    void ClearEvent();
    void ShowTooltip();

    bool _isInit = false;
    Currency _currencyType = Currency::Invalid;
    std::string _voucherId;
    bool _clanFund = false;
    bool _skillPoint = false;
    bool _isEnabled = false;
    std::optional<EventType> _eventType;
    ResourceType _warpRushStoneType = ResourceType::Invalid;
    bool _isTotalWarpRushStone = false;
};

/// On the PC a background stands behind the buttons, and the widget keeps its own width.
class PresetCurrencyWidget_PC : public PresetCurrencyWidget {
    COMPONENT(PresetCurrencyWidget_PC, PresetCurrencyWidget)

public:
    void Init() override;
    void UpdateLayout() override;
    void OnUpdateWallet() override;

private:
    Ref<UIWidget> _bg;
};

} // namespace Tarvish
