// The bar under the market's goods list that offers the selected product: take or buy it, or search its prototype.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/market/Commodity.h"

#include <memory>

namespace Tarvish {

class AnimationWidget;
class MarketFavoritesButton;
class SelectableButton;

class CommodityListBottomBar : public Component {
    COMPONENT(CommodityListBottomBar, Component)

public:
    using Item = std::shared_ptr<Logic::Market::Commodity>;

    Event<> BuyButtonClicked;
    Event<> PrototypeSearchClicked;

    void Show(const Item& commodity, Callback<void(const Item&)> favoriteChanged);
    void Hide();
    bool IsShown() const { return _isShow; }

protected:
    void OnEnable() override;

private:
    void Init();

    Link<SelectableButton> _buyButton;
    Link<AnimationWidget> _animationWidget;
    Link<SelectableButton> _searchButton;
    Ref<MarketFavoritesButton> _favoritesButton;
    bool _isShow = false;
    bool _isInit = false;
};

} // namespace Tarvish
