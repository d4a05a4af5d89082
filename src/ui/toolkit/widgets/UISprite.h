// A widget that draws one named picture of the atlases, or a preset widget of that name stretched over itself.
#pragma once

#include "engine/math/Rect.h"
#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"

#include <string>
#include <string_view>

namespace Tarvish {

class UISprite : public UIBasicSprite, public virtual ITextLink {
    COMPONENT(UISprite, UIBasicSprite)

public:
    const std::string& GetSpriteName() const { return _sprite; }
    void SetSpriteName(std::string_view name) { SetSprite(name); }
    /// The fallback stands in for a name that no atlas holds.
    void SetSprite(std::string_view name, std::string_view fallback = {});
    /// Null for an unknown name and for a preset.
    const UISpriteData* GetAtlasSprite() const;
    bool IsValid() const { return GetAtlasSprite() != nullptr; }
    /// Looks the name up again.
    virtual void RefreshAtlasSprite();
    /// Where a picture of this sprite's atlas lies in its texture.
    Box2 UvOf(const UISpriteData& sprite) const;

    /// The part of the picture that is drawn, in fractions of it.
    const Rect& GetUvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { Assign(_uvRect, rect); }
    /// Draws the picture with another shader than the atlas's.
    void SetShader(std::shared_ptr<Shader> shader) { Assign(_shader, shader); }

    void SetColor(const Color& color) override;
    Vector4 Border() const override;
    float PixelSize() const override;
    bool PremultipliedAlpha() const override;
    std::shared_ptr<Texture> GetMainTexture() const override;
    std::shared_ptr<Shader> GetShader() const override;
    Box2 DrawingDimensions() const override;
    void MakePixelPerfect() override;
    /// As high as the text, and as wide as keeps the picture's shape.
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

protected:
    void OnEnable() override;
    void OnFill(UIGeometry::Arguments& arguments) override;
    Vector4 Padding() const override;

private:
    const SpriteAtlas* Atlas() const;
    void LookUp() const;
    void UpdatePreset();

    std::string _sprite;
    Rect _uvRect{0, 0, 1, 1};
    std::shared_ptr<Shader> _shader;
    /// The instance of the preset, and the name that it was made for.
    Ref<UIWidget> _linkedObject;
    std::string _linkedName;

    mutable std::shared_ptr<SpriteAtlas> _atlas;
    mutable const UISpriteData* _data = nullptr;
    mutable bool _lookedUp = false;
};

} // namespace Tarvish
