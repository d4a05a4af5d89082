// One card of a random box's results: the drawn item or motion, its level, a new-item marker, and for a motion the
// player owned already the mileage paid back.
#pragma once

#include "engine/math/Color.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace Messages {
struct Purchase;
}

class ItemIconTex;
class TweenerPlayer;
class UILabel;
class UISprite;

class PurchasedWidget : public UIWidget {
    COMPONENT(PurchasedWidget, UIWidget)

public:
    struct WidgetColor {
        Color Icon = Colors::White;
        Color Background = Colors::White;
        FIELDS(Icon, Background)
    };

    void Set(const Messages::Purchase& result);
    void PlayAnimation(float delay);
    void PlayPaybackAnimation(float delay);

private:
    void Paint(bool rare);

    Link<UISprite> _bgSprite;
    Link<UILabel> _textLabel;
    Link<Node> _newObject;
    Link<UISprite> _iconSprite;
    Link<ItemIconTex> _itemTexture;
    Link<UILabel> _levelLabel;
    Link<TweenerPlayer> _tweenerPlayer;
    Link<UILabel> _mileageLabel;
    Link<TweenerPlayer> _mileageTweener;
    WidgetColor _colorNormal;
    WidgetColor _colorRare;
};

} // namespace Tarvish
