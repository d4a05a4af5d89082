// Draws a value that changes over server time: its bar, that of its maximum, trails behind a fall, arrows for its
// speed, its numbers, and for large creatures a bar that refills in phases. Every part but the background is optional.
#pragma once

#include "core/values/Gauge.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

class HyperGaugeViewer : public Component {
    COMPONENT(HyperGaugeViewer, Component)

public:
    /// Makes the label's numbers; without it they are rounded down.
    std::function<int(float)> ToIntFunction;

    /// With `smooth` the bars glide from what they show. `lifeGaugeRatio` holds the fractions at which phases begin.
    void Set(const Gauge& gauge, bool smooth = false, float gaugeScale = 1, std::vector<float> lifeGaugeRatio = {});
    /// The trails jump to their bars, as for a new target.
    void RemoveTrail();
    /// Fills stacked bars, the base first, as equal segments of one value.
    void SetGaugeRatio(UISprite* base, std::span<UISprite* const> extras, float current, float max) const;

    /// Makes `nodes` run from their present value to where the gauge will be after that time, and then follow it.
    static void SetSmooth(std::vector<GaugeNode>& nodes, const Gauge* gauge, float smoothTime);
    static void InsertGaugeNode(std::vector<GaugeNode>& nodes, GaugeNode node);

private:
    void OnAwake() override;
    void OnUpdate() override;

    void ShowPlain(float value);
    void ShowPhases(float value);
    void ShowNumbers(float value);
    std::optional<Color> LabelColorAt(float ratio) const;
    void ShowSpeed(float velocity);

    void SetGaugeSpriteRatio(UISprite* sprite, float ratio) const;
    float GetGaugeRatio(const UISprite& sprite) const;
    void AdvanceTrail(const UISprite& bar, UISprite* trail, float& trailRatio) const;

    /// Its width is that of a full bar.
    Link<UISprite> _background;
    Ref<UISprite> _mainUpper;
    Ref<UISprite> _mainTrailSprite;
    Ref<UISprite> _subUpper;
    Ref<UISprite> _subTrailSprite;
    Ref<UILabel> _label;
    Ref<UILabel> _labelMax;
    /// The first colour whose ratio the value does not exceed; one more colour serves above them all.
    std::vector<Color> _labelColors;
    std::vector<float> _labelColorRatios;
    std::vector<Link<UISprite>> _velocityArrows;
    /// The speed, a second, above which each arrow shows.
    std::vector<float> _velocityPoints;
    float _smoothPeriod = 0;
    Ref<UISprite> _extraGauge;
    Ref<UISprite> _extraGaugeTrail;
    Ref<UISprite> _extraGaugeBackground;
    std::vector<Color> _extraGaugeColors;
    std::vector<Color> _extraGaugeTrailColors;
    Ref<UILabel> _phaseLabel;

    std::vector<GaugeNode> _current;
    std::vector<GaugeNode> _max;
    float _realMax = 0;
    float _gaugeScale = 1;
    std::vector<float> _lifeGaugeRatio;
    std::optional<glm::ivec2> _shownNumbers;
    std::optional<int> _lastLifeGaugePhase;
    float _mainTrailRatio = 0;
    float _extraTrailRatio = 0;
    float _subTrailRatio = 0;
};

} // namespace Tarvish
