// One gauge of an attribute's result: the full bar is the new value, its fill and cursor the one before.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UISprite;
class UIWidget;

class PetMilestoneGaugeResultWidget : public Component {
    COMPONENT(PetMilestoneGaugeResultWidget, Component)

public:
    void Set(const std::string& key, const std::string& value, float ratio, Color color);
    void PlayAnimation(float delay);

    UILabel& Key() const { return *_keyLabel; }
    UILabel& Value() const { return *_valueLabel; }
    float Ratio() const;

private:
    Link<UILabel> _keyLabel;
    Link<UILabel> _valueLabel;
    Link<UIWidget> _gaugeWidget;
    Link<UISprite> _bgGaugeSprite;
    Link<UISprite> _upperGaugeSprite;
    std::vector<Link<UISprite>> _cursorSprites;
    Link<TweenerPlayer> _tweener;
};

} // namespace Tarvish
