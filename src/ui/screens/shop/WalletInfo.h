// One line of the wallet popup: a currency or a voucher with what the wallet holds of it. Its left part explains it in
// a tooltip, its right part charges the currency in the shop.
#pragma once

#include "core/shared/Economy.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {

namespace Yaml {
struct Voucher;
}

class UILabel;
class UISprite;

class WalletInfo : public Component {
    COMPONENT(WalletInfo, Component)

public:
    using Currency = Shared::Economy::Currency;

    void SetCurrency(Currency currency);
    void SetVoucher(const std::string& voucherId, const Yaml::Voucher& voucher);
    /// False when the line has nothing to explain.
    bool GetTooltipText(std::string& title, std::string& comment) const;
    /// Whether this platform can use the currency.
    static bool IsUsableCurrency(Currency currency);

private:
    void OnAwake() override;
    void LeftAreaClicked();
    void RightAreaClicked();

    Link<UISprite> _icon;
    Link<UILabel> _label;
    Link<Node> _leftArea;
    Link<Node> _rightArea;
    std::optional<Currency> _currency;
    std::optional<std::string> _voucherId;
};

} // namespace Tarvish
