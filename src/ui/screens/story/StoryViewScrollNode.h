// One entry of the story's chapter bar: the chapter's number, or an icon for its kind, grown near the page in view.
#pragma once

#include "data/progress/Story.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

class StoryViewScrollNode : public Component {
    COMPONENT(StoryViewScrollNode, Component)

public:
    /// The entry's look at the page in view, and away from it.
    struct Shape {
        int FontSize = 0;
        int IconSize = 0;
        int BgIconSize = 0;
        Color BgIconColor;
        FIELDS(FontSize, IconSize, BgIconSize, BgIconColor)

        /// `t` is clamped to 0..1; sizes are cut towards zero.
        static Shape Lerp(const Shape& a, const Shape& b, float t);
    };

    void Set(Yaml::Chapter::Kind kind, int number);
    void SetShape(const Shape& shape);

private:
    Link<UILabel> _label;
    Link<UISprite> _background;
    Link<UISprite> _icon;
    /// A sprite for each kind, by the kind's value.
    std::vector<std::string> _iconData;
};

} // namespace Tarvish
