// Pages through the running special deals, one a page, with the deal's warning, a button for later and one that
// leads to the deal's commodity in the shop.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class PageIndexSprite;
class QScrollView;
class SelectableButton;
class SelectableWidget;
class TweenerPlayer;
class SpecialDealCommodityWidget;
class UILabel;

class SpecialDealCommoditiesPopup : public TooltipBase {
    COMPONENT(SpecialDealCommoditiesPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }
    /// False when there is no deal to show.
    bool Set();
    void MoveLeft();
    void MoveRight();
    SpecialDealCommodityWidget* GetSpecialDealCommodityWidget(int index) const;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibleUpdate() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { MoveRight(); }
    void OnTryCancelOnModal() override { Hide(); }
    void RefreshButtonAndTexts();
    void ButtonPrevious_Clicked();
    void ButtonNext_Clicked();
    void ButtonAfterwards_Clicked();
    void ButtonBuyNow_Clicked();
    void Scroll_DragFinshed();
    void ShopSystem_SpecialDealsUpdated();
    void MoveTo(int index);

    Link<QScrollView> _scroll;
    Link<PageIndexSprite> _pageIndex;
    Link<SelectableWidget> _buttonPrevious;
    Link<SelectableWidget> _buttonNext;
    Link<SelectableButton> _buttonAfterwards;
    Link<SelectableButton> _buttonBuyNow;
    Link<Node> _warning;
    /// The warning's appearance, played again whenever a page with a warning comes into view.
    Ref<TweenerPlayer> _tweenerPlayer;
    Link<UILabel> _textWarning;
    int _currentIndex = 0;
    int _pageCount = 0;
};

} // namespace Tarvish
