// One row of the string selector.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

// A row does not know its index: it passes itself with a click, and the list looks up its place.
class StringSelectItemWidget : public Component, public virtual PointerHandler {
    COMPONENT(StringSelectItemWidget, Component)

public:
    Event<StringSelectItemWidget&> Clicked;
    Event<Vector2> Draged;

    UIWidget& Widget() const;
    /// On one line.
    float TextWidth() const;

    /// In plain white.
    void SetText(const std::string& text);
    // Lasts until the next SetText, as does the bold face.
    void SetColor(Color color);
    void SetBold(bool bold);
    void EnableSeparator(bool enable);
    // Call it after TextWidth, which lifts the limit that this puts on the text.
    void SetWidth(int width);

    void OnClick() override { Clicked.Raise(*this); }
    void OnDrag(Vector2 delta) override { Draged.Raise(delta); }

private:
    Link<UILabel> _label;
    Ref<UISprite> _separator;
};

} // namespace Tarvish
