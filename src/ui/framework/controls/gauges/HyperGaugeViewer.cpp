/*
 * Turns lists of timed gauge nodes into bars, trails, numbers and arrows, sampled anew for the
 * current time on every update. Set stores the nodes of the value and of its maximum, blends them
 * with what is on show if asked, and draws at once. OnUpdate then samples both lists and hands the
 * results to the Show methods; while the value has no nodes it draws nothing. A trail reads its
 * bar's length back from the sprite, so the bar has to be set before its trail is advanced.
 */
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"

#include "core/maths/Maths.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(HyperGaugeViewer, _background, _mainUpper, _mainTrailSprite, _subUpper, _subTrailSprite, _label,
                 _labelMax, _labelColors, _labelColorRatios, _velocityArrows, _velocityPoints, _smoothPeriod,
                 _extraGauge, _extraGaugeTrail, _extraGaugeBackground, _extraGaugeColors, _extraGaugeTrailColors,
                 _phaseLabel);

namespace {

/// How long a trail takes to fall by the whole width.
constexpr float TrailSeconds = 5;

// A whole of 0 or less gives an empty bar instead of a division by zero.
float Share(float part, float whole) {
    return whole > 0 ? Maths::Clamp(part / whole, 0.0f, 1.0f) : 0;
}

// Needs at least one colour; OnUpdate checks that before it chooses the phases.
Color Cycled(const std::vector<Color>& colors, int index) {
    return colors[index % colors.size()];
}

} // namespace

// ShowSpeed pairs arrows and points by index, so sorted points light the arrows from the first one
// up.
void HyperGaugeViewer::OnAwake() {
    std::ranges::sort(_velocityPoints);
}

void HyperGaugeViewer::Set(const Gauge& gauge, bool smooth, float gaugeScale, std::vector<float> lifeGaugeRatio) {
    // With both lists empty, SetSmooth takes the new nodes as they are and the bars jump.
    if (!smooth || _smoothPeriod <= 0) {
        _current.clear();
        _max.clear();
    }
    SetSmooth(_current, gauge.IsNone() ? nullptr : &gauge, _smoothPeriod);
    SetSmooth(_max, gauge.MaxGauge(), _smoothPeriod);
    _realMax = gauge.RealMax();
    _gaugeScale = gaugeScale;
    _lifeGaugeRatio = std::move(lifeGaugeRatio);
    // ShowPhases stops counting at the first threshold that the value does not exceed, so they
    // must ascend.
    std::ranges::sort(_lifeGaugeRatio);

    UIExtension::Show(_mainUpper, !_current.empty());
    UIExtension::Show(_subUpper, !_current.empty());
    OnUpdate();
}

// At time 100 with a glide of 0.5 seconds, nodes from 100 up to but not including 100.5 go, the
// value on show is entered at 100 and the gauge's own value at 100.5; later nodes stay. A null
// gauge empties the list, and an empty list takes the gauge's nodes without a glide.
void HyperGaugeViewer::SetSmooth(std::vector<GaugeNode>& nodes, const Gauge* gauge, float smoothTime) {
    if (!gauge) return nodes.clear();
    const std::vector<GaugeNode> shown = std::exchange(nodes, gauge->Determination());
    if (shown.empty()) return;
    const double now = Gauge::CurrentTime();
    // A node of the new gauge within the glide would make the bar jump to it.
    std::erase_if(nodes, [&](const GaugeNode& node) { return node.Time >= now && node.Time < now + smoothTime; });
    InsertGaugeNode(nodes, {now, Gauge::CurrentValueAndVelocity(shown, now).Value});
    InsertGaugeNode(nodes, {now + smoothTime, gauge->Get(now + smoothTime)});
}

// Keeps the list in order of time; a node goes after others of the same time.
void HyperGaugeViewer::InsertGaugeNode(std::vector<GaugeNode>& nodes, GaugeNode node) {
    nodes.insert(std::ranges::upper_bound(nodes, node.Time, {}, &GaugeNode::Time), node);
}

void HyperGaugeViewer::OnUpdate() {
    if (_current.empty()) return;
    const double now = Gauge::CurrentTime();
    const Gauge::Sample value = Gauge::CurrentValueAndVelocity(_current, now);
    const Gauge::Sample max = Gauge::CurrentValueAndVelocity(_max, now);

    // ShowPhases uses these sprites without testing them and needs colours to cycle through, so if
    // one is missing the plain bar is drawn.
    const bool hasPhases = !_lifeGaugeRatio.empty() && _extraGauge && _extraGaugeBackground && _extraGaugeTrail &&
                           !_extraGaugeColors.empty() && !_extraGaugeTrailColors.empty();
    if (_mainUpper) hasPhases ? ShowPhases(value.Value) : ShowPlain(value.Value);
    if (_subUpper && !_max.empty()) {
        SetGaugeSpriteRatio(_subUpper, Share(max.Value, _realMax));
        AdvanceTrail(*_subUpper, _subTrailSprite, _subTrailRatio);
    }
    if (_label) ShowNumbers(value.Value);
    // Where the maximum has nodes, the arrows tell its speed and not the value's.
    ShowSpeed(_max.empty() ? value.Velocity : max.Velocity);
}

void HyperGaugeViewer::ShowPlain(float value) {
    SetGaugeSpriteRatio(_mainUpper, Share(value, _realMax));
    AdvanceTrail(*_mainUpper, _mainTrailSprite, _mainTrailRatio);
    SetGaugeSpriteRatio(_extraGauge, 0);
    SetGaugeSpriteRatio(_extraGaugeTrail, 0);
    if (_extraGaugeBackground) _extraGaugeBackground->SetAlpha(0);
    if (_phaseLabel) _phaseLabel->SetText("");
}

// The phase is one more than the number of thresholds exceeded. With a real maximum of 1000 and
// ratios 0.3 and 0.6, a value of 700 exceeds 300 and 600: the phase is 3, the main bar is full and
// the extra bar shows (700 - 600) / (1000 - 600), a quarter. Exactly 600 is still phase 2, with a
// full extra bar.
void HyperGaugeViewer::ShowPhases(float value) {
    const auto threshold = [&](int index) {
        return _realMax * (index < std::ssize(_lifeGaugeRatio) ? _lifeGaugeRatio[index] : 1);
    };
    int passed = 0;
    while (passed < std::ssize(_lifeGaugeRatio) && value > threshold(passed)) ++passed;

    const int phase = passed + 1;
    // After a fall to a lower phase the trail sinks from the full width; after a rise it starts at
    // 0 and AdvanceTrail lifts it to the bar.
    if (_lastLifeGaugePhase && phase != _lastLifeGaugePhase) _extraTrailRatio = phase < _lastLifeGaugePhase ? 1 : 0;
    _lastLifeGaugePhase = phase;
    if (_phaseLabel) _phaseLabel->SetText(Concat("x[size=20]", phase, "[/size]"));

    SetGaugeSpriteRatio(_mainUpper, Share(value, threshold(0)));
    if (passed == 0) {
        SetGaugeSpriteRatio(_extraGauge, 0);
        for (UISprite* part : {_extraGauge.Get(), _extraGaugeBackground.Get(), _extraGaugeTrail.Get()})
            part->SetColor(Colors::Clear);
        return AdvanceTrail(*_mainUpper, _mainTrailSprite, _mainTrailRatio);
    }
    const int layer = passed - 1;
    _extraGauge->SetColor(Cycled(_extraGaugeColors, layer));
    _extraGaugeTrail->SetColor(Cycled(_extraGaugeTrailColors, layer));
    // Behind the bar lies the colour of the layer below, which for the first layer is the main
    // bar's.
    _extraGaugeBackground->SetColor(layer > 0 ? Cycled(_extraGaugeColors, layer - 1) : _mainUpper->GetColor());
    SetGaugeSpriteRatio(_extraGauge, Share(value - threshold(layer), threshold(passed) - threshold(layer)));
    AdvanceTrail(*_extraGauge, _extraGaugeTrail, _extraTrailRatio);
}

void HyperGaugeViewer::ShowNumbers(float value) {
    const auto toInt = [&](float number) {
        return ToIntFunction ? ToIntFunction(number * _gaugeScale)
                             : ToolkitMath::Truncate(std::floor(number * _gaugeScale));
    };
    const glm::ivec2 numbers(toInt(value), toInt(_realMax));
    // The labels are rebuilt only when one of the whole numbers changes.
    if (std::exchange(_shownNumbers, numbers) == numbers) return;

    const auto color = LabelColorAt(Share(value, _realMax));
    const std::string current = color ? Concat(UIManager::ColorBBCode(*color), numbers.x, "[-]") : Concat(numbers.x);
    _label->SetText(_labelMax ? current : Concat(current, " [b7b7b7]/[-] ", numbers.y));
    if (_labelMax) _labelMax->SetText(Concat(" / ", numbers.y));
}

// With ratios 0.3 and 0.6 and three colours, 0.3 gives the first, 0.5 the second and 0.9 the
// third. With only two colours 0.9 gives none, and a clear colour also counts as none, so the
// number keeps the label's own colour.
std::optional<Color> HyperGaugeViewer::LabelColorAt(float ratio) const {
    const std::size_t count = std::min(_labelColors.size(), _labelColorRatios.size());
    std::size_t index = 0;
    while (index < count && _labelColorRatios[index] < ratio) ++index;
    if (index == _labelColors.size() || _labelColors[index] == Colors::Clear) return std::nullopt;
    return _labelColors[index];
}

// With points 1, 5 and 10, a velocity of -6 shows two arrows, turned upside down. The depths are
// counted from the first arrow and their order reverses with the direction; an arrow without a
// point stays hidden.
void HyperGaugeViewer::ShowSpeed(float velocity) {
    const bool falling = velocity < 0;
    for (std::size_t index = 0; index < _velocityArrows.size(); ++index) {
        UISprite& arrow = *_velocityArrows[index];
        arrow.SetAlpha(index < _velocityPoints.size() && _velocityPoints[index] < std::abs(velocity) ? 1 : 0);
        if (index > 0) arrow.SetDepth(_velocityArrows[index - 1]->GetDepth() + (falling ? 1 : -1));
        const Quaternion turn = FromEuler({0, 0, falling ? 180 : 0});
        if (arrow.GetNode()->LocalRotation() != turn) arrow.GetNode()->SetLocalRotation(turn);
    }
}

// A sprite that is not filled is sized in whole pixels: on a background 200 wide, 0.004 comes to
// 0.8, which is cut to 0 and hides it. Its old width then remains.
void HyperGaugeViewer::SetGaugeSpriteRatio(UISprite* sprite, float ratio) const {
    if (!sprite) return;
    if (sprite->GetSpriteType() == Sprites::Type::Filled) return sprite->SetFillAmount(ratio);
    const int width = static_cast<int>(_background->Width() * ratio);
    sprite->SetAlpha(width < 1 ? 0 : 1);
    if (width >= 1) sprite->SetWidth(width);
}

float HyperGaugeViewer::GetGaugeRatio(const UISprite& sprite) const {
    const bool filled = sprite.GetSpriteType() == Sprites::Type::Filled;
    // A hidden bar still has its last width, so its alpha tells that it is empty.
    if (!filled && sprite.GetAlpha() == 0) return 0;
    return std::floor(sprite.GetWidth() * (filled ? sprite.GetFillAmount() : 1)) / _background->GetWidth();
}

// A trail never lies below its bar: it rises with it at once and falls by a fifth of the width a
// second, so from 1 to a bar at 0.4 it takes 3 seconds.
void HyperGaugeViewer::AdvanceTrail(const UISprite& bar, UISprite* trail, float& trailRatio) const {
    trailRatio = std::max(GetGaugeRatio(bar), trailRatio - Time::Delta() / TrailSeconds);
    SetGaugeSpriteRatio(trail, trailRatio);
}

void HyperGaugeViewer::RemoveTrail() {
    // Trails rise to their bars at once.
    _mainTrailRatio = _extraTrailRatio = _subTrailRatio = 0;
    // With no last phase, the next draw does not count as a change of phase and leaves the trail
    // at its bar.
    _lastLifeGaugePhase.reset();
}

// With two extras, 50 of 100 makes 1.5 segments: the base is full, the first extra half full and
// the second empty.
void HyperGaugeViewer::SetGaugeRatio(UISprite* base, std::span<UISprite* const> extras, float current,
                                     float max) const {
    const float segments = Share(current, max) * (extras.size() + 1);
    SetGaugeSpriteRatio(base, Clamp01(segments));
    for (std::size_t index = 0; index < extras.size(); ++index)
        SetGaugeSpriteRatio(extras[index], Clamp01(segments - (index + 1)));
}

} // namespace Tarvish
