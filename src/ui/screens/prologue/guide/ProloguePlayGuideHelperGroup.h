// Points the prologue's player where to go and what to touch: an arrow that marks a place in the world (at the edge of
// the screen while the place is off it), and on phones an animated hand over what the guide mask asks to touch, or
// over the arrow's place once it is in view.
#pragma once

#include "engine/math/Vector.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/widgets/Box2.h"

#include <optional>

namespace Tarvish {

class UISprite;
class UIWidget;

/// Where a pointing hand goes: on an interface element, or at a place in the world.
class PrologueClickTargetLocator {
public:
    PrologueClickTargetLocator(Node* targetTransform, Vector3 worldPos);

    /// In the interface root's units.
    Vector3 GetTesselPosition() const;
    Vector3 GetOffset() const { return {}; }
    bool IsVisible() const;

private:
    Vector3 _worldPos;
    Ref<Node> _targetTransform;
    Ref<UIWidget> _widget;
};

/// Marks a world position: on it while it is in view, else at the screen's edge with an arrow towards it.
class PrologueArrowTargetWidget : public Component {
    COMPONENT(PrologueArrowTargetWidget, Component)
public:
    /// Beyond this the arrow points as if the place were this far off.
    static constexpr float FarthestTarget = 3200;

    void SetTarget(Vector3 position);
    void ClearTarget();
    bool IsEnabled() const { return _targetPos != Vector3(0.0f); }
    /// Hiding forgets the target; false when it did.
    bool ShowTargetIfEnabled(bool visible);
    /// Forgets a target that is in view; false when it did.
    bool FinishTargetIf();
    bool WithinScreen() const { return _withinScreen; }
    Vector3 Target() const { return _targetPos; }

    /// The arrow's place on a screen of that size, in pixels, and its turn, for a target at that screen point.
    struct Placement {
        Vector2 Position;
        float Rotation = 0;
        bool WithinScreen = false;
        /// The arrow shows, turned towards the place, while the marker stands away from it.
        bool Pointing = false;
    };
    static Placement Place(Vector2 screenPoint, Vector2 screenSize, float margin);
    /// A marker or edge arrow that would stand on the box (the task list at the top right, which it would hide
    /// behind) moves to the nearer of the box's left and lower sides, that far from it, and points at the place.
    static Placement KeepClear(Placement placed, const Box2& box, float clearance);

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    float _arrowScreenMargin = 100;
    Link<Node> _arrowSprite;
    Vector3 _targetPos{0.0f};
    bool _withinScreen = false;
};

class ProloguePlayGuideHelperGroup : public UIBase {
    COMPONENT(ProloguePlayGuideHelperGroup, UIBase)
public:
    void SetTarget(Vector3 position);
    void ClearTarget();
    bool FinishTargetIf();
    bool ShowTargetIfEnabled(bool visible);
    void EnableClickTarget(PrologueClickTargetLocator locator);
    void DisableClickTarget();
    PrologueArrowTargetWidget& Arrow() { return *_arrowTarget; }
    bool IsHandShown() const;

private:
    void OnLateUpdate() override;
    void ProcessClickTarget(const std::optional<PrologueClickTargetLocator>& locator);

    Link<PrologueArrowTargetWidget> _arrowTarget;
    Link<Node> _clickTarget;
    Link<UISprite> _handSprite;
    std::optional<PrologueClickTargetLocator> _clickTargetLocator;
    std::optional<PrologueClickTargetLocator> _arrowTargetLocator;
    float _clickTargetPrevScale = 1;
};

} // namespace Tarvish
