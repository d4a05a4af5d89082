// An item's icon: dyed with the item's colours, over a shadow, perhaps with a small second icon in its corner. That of
// an unstable item glitches.
#pragma once

#include "core/values/ItemColor.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <optional>
#include <string>

namespace Tarvish {

namespace Messages {
struct RewardItem;
}

class ItemData;
class UISprite;
struct ItemIcon;

/// In a mask atlas the red, green and blue of a picture weigh the three colours, unless its name begins with "_". Any
/// other picture is tinted with their average. An unknown picture or prototype disables the widget.
class ItemIconTex : public UITexture {
    COMPONENT(ItemIconTex, UITexture)

public:
    bool HideShadow = false;

    void SetIcon(const ItemData& item);
    void SetIcon(const ItemIcon& icon, bool glitch = false);
    void SetIcon(const std::string& prototypeId, int level);
    /// With the reward's colours if it has any, else the prototype's.
    void SetIcon(const Messages::RewardItem& reward);
    void SetIcon(const std::string& icon, const std::string& subIcon = {});
    void SetIcon(const std::string& icon, const ItemColor& colors);
    /// By colour keys of the data tables. What a palette gives stays the same until the widget is disabled.
    void SetIcon(const std::string& icon, std::string_view rTable, std::string_view gTable, std::string_view bTable);
    void SetIcon(const std::string& icon, const std::string& subIcon, std::string_view rTable, std::string_view gTable,
                 std::string_view bTable);
    const std::string& Icon() const { return _icon; }

    /// A channel without a colour takes the average of the others; with none at all the result is one white.
    static ItemColor MakeFromTableKey(std::string_view rTable, std::string_view gTable, std::string_view bTable,
                                      std::optional<int> randomSeed = {});

    Box2 DrawingDimensions() const override { return UITexture::DrawingDimensions().Part(_iconRect); }
    /// So that a fit places the whole picture, and the part that it draws inside that.
    Vector4 Padding() const override { return _padding; }

private:
    struct Quad {
        Box2 Area;
        Box2 Uv;
    };

    void OnDisable() override;
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    void SetPicture(const std::string& icon);
    void SetSubIcon(const std::string& icon);
    void GlitchEffectOn(bool on);
    std::optional<Quad> FittedQuad();
    Color Tint() const;
    void DrawGlitch(const Quad& whole, Color color, UIGeometry::Arguments& arguments) const;
    void AddDyes(UIGeometry::Arguments& arguments) const;

    std::string _icon;
    ItemColor _colors{Colors::White, Colors::White, Colors::White};
    /// The part of the widget that the picture covers, without its padding.
    Box2 _iconRect{{0, 0}, {1, 1}};
    Vector4 _padding{};
    bool _isRGBMask = false;
    std::optional<int> _randomSeed;
    Ref<UISprite> _subIconSprite;

    bool _glitchEnable = false;
    bool _glitchEffectOn = false;
    /// What is left of the present burst or calm.
    float _timer = 0;
};

} // namespace Tarvish
