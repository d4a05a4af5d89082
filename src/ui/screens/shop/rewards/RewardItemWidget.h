// One entry of the reward popup's list: an icon (a sprite, or a tinted item icon), one or two lines of text, a corner
// text, the highlight of a rare entry and the bonus marker.
#pragma once

#include "core/values/ItemColor.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class ItemIconTex;
class UILabel;
class UISprite;

class RewardItemWidget : public Component {
    COMPONENT(RewardItemWidget, Component)

public:
    /// The longer side of a plain sprite icon.
    static constexpr int IconSide = 48;

    RewardItemWidget& SetTitle(const std::string& title, const std::string& subTitle);
    RewardItemWidget& SetIcon(const std::string& icon, const ItemColor& colors, const std::string& rTable,
                              const std::string& gTable, const std::string& bTable);
    RewardItemWidget& SetSupText(const std::string& text);
    RewardItemWidget& SetBonus(bool on);
    RewardItemWidget& SetGoodEffect(bool on);

private:
    Link<UILabel> _singularTitle;
    Link<UILabel> _smallTitle;
    Link<UILabel> _description;
    Link<UILabel> _supText;
    Link<UISprite> _icon;
    Link<Node> _goodEffect;
    Link<ItemIconTex> _itemIcon;
    Link<Node> _bonusObject;
};

} // namespace Tarvish
