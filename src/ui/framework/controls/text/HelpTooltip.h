// A help icon inside rich text. Its value is the explanation, or parameters: title, comment, width, direction,
// duration and sign for the tooltip, or a uri to open instead.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class HelpTooltip : public UISprite, public ITextLinkWithValue, public virtual PointerHandler {
    COMPONENT(HelpTooltip, UISprite)

public:
    void SetPresetValue(const std::string& text) override { _text = text; }
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;
    void OnClick() override;

private:
    void OnAwake() override;
    /// With "resize_collider" in the value, a click anywhere on the surrounding label counts.
    void CoverParent();

    std::string _text;
    Ref<UIWidget> _clickArea;
};

} // namespace Tarvish
