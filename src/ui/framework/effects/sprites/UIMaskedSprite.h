// A sprite that is cut to the shape of another sprite of its atlas, which is stretched over the widget.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class UIMaskedSprite : public UISprite {
    COMPONENT(UIMaskedSprite, UISprite)

public:
    const std::string& GetMaskedSprite() const { return _maskedSprite; }
    /// With an unknown name, or one of another atlas, the sprite masks itself.
    void SetMaskedSprite(const std::string& name);

    std::shared_ptr<Shader> GetShader() const override;
    void RefreshAtlasSprite() override;

private:
    /// Where the mask lies in the atlas, and the part of the widget that it covers.
    struct MaskPlace {
        Box2 Uv;
        Box2 VisiblePart;
    };

    void OnFill(UIGeometry::Arguments& arguments) override;
    MaskPlace FindMask() const;

    std::string _maskedSprite;
    /// Looked up at the first fill after the mask or the atlas changed.
    std::optional<MaskPlace> _maskRect;
};

} // namespace Tarvish
