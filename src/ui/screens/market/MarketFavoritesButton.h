// The favourite mark of one market product, which adds it to the player's favourites or takes it off them.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "logic/market/Commodity.h"

#include <memory>

namespace Tarvish {

class SelectableButton;
class TweenAlpha;
class UILabel;

class MarketFavoritesButton : public Component {
    COMPONENT(MarketFavoritesButton, Component)

public:
    using Item = std::shared_ptr<Logic::Market::Commodity>;

    void Set(const Item& commodity, Callback<void(const Item&)> favoriteChanged);

protected:
    void OnAwake() override;

private:
    void OnClick(const Item& commodity, const Callback<void(const Item&)>& favoriteChanged);
    void HideDescription();

    Link<SelectableButton> _favoritesButton;
    Link<UILabel> _description;
    Link<TweenAlpha> _descAnimation;
    std::string _boundId;
    bool _blockClick = false;
};

} // namespace Tarvish
