// A sprite that is cut to the shape of another sprite of its atlas, which is stretched over the widget.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class UIMaskedSprite : public UISprite {
    COMPONENT(UIMaskedSprite, UISprite)

public:
    const std::string& GetMaskedSprite() const { return _maskedSprite; }
    /// With an unknown name, or one of another atlas, the sprite masks itself.
    void SetMaskedSprite(const std::string& name) { Assign(_maskedSprite, name); }

    std::shared_ptr<Shader> GetShader() const override;

private:
    void OnFill(UIGeometry::Arguments& arguments) override;
    const UISpriteData& Mask() const;

    std::string _maskedSprite;
};

} // namespace Tarvish
