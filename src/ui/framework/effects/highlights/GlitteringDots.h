// Bright dots that run round a closed outline, to draw the eye to something that is ready.
#pragma once

#include "ui/framework/effects/highlights/OutlineTrack.h"
#include "ui/framework/effects/sprites/CustomFillSprite.h"

namespace Tarvish {

/// Each dot is the sprite, as long as the widget is wide and as thick as it is high, bent along the outline; or, with a
/// fixed sprite size, an upright copy of it. They start by themselves when the widget is enabled.
class GlitteringDots : public CustomFillSprite {
    COMPONENT(GlitteringDots, CustomFillSprite)

public:
    struct DotPosition {
        /// The segment from that point to the next, and how far along it.
        int Index = 0;
        float Ratio = 0;

        FIELDS(Index, Ratio)
    };

    /// Clockwise, in the widget's space. Call Initialize after changing them.
    std::vector<Vector3> Points;
    /// Where each dot starts.
    std::vector<DotPosition> InitPos;

    /// A duration of 0 lasts until Hide. Nothing happens while they show already, or to an outline without length.
    void Show(float duration = 0, float delay = 0);
    /// With the template's duration and delay.
    void Play() { Show(_duration, _delay); }
    void Hide();
    bool IsShow() const { return _isShow; }
    /// Builds the track again, and puts the dots at their starts.
    void Initialize();

    static Vector3 GetCenter(std::span<const Vector3> points);
    static float GetTotalLength(std::span<const Vector3> points);
    /// The share of the outline's length up to there.
    static float ToRatio(DotPosition position, std::span<const Vector3> points);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    float DotAlpha() const;
    Vector2 PointAt(float ratio) const;
    void DrawOnTrack(float ratio, Color color, UIGeometry::Arguments& arguments) const;

    bool _fixedSpriteSize = false;
    float _duration = 0;
    float _delay = 0;
    /// Units a second.
    float _speed = 100;
    float _fadeDuration = 0.3f;

    bool _isShow = false;
    double _enableAt = 0;
    std::optional<double> _hideAt;
    float _totalLength = 0;
    OutlineTrack _track;
    /// As shares of the outline's length.
    std::vector<float> _dotPositions;
};

} // namespace Tarvish
