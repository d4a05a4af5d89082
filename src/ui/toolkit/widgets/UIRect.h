// The base of widgets and panels: a rectangle in its node's space whose sides can be anchored, and that can fade.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/AnchorPoint.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/RectPlacement.h"

#include <array>
#include <optional>

namespace Tarvish {

class Camera;
class UIRoot;

/// When anchors are applied. With OnChange, which template shorthands use, that is whenever the places they point at
/// have moved; in between, code and tweens are free to move the rect.
ENUM(AnchorUpdate, OnEnable, OnUpdate, OnStart, OnChange);

class UIRect : public Component {
    COMPONENT(UIRect, Component)

public:
    AnchorPoint LeftAnchor{.Relative = 0};
    AnchorPoint RightAnchor{.Relative = 1};
    AnchorPoint BottomAnchor{.Relative = 0};
    AnchorPoint TopAnchor{.Relative = 1};
    AnchorUpdate UpdateAnchorsOn = AnchorUpdate::OnEnable;

    /// The rectangle in the node's own space.
    virtual Box2 LocalBox() const = 0;
    /// Takes a rectangle by its bottom-left corner in the parent's space, and keeps it through the anchors.
    virtual void SetRect(float x, float y, float width, float height) = 0;
    float GetWidth() const { return LocalBox().Size().x; }
    float GetHeight() const { return LocalBox().Size().y; }
    Vector2 GetSize() const { return LocalBox().Size(); }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    /// The middles of the left, top, right and bottom edges, in that node's space or the world's.
    std::array<Vector3, 4> GetSides(const Node* relativeTo) const;
    /// The box around the rectangle in that node's space or the world's.
    Box2 BoxIn(const Node* space) const;

    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// A second factor on the alpha, so that showing and hiding leaves the authored alpha alone.
    float GetVisibleRatio() const { return _visibleRatio; }
    void SetVisibleRatio(float ratio);
    bool GetVisible() const;
    void SetVisible(bool visible) { SetVisibleRatio(visible ? 1 : 0); }
    /// Alpha times visible ratio, of this rect and of all above it.
    float CalculateFinalAlpha() const;
    /// Asks for the geometry to be made again.
    virtual void Invalidate(bool includeChildren);

    /// The nearest rect among the node's ancestors.
    UIRect* ParentRect() const;
    UIRoot* Root() const;
    Camera* AnchorCamera() const;
    /// Looks the parent rect and the panel up again. Moving the node, or one above it, does that by itself.
    virtual void ParentHasChanged();

    virtual bool CanBeAnchored() const { return true; }
    bool IsAnchored() const;
    bool IsFullyAnchored() const;
    virtual bool IsAnchoredHorizontally() const { return LeftAnchor.HasTarget() || RightAnchor.HasTarget(); }
    virtual bool IsAnchoredVertically() const { return BottomAnchor.HasTarget() || TopAnchor.HasTarget(); }

    /// Ties all four sides to the node, at the places they already name; null frees them.
    void SetAnchor(Node* target);
    /// Stretches over the node, each side moved by its offset (to the right, upwards).
    void SetAnchor(Node* target, int left, int bottom, int right, int top);
    /// Ties the sides to those fractions of the node.
    void SetAnchor(Node* target, float left, float bottom, float right, float top);
    void SetAnchor(Node* target, float left, int leftOffset, float bottom, int bottomOffset, float right,
                   int rightOffset, float top, int topOffset);
    /// A rectangle given from the parent's top-left corner, y downwards.
    void SetScreenRect(int left, int top, int width, int height);
    /// Applies the anchors now, those of their targets first.
    void UpdateAnchors();
    /// Has them applied before the rect is next measured or drawn; call it after changing an anchor point.
    void ResetAnchors() {
        _anchorsPending = true;
        OutdateLayouts();
    }
    void ResetAndUpdateAnchors() { UpdateAnchors(); }
    /// Applies the anchors if that is due. Measuring the rect does it; reading its node's position does not.
    void Settle() const {
        if (_anchorsPending || (_followedVersion != _layoutVersion && UpdateAnchorsOn == AnchorUpdate::OnChange))
            const_cast<UIRect*>(this)->FollowAnchors();
    }
    /// Says that some rect has changed its size, so that those which follow their anchors look again when measured.
    static void OutdateLayouts() { ++_layoutVersion; }
    /// As authored, without applying anything.
    virtual RectPlacement GetPlacement() const;
    virtual void SetPlacement(const RectPlacement& placement);

protected:
    /// Where the anchors lie in the parent's space: left, bottom, right, top. A free side has no value.
    using AnchorPlaces = std::array<std::optional<float>, 4>;

    // A subclass that overrides one of the engine's hooks calls its base's too.
    void OnEnable() override;
    void OnStart() override;
    void OnParentChanged() override { ParentHasChanged(); }

    virtual void OnAnchor(const AnchorPlaces& places) = 0;
    /// What a child anchored to its parent holds on to.
    virtual Box2 BoxForChildren() const { return LocalBox(); }

    /// Applies the anchors if they are pending or their mode asks for it; at most once a layout version.
    void FollowAnchors();
    /// `current`, in the parent's space, with its sides moved to their anchors.
    Box2 ApplyAnchors(Box2 current, const AnchorPlaces& places) const;
    /// Changes the anchors' offsets so that they hold that rectangle of the parent's space.
    void KeepAnchorsAt(const Box2& box);
    /// Whether the axis (0 is x) has an anchor that decides the size.
    bool IsStretched(int axis) const;
    bool IsPinned(int axis) const;
    /// Tells one walk over the rects from the next; within one, each final alpha is worked out once.
    static unsigned NextAlphaPass();
    float FinalAlphaIn(unsigned pass) const;

private:
    struct TargetCache {
        Ref<Node> Target;
        Ref<UIRect> Rect;
    };

    const AnchorPoint& AnchorAt(std::size_t side) const;
    AnchorPoint& AnchorAt(std::size_t side);
    AnchorPlaces FindAnchorPlaces();
    std::optional<Box2> FindTargetBox(std::size_t side);

    static inline unsigned _layoutVersion = 1;

    float _visibleRatio = 1;
    bool _anchorsPending = true;
    bool _isAnchoring = false;
    mutable bool _parentFound = false;
    unsigned _followedVersion = 0;
    mutable unsigned _alphaPass = 0;
    mutable float _finalAlpha = 1;
    mutable Ref<UIRect> _parent;
    AnchorPlaces _appliedPlaces;
    std::array<TargetCache, 4> _targets;
};

} // namespace Tarvish
