// A widget that draws a whole texture, or a material, outside the atlases: maps, portraits, model previews.
#pragma once

#include "engine/math/Rect.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace Tarvish {

// Texture, material and shader may each be null on their own. Fallbacks between them are worked
// out on reading, so a setter hands only its own field to Assign.
class UITexture : public UIBasicSprite {
    COMPONENT(UITexture, UIBasicSprite)

public:
    /// Its own texture, else its material's.
    std::shared_ptr<Texture> GetMainTexture() const override;
    void SetMainTexture(std::shared_ptr<Texture> texture) { Assign(_texture, texture); }
    std::shared_ptr<Material> GetMaterial() const override { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { Assign(_material, material); }
    // Null when none was set here, even if the material has a shader; PremultipliedAlpha does look
    // at the material's.
    std::shared_ptr<Shader> GetShader() const override { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { Assign(_shader, shader); }

    const Rect& GetUvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { Assign(_uvRect, rect); }
    Vector4 Border() const override { return _border; }
    void SetBorder(const Vector4& border) { Assign(_border, border); }

    bool PremultipliedAlpha() const override;
    void MakePixelPerfect() override;

protected:
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Shader> _shader;
    // In fractions of the texture; the default covers it whole.
    Rect _uvRect{0, 0, 1, 1};
    // Left, bottom, right, top in texture pixels. A left border of 10 on a texture 100 wide insets
    // the inner box by 0.1; zeros make both boxes equal.
    Vector4 _border{};
};

} // namespace Tarvish
