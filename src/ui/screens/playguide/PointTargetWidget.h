// A marker of a place in the world: an icon and the metres to it, or, while the place is off screen, an arrow at the
// screen's edge turned towards it.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/Box2.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenPosition;
class TweenScale;
class TweenerPlayer;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;

class PointTargetWidget : public Component {
    COMPONENT(PointTargetWidget, Component)

public:
    struct Arguments {
        /// Where in the world, unless it follows a node.
        std::optional<Vector3> Position;
        Ref<Node> Target;
        std::string Icon;
        std::optional<int> IconSize;
        /// White when none.
        std::optional<Color> IconColor;
        /// Of the rim, the arrows and the shadow; white when none.
        std::optional<Color> BorderColor;
        bool ShowBg = false;
        /// The season whose small icon the marker wears; none for no icon.
        std::string Season;
        /// Shown only at the edge, while the place is off screen.
        bool HideInScreen = false;
    };

    void SetTarget(std::string key, Arguments arguments);
    const std::string& Key() const { return _key; }
    void Clear();
    /// False when the marker should go: no place to point at, or no edge to put it on.
    bool Tick();
    /// Where an off-screen marker stands for a target in this direction (degrees, counter-clockwise from the right),
    /// in the space of the interface's root: inside the border of what the HUD leaves free.
    static std::optional<Vector2> EdgePoint(float degrees);
    /// That point, or the nearest one on the way in to the screen's middle where a marker stands clear of the panels.
    static Vector2 ClearOfPanels(Vector2 point, const std::vector<Box2>& panels);
    /// Whether the last tick put it at the screen's edge, for a place off the screen.
    bool AtEdge() const { return _edgeAngle.has_value(); }
    /// Whether the last tick left it showing.
    bool Shown() const { return _shown; }
    /// Where its round and, at the edge, its metres lie, in its parent's space.
    Box2 Footprint() const;
    /// At the edge, moves it along the edge the nearest way until it stands clear of those, so that markers for
    /// places in nearly one direction do not hide each other's round and metres. Its arrow still points at its place.
    void KeepClearOf(const std::vector<Box2>& taken);
    void Select(bool selected);
    /// A bar of what is left, red with a warning.
    void UpdateGauge(float value, bool warning);
    void SetDepth(int depth);
    void UpdateDepth();
    void PlayMakeEffect();
    void PlayAllTweens();
    void StopAllTweens();
    /// The whole metres last shown.
    int LastDistance() const { return _lastDistance; }
    /// Where it points now, if anywhere.
    std::optional<Vector3> Place() const { return TryGetPosition(); }

private:
    std::optional<Vector3> TryGetPosition() const;
    void UpdateDistance(int metres);
    void UpdateSprite(bool withinScreen, float angle);
    void PlaceGauge(bool metresBelow);
    void ApplyBorderColor(Color color);

    Link<UIPanel> _panel;
    Link<UIWidget> _portraitWidget;
    Link<UISprite> _portrait;
    Ref<UISprite> _seasonSprite;
    Link<UISprite> _border;
    Ref<UISprite> _bgSprite;
    Link<Node> _distanceBg;
    Link<UILabel> _distanceLabel;
    Link<Node> _direction;
    Ref<UISprite> _directionSprite;
    Link<Node> _underArrow;
    Ref<UISprite> _underArrowSprite;
    Ref<UISprite> _shadowSprite;
    Ref<TweenPosition> _portraitTween;
    Ref<TweenScale> _shadowTween;
    Ref<TweenerPlayer> _tweenerPlayer;
    Ref<UISprite> _gauge;
    Ref<Node> _warning;
    float _moveGuideDistance = 37;

    std::string _key;
    std::optional<Arguments> _arguments;
    int _lastDistance = 0;
    int _depth = 0;
    /// The portrait's size in the template, which a marker without a size of its own takes.
    int _defaultIconSize = 0;
    bool _selected = false;
    bool _playingTweens = false;
    bool _shown = false;
    /// The direction of its place, while it stands at the edge.
    std::optional<float> _edgeAngle;
    /// Where the template hangs the bar of what is left, under the round.
    std::optional<float> _gaugeRestY;
    Color _defaultBorderColor = Colors::White;
};

} // namespace Tarvish
