// The results of a random box, in place of the shop's main page once its cut-scene has played: the drawn cards one
// after another, the mileage the purchase earned, and the ways on to the storage, out, or to buy again.
#pragma once

#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}
namespace Messages {
struct Purchase;
}

class PurchasedWidget;
class SelectableButton;
class ShopGroup;
class UILabel;
class UISpriteLabel;

/// The grid of result cards.
class PurchasedListWidget : public UIWidget {
    COMPONENT(PurchasedListWidget, UIWidget)

public:
    static constexpr int MaxColumns = 5;
    static constexpr float CardStep = 0.25f;

    void Set(Logic::Shop::Commodity& commodity, const std::vector<Messages::Purchase>& results);
    int CardCount() const { return _results.Count(); }
    void UpdateLayout();

private:
    Link<UILabel> _titleLabel;
    Link<Node> _voucherWidget;
    Link<UILabel> _voucherNameLabel;
    Link<UILabel> _voucherCountLabel;
    Link<Node> _resultsContainer;
    Link<PurchasedWidget> _resultBase;
    ListObjectPool<PurchasedWidget> _results;
    bool _isInit = false;
};

class PurchasedPage : public UIWidget {
    COMPONENT(PurchasedPage, UIWidget)

public:
    bool IsShow = false;

    void Show(Logic::Shop::Commodity& commodity, const std::vector<Messages::Purchase>& results, bool withVoucher);
    void Hide();
    static std::string GetPaymentMethod(Logic::Shop::Commodity& commodity);

private:
    void Init();
    /// On a screen with cut-outs the action bar reaches the screen's edges, under them, instead of the page's.
    void StretchActionBar();

    Link<PurchasedListWidget> _purchasedList;
    Link<UILabel> _mileageLabel;
    Link<UILabel> _mileageAmountLabel;
    Link<SelectableButton> _closeButton;
    Link<SelectableButton> _moveToPurchasedButton;
    Link<SelectableButton> _retryButton;
    /// The action bar's backing and its separator, either of which a skin may leave out.
    Ref<UIWidget> _actionBarBackground;
    Ref<UIWidget> _actionBarSeperator;
    ShopGroup* _parent = nullptr;
    std::string _commodityId;
    bool _isInit = false;
};

} // namespace Tarvish
