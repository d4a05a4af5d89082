// The vouchers the player holds, or those asked for: icon, name, description, time left and count against the most
// one may hold. A voucher that leads to a port has a button that takes the player there.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollView;
class SelectableButton;
class UILabel;
class UISprite;

class VoucherWidget : public Component {
    COMPONENT(VoucherWidget, Component)

public:
    void Set(const std::string& icon, Color iconColor, const std::string& title, const std::string& description,
             const std::string& expiry, const std::string& count, Callback<> clicked);
    /// A touch on a row with a time left tells that the voucher goes when it runs out.
    void Button_Clicked();
    /// The row grows with its description, and again by the time left when it shows one.
    void UpdateLayout();

private:
    Link<UISprite> _icon;
    Link<UILabel> _title;
    Link<UILabel> _description;
    Link<UILabel> _expiry;
    Link<SelectableButton> _button;
    Callback<> _clicked;
    bool _hasExpiry = false;
    bool _isInit = false;
};

class ShopVouchersPopup : public TooltipBase {
    COMPONENT(ShopVouchersPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }
    /// Without ids, the wallet's vouchers.
    void Show(std::optional<std::vector<std::string>> vouchers);
    static void VoucherWidgetButton_Clicked();

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;

    Link<UILabel> _titleLabel;
    Link<QScrollView> _voucherList;
    Link<Node> _noVoucherWidget;
    std::optional<std::vector<std::string>> _targetVouchers;
};

} // namespace Tarvish
