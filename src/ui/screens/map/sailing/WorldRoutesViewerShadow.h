// The shadow over the sea that the player cannot sail yet: a darkened copy of the chart sheet's border and paper in a
// band at each end of the world chart, fading inwards, with clouds drifting over the right band.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Rect.h"
#include "ui/framework/effects/sprites/CustomFillSprite.h"
#include "ui/screens/map/sailing/ChartRandom.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

class WorldRoutesViewerShadow : public CustomFillSprite {
    COMPONENT(WorldRoutesViewerShadow, CustomFillSprite)

public:
    static constexpr std::array<std::string_view, 2> CloudSprites{"explore_map_cloud_00", "explore_map_cloud_01"};

    struct CloudStruct {
        const UISpriteData* Sprite = nullptr;
        Vector2 Size;
        Vector2 Position;
        Vector2 Vector;
        float Alpha = 1;
        float CreatedAt = 0;
        float Duration = 0;
        float FadeIn = 0;
        float FadeOut = 0;
    };

    void Initialize(std::uint32_t seed) { _randomSeed = seed; }
    /// The widths of the bands at the two ends.
    void Set(float left, float right);
    float RightShadow() const { return _rightShadow; }
    std::size_t CloudCount() const { return _clouds.size(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    void ProcessClouds();
    void MakeCloud(float now);
    void DrawBackground(UIGeometry::Arguments& arguments);
    void DrawBackgroundSprite(UIGeometry::Arguments& arguments, std::string_view name, Vector2 position, Vector2 size,
                              Sprites::Rotate rotation);
    void DrawClouds(UIGeometry::Arguments& arguments);

    std::vector<const UISpriteData*> _cloudSprites;
    int _borderSize = 0;
    std::uint32_t _randomSeed = 0;
    std::optional<ChartRandom> _random;
    Rect _widgetRect;
    float _leftShadow = 0;
    float _rightShadow = 0;
    float _lastCloudCreatedAt = 0;
    bool _isInitClouds = false;
    std::vector<CloudStruct> _clouds;
    Point2 _widgetSize;
    bool _isDirtyBackground = true;
    UIGeometry::Arguments _cache;

    Color _shadowColor = Colors::Black.WithAlpha(0.6f);
    Color _cloudColor = Colors::White;
    float _cloudDensity = 0;
    float _cloudMakeDelay = 1;
    float _cloudMinXSpeed = 0, _cloudMaxXSpeed = 0, _cloudMinYSpeed = 0, _cloudMaxYSpeed = 0;
    float _cloudMinScale = 1, _cloudMaxScale = 1;
    float _cloudMinAlpha = 1, _cloudMaxAlpha = 1;
    float _cloudMinFadeIn = 0, _cloudMaxFadeIn = 0, _cloudMinFadeOut = 0, _cloudMaxFadeOut = 0;
    float _cloudMinDuration = 1, _cloudMaxDuration = 1;
};

} // namespace Tarvish
