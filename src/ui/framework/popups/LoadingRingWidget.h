// The one waiting ring. It follows a widget, the interaction target or a place in the world, and hides when that goes.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class TweenAlpha;
class UIPanel;
class UIWidget;

/// An attachment takes the ring from wherever it was. Offsets are in the interface's units.
class LoadingRingWidget : public Component {
    COMPONENT(LoadingRingWidget, Component)

public:
    NESTED_ENUM(Mode, Hide, UIWidget, InteractionTarget, ClientPosition);

    /// The panel depth over the world.
    static constexpr int MinDepth = 1;

    /// The popup holder's ring; null without one.
    static LoadingRingWidget* Shared();

    void Init();
    Mode AttachMode() const { return _mode; }

    void AttachToWidget(Node* parent, Vector3 offset = {});
    /// Sits over `target`, but follows `parent`.
    void AttachToWidget(const Node* target, Node* parent, Vector3 offset = {});
    /// Hides the ring only if it follows that very node.
    void DetachFromWidget(const Node* parent);
    void AttachToInteractionTarget(Vector3 offset = {});
    void AttachToClientPosition(Vector3 position, Vector3 offset = {});
    void Hide();
    /// After an attachment: skips the fade.
    void ShowInstantly();

private:
    void OnLateUpdate() override;

    void Show(Mode mode, Vector3 offset, int layer, int depth);
    /// In the panel's space; none when what the ring follows has gone.
    std::optional<Vector3> FollowedPosition() const;
    bool Follow();

    Link<UIWidget> _widget;
    Link<TweenAlpha> _tweenAlpha;
    Link<UIPanel> _panel;

    Mode _mode = Mode::Hide;
    Ref<Node> _parentWidget;
    Vector3 _worldPosition{};
    Vector3 _offset{};
    bool _initialized = false;
};

} // namespace Tarvish
