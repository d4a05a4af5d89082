// The old paper sea chart under the sailing screen's charts: a torn border, paper, tinted bands, wave marks, scattered
// marks, a compass rose, faint grid lines, highlights with ink blots and stains, all written as quads of the atlas.
// Every fill draws from a generator seeded by the widget's identity, so the sheet stays the same until it is resized.
#pragma once

#include "engine/math/Rect.h"
#include "ui/framework/effects/sprites/CustomFillSprite.h"
#include "ui/screens/map/sailing/ChartRandom.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

class RoutesViewerBackground : public CustomFillSprite {
    COMPONENT(RoutesViewerBackground, CustomFillSprite)

public:
    static constexpr int Padding = 8;
    static constexpr int InnerPadding = 30;
    static constexpr std::array<std::string_view, 3> SideSpriteSet{"bg_map_outline_01", "bg_map_outline_02",
                                                                   "bg_map_outline_03"};
    static constexpr std::string_view CornerSprite = "bg_map_outline_00";
    static constexpr std::string_view CenterSprite = "bg_map";
    static constexpr std::string_view WhiteSprite = "map_square";
    static constexpr std::array<std::string_view, 2> GrungeBigSet{"bg_map_grunge_01", "bg_map_grunge_02"};
    static constexpr std::array<std::string_view, 2> GrungeSmallSet{"bg_map_grunge_03", "bg_map_grunge_04"};
    static constexpr std::string_view CenterGrunge = "bg_map_grunge_05";
    static constexpr std::string_view MapHighlight = "explore_map_highlight";
    static constexpr std::array<std::string_view, 1> MapCrossBlotSet{"explore_map_cross_blot"};
    static constexpr std::string_view MapCompass = "explore_map_compass";
    static constexpr std::array<std::string_view, 2> WaveSpriteSet{"img_sailing_wave1", "img_sailing_wave2"};
    static constexpr std::array<std::string_view, 5> ScatterSpriteSet{
        "img_scatter_01", "img_scatter_02", "img_scatter_03", "img_scatter_04", "img_scatter_05"};

    Rect WidgetRect;
    Rect OutterRect;
    Rect InnerRect;
    float GridSize = 0;

    /// The seed of every fill: the same number for this widget, another for another.
    std::uint32_t IdentityHash() const { return _identity; }

    /// A sprite's size with its paddings; zero for none.
    static Vector2 SpriteSize(const UISpriteData* sprite);
    static const UISpriteData* FindSprite(std::string_view name);

protected:
    RoutesViewerBackground();
    void OnStart() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    virtual Vector2 GridOffset() const { return {}; }
    virtual void OnFillBackground(UIGeometry::Arguments& arguments) = 0;
    virtual float GetGridSize() = 0;

    /// Which layers a sheet draws; the highlights are each sheet's own.
    struct Layers {
        bool Corner, Side, Center, Wave, Scatter, Compass, Grids, Grunge;
    };

    void CalcRect();
    /// In the order corner, side, centre, wave, scatter, compass, grids, highlight, grunge.
    void DrawLayers(UIGeometry::Arguments& arguments, const Layers& on,
                    const std::function<void(UIGeometry::Arguments&)>& highlights);
    /// Over that rectangle, turned, in the band tints.
    void DrawBackgroundSprite(UIGeometry::Arguments& arguments, std::string_view name, Vector2 position, Vector2 size,
                              Sprites::Rotate rotation);
    void DrawCorner(UIGeometry::Arguments& arguments);
    void DrawSide(UIGeometry::Arguments& arguments);
    void DrawCenter(UIGeometry::Arguments& arguments);
    void DrawWave(UIGeometry::Arguments& arguments);
    void DrawScatter(UIGeometry::Arguments& arguments);
    void DrawCompass(UIGeometry::Arguments& arguments);
    void DrawGrids(UIGeometry::Arguments& arguments);
    void DrawGrunge(UIGeometry::Arguments& arguments);
    void DrawHighlight(UIGeometry::Arguments& arguments, Vector2 position, Vector2 size);
    /// Times the alpha of the widget and its ancestors.
    Color Faded(Color color) const;

    int _borderSize = 0;
    std::optional<ChartRandom> _random;
    std::vector<Color> _rowColors;
    Vector2 _compasOffset;
    float _waveDensity = 0;
    float _waveMinScale = 1, _waveMaxScale = 1;
    Color _waveColor = Colors::White;
    float _scatterDensity = 0;
    float _scatterMinScale = 1, _scatterMaxScale = 1;

private:
    std::function<void(std::string_view, Vector2, Vector2, Sprites::Rotate)> Tinted(UIGeometry::Arguments& arguments);
    void DrawMarks(UIGeometry::Arguments& arguments, std::span<const std::string_view> set, float density,
                   float minScale, float maxScale, Color color, bool turned);

    std::uint32_t _identity;
};

/// The sheet of the world chart: one band a row colour, and highlights along its length.
class WorldRoutesBackground : public RoutesViewerBackground {
    COMPONENT(WorldRoutesBackground, RoutesViewerBackground)

protected:
    void OnFillBackground(UIGeometry::Arguments& arguments) override;
    float GetGridSize() override;

private:
    bool _onCorner = true, _onSide = true, _onCenter = true, _onWave = true, _onScatter = true, _onCompass = true,
         _onGrids = true, _onHighlight = true, _onGrunge = true;
    float _hilightSize = 1;
    float _hilightRatio = 1;
};

/// The sheet of an archipelago chart, whose grid passes through its middle.
class UnstableRoutesBackground : public RoutesViewerBackground {
    COMPONENT(UnstableRoutesBackground, RoutesViewerBackground)

public:
    void SetCompass(bool on);

protected:
    Vector2 GridOffset() const override { return _gridOffset; }
    void OnFillBackground(UIGeometry::Arguments& arguments) override;
    float GetGridSize() override;

private:
    Vector2 _gridOffset;
    bool _onCorner = true, _onSide = true, _onCenter = true, _onWave = true, _onScatter = true, _onCompass = true,
         _onGrids = true, _onHighlight = true, _onGrunge = true;
    float _gridCount = 6;
};

} // namespace Tarvish
