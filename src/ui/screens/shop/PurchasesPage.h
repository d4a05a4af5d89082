// The storage box of the shop: the purchases that wait to be received, each with its button, the warning that they
// expire, and the button that shows the vouchers.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Purchase;
}

class PurchaseWidget;
class QInfiniteScrollView;
class SelectableButton;
class UILabel;

class PurchasesPage : public Component {
    COMPONENT(PurchasesPage, Component)

public:
    using PurchasePtr = std::shared_ptr<Logic::Shop::Purchase>;

    void Show(bool reset);
    void Hide();
    void OnClickPurchase(const PurchasePtr& purchase);
    const std::vector<PurchasePtr>& List() const { return _list; }

private:
    void Init();
    void FillButtons();
    void LayOutButtons();

    Link<Node> _mainList;
    Link<QInfiniteScrollView> _scrollView;
    Link<UILabel> _warningLabel;
    Link<SelectableButton> _buttonBase;
    Link<Node> _noData;
    VirtualScrollView::View<PurchasePtr, PurchaseWidget>* _view = nullptr;
    std::vector<PurchasePtr> _list;
    ListObjectPool<SelectableButton> _buttons;
    bool _isInit = false;
};

} // namespace Tarvish
