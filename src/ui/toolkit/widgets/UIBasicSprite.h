// The base of widgets that draw a picture: plain, sliced, tiled or partly filled, and flipped, turned or fitted.
#pragma once

#include "ui/toolkit/widgets/SpriteQuads.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UIBasicSprite : public UIWidget {
    COMPONENT(UIBasicSprite, UIWidget)

public:
    /// Repeats the picture whatever its type; a size below 1 is the picture's own.
    struct TileOption {
        bool On = false;
        int Width = 0;
        int Height = 0;

        bool operator==(const TileOption&) const = default;
        FIELDS(On, Width, Height)
    };

    /// Never Automatic.
    Sprites::Type GetSpriteType() const;
    void SetSpriteType(Sprites::Type type) { Assign(_type, type); }
    Sprites::Flip GetFlip() const { return _flip; }
    void SetFlip(Sprites::Flip flip) { Assign(_flip, flip); }
    Sprites::Rotate GetRotate() const { return _rotate; }
    void SetRotate(Sprites::Rotate rotate) { Assign(_rotate, rotate); }
    Sprites::Fit GetFit() const { return _fit; }
    void SetFit(Sprites::Fit fit) { Assign(_fit, fit); }
    /// Width by height; 0 is the picture's own.
    void SetFitAspectRatio(float ratio) { Assign(_fitAspectRatio, ratio); }
    const TileOption& GetTile() const { return _tile; }
    void SetTile(const TileOption& tile) { Assign(_tile, tile); }
    const SpriteQuads::Parts& GetParts() const { return _parts; }
    void SetParts(const SpriteQuads::Parts& parts) { Assign(_parts, parts); }

    Sprites::FillDirection GetFillDirection() const { return _fillDirection; }
    void SetFillDirection(Sprites::FillDirection direction) { Assign(_fillDirection, direction); }
    float GetFillAmount() const { return _fillAmount; }
    /// A change too small to be seen is ignored, unless it reaches 0 or 1.
    void SetFillAmount(float amount);
    bool GetInvert() const { return _invert; }
    void SetInvert(bool invert) { Assign(_invert, invert); }

    bool GetApplyGradient() const { return _applyGradient; }
    const Color& GetGradientTop() const { return _gradientTop; }
    const Color& GetGradientBottom() const { return _gradientBottom; }
    void SetApplyGradient(bool apply) { Assign(_applyGradient, apply); }
    void SetGradientTop(const Color& color) { Assign(_gradientTop, color); }
    void SetGradientBottom(const Color& color) { Assign(_gradientBottom, color); }

    bool HasBorder() const { return Border() != Vector4(0); }
    virtual bool PremultipliedAlpha() const { return false; }
    /// Interface units to a texel.
    virtual float PixelSize() const { return 1; }
    /// The colour of the vertices.
    Color DrawingColor() const;
    /// The part of the texture that the last fill drew.
    const Box2& DrawingUVs() const { return _outerUv; }
    int MinWidth() const override { return MinLength(0); }
    int MinHeight() const override { return MinLength(1); }

protected:
    /// `outer` is the whole picture in texture coordinates, `inner` what lies within its border.
    void Fill(UIGeometry::Arguments& arguments, Box2 outer, Box2 inner);
    /// Left, bottom, right, top: texels that were trimmed off the picture.
    virtual Vector4 Padding() const { return {}; }
    /// The widget's area without that padding, narrowed by the draw region; `pictureSize` is in texels.
    Box2 PaddedArea(Vector2 pictureSize) const;
    /// Gives the widget the picture's own size, unless the picture is meant to be stretched or repeated.
    void TakePictureSize(Vector2 pictureSize);

    template <class Value>
    void Assign(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        MarkAsChanged();
    }

private:
    int MinLength(int axis) const;
    bool IsTiled() const;
    Vector2 TextureSize() const;
    void CalcFitArea(Box2& area, Box2& outer, Box2& inner) const;
    Vector2 GetTileSize(Vector2 areaSize) const;
    SpriteQuads::Quads MakeQuads(const Box2& inner, Vector2 tileSize) const;

    Sprites::Type _type = Sprites::Type::Automatic;
    Sprites::FillDirection _fillDirection = Sprites::FillDirection::Radial360;
    float _fillAmount = 1;
    bool _invert = false;
    Sprites::Flip _flip = Sprites::Flip::Nothing;
    Sprites::Rotate _rotate = Sprites::Rotate::Nothing;
    TileOption _tile;
    bool _applyGradient = false;
    Color _gradientTop = Colors::White;
    Color _gradientBottom{0.7f, 0.7f, 0.7f, 1};
    Sprites::Fit _fit = Sprites::Fit::None;
    float _fitAspectRatio = 0;
    SpriteQuads::Parts _parts;
    Box2 _outerUv;
};

} // namespace Tarvish
