/*
 * Draws an entry of the chapter bar in two independent steps. Set picks the number or the kind's
 * icon when the chapters load, while SetShape applies sizes and colour as often as the scroll
 * moves, from a Shape that Lerp blends between the selected and deselected looks.
 */
#include "ui/screens/story/StoryViewScrollNode.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <string>

namespace Tarvish {

DEFINE_COMPONENT(StoryViewScrollNode, _label, _background, _icon, _iconData);

namespace {

// From 40 to 25 at 0.5 the blend is 32.5, which gives 32.
int LerpInt(int a, int b, float t) {
    return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

} // namespace

StoryViewScrollNode::Shape StoryViewScrollNode::Shape::Lerp(const Shape& a, const Shape& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {.FontSize = LerpInt(a.FontSize, b.FontSize, t),
            .IconSize = LerpInt(a.IconSize, b.IconSize, t),
            .BgIconSize = LerpInt(a.BgIconSize, b.BgIconSize, t),
            .BgIconColor = a.BgIconColor + (b.BgIconColor - a.BgIconColor) * t};
}

void StoryViewScrollNode::Set(Yaml::Chapter::Kind kind, int number) {
    const bool numbered = kind == Yaml::Chapter::Kind::Normal;
    _label->GetNode()->SetActive(numbered);
    _icon->GetNode()->SetActive(!numbered);
    _label->SetText(std::to_string(number));
    const auto index = static_cast<size_t>(kind);
    // A kind without an entry in the list leaves the icon's sprite as it was.
    if (index < _iconData.size()) _icon->SetSprite(_iconData[index]);
}

void StoryViewScrollNode::SetShape(const Shape& shape) {
    _label->SetFontSize(shape.FontSize);
    _icon->SetDimensions(shape.IconSize, shape.IconSize);
    _background->SetDimensions(shape.BgIconSize, shape.BgIconSize);
    _background->SetColor(shape.BgIconColor);
}

} // namespace Tarvish
