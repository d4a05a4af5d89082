// A sub-category's tile in the shop's views that group their commodities, such as the houses by kind: its name and
// icon, the badge of what is new in it, and the marker of the first commodity it offers.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

namespace Yaml {
struct ShopCategory;
}
enum class NotificationType;

class RecommendMarker;
class UILabel;
class UISprite;

class ShopCommodityGroupedTab : public SelectableWidget {
    COMPONENT(ShopCommodityGroupedTab, SelectableWidget)

public:
    void Set(const Yaml::ShopCategory& category);
    void NotificationOn(bool on, NotificationType type);

private:
    Link<UILabel> _titleLabel;
    Link<UISprite> _iconSprite;
    Link<RecommendMarker> _recommendObject;
    Link<UISprite> _notification;
};

} // namespace Tarvish
