// The badge in a commodity's corner: new to the player, a first-purchase bonus, an event, or recommended.
#pragma once

#include "engine/math/Color.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}

class UILabel;
class UISprite;

class RecommendMarker : public UIWidget {
    COMPONENT(RecommendMarker, UIWidget)

public:
    void Set(const Logic::Shop::Commodity& commodity);
    void Set(const std::string& text, Color textColor, Color background);

private:
    Link<UILabel> _textLabel;
    Link<UISprite> _background;
    /// The icon alone, without its word.
    bool _isSimple = false;
};

} // namespace Tarvish
