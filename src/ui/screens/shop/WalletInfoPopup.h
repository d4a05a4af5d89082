// The wallet, dropped under its button: one line for each currency that this platform shows and one for each visible
// voucher, with what the player holds. It follows the wallet while it is open.
#pragma once

#include "core/shared/Economy.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class QWidgetScrollView;
class WalletInfo;

class WalletInfoPopup : public TooltipBase {
    COMPONENT(WalletInfoPopup, TooltipBase)

public:
    /// How far below its button the popup drops on the main menu and on the PC's currency bar.
    static constexpr int MenuOffset = 50;
    static constexpr int BarOffset = 60;

    /// The currencies that the popup lists, in order.
    static std::vector<Shared::Economy::Currency> ShownCurrencies();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FillData() override;
    void UpdateLayout() override;
    static void LayGroup(const ListObjectPool<WalletInfo>& lines, UIWidget& container);

    Link<QWidgetScrollView> _scroll;
    Link<UIWidget> _currencies;
    Link<UIWidget> _vouchers;
    Link<WalletInfo> _baseObject;
    /// Copies of the template, which is not a line itself, in each group.
    ListObjectPool<WalletInfo> _currencyInfos;
    ListObjectPool<WalletInfo> _voucherInfos;
};

} // namespace Tarvish
