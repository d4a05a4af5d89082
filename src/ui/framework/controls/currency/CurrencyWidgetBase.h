// The holder of a currency widget that screens place and configure: it makes its PresetCurrencyWidget from a template
// when it starts and hands it the chosen kind, which it keeps while there is none.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Season2.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class PresetCurrencyWidget;

class CurrencyWidgetBase : public Component {
    COMPONENT(CurrencyWidgetBase, Component)

public:
    using Currency = Shared::Economy::Currency;

    struct ResourceType {
        Shared::Season2::ResourceType Type = Shared::Season2::ResourceType::Invalid;
        /// The player's total rather than the region's stock.
        bool Total = false;
    };

    Currency CurrencyType() const { return _currencyType; }
    bool IsSkillPoint() const { return _skillPoint; }

    // Each keeps one kind only.
    void SetCurrencyType(Currency currency);
    void SetVoucherType(const std::string& voucherId);
    void SetClanFund();
    void SetSkillPoint();
    void SetWarpRushResource(Shared::Season2::ResourceType stone, bool total);
    /// Forgets the kind; the widget keeps what it shows.
    void ResetCurrency();
    void HideExtraButton(bool hide);
    /// Hands the kind to the widget again.
    void Refresh();
    void DestroyComponent();

protected:
    void OnStart() override;
    /// Whether there is a widget afterwards.
    virtual bool MakeComponent() = 0;
    /// Makes the widget from the template if there is none; false without a template.
    bool Instantiate();

    Currency _currencyType = Currency::Invalid;
    std::string _voucherId;
    bool _clanFund = false;
    bool _skillPoint = false;
    ResourceType _resourceType;
    bool _hideExtraButton = false;
    std::string _presetPrefab;
    Ref<PresetCurrencyWidget> _component;
};

} // namespace Tarvish
