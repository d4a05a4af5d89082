// The safe sea areas of the sea charts: white shapes edged with surf, made of a few atlas sprites mapped into
// computed quadrilaterals. The widget's own colour tints the shape.
#pragma once

#include "engine/math/Rect.h"
#include "ui/framework/effects/sprites/CustomFillSprite.h"

#include <array>
#include <string_view>

namespace Tarvish {

/// One fixed shape scaled to the widget.
class StableRoutesWaveSprite : public CustomFillSprite {
    COMPONENT(StableRoutesWaveSprite, CustomFillSprite)

public:
    static constexpr std::array<std::string_view, 2> WaveSpriteSet{"stable_area_wave_00", "stable_area_wave_02"};
    static constexpr std::string_view WhiteSprite = "map_square";

    static Vector3 GetPosition(const Rect& rect, Vector2 fraction);

protected:
    void OnStart() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    void DrawWave(UIGeometry::Arguments& arguments, const UISpriteData* sprite, const Rect& rect,
                  const std::array<Vector2, 4>& fractions, const Tarvish::Rect& crop);

    const UISpriteData* _white = nullptr;
    const UISpriteData* _wave0 = nullptr;
    const UISpriteData* _wave1 = nullptr;
};

/// A band that leans to the right, with surf at both ends.
class ExpertStableAreaWaveSprite : public CustomFillSprite {
    COMPONENT(ExpertStableAreaWaveSprite, CustomFillSprite)

public:
    static constexpr std::string_view WaveSprite1 = "stable_area_wave_01";
    static constexpr std::string_view WaveSprite2 = "stable_area_wave_02";
    static constexpr std::string_view WhiteSprite = "map_square";

protected:
    void OnStart() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    const UISpriteData* _wave1 = nullptr;
    const UISpriteData* _wave2 = nullptr;
    const UISpriteData* _whiteSprite = nullptr;
    /// Degrees.
    float _lean = 20;
    float _leanMargin = 0;
};

/// A white field whose right end is a leaning strip of surf.
class UnstableRoutesWaveSprite : public CustomFillSprite {
    COMPONENT(UnstableRoutesWaveSprite, CustomFillSprite)

public:
    static constexpr std::string_view WaveSprite = "stable_area_wave_02";
    static constexpr std::string_view WhiteSprite = "map_square";

    /// The narrowest width at which the strip fits; 0 before the sprites are looked up.
    float MinimumWidth() const;

protected:
    void OnStart() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    const UISpriteData* _waveSprite = nullptr;
    const UISpriteData* _whiteSprite = nullptr;
    float _lean = 20;
};

} // namespace Tarvish
