/*
 * Places the one waiting ring over whatever it was last attached to and keeps it there. Each
 * attach method stores its target and calls Show, which sets layer, depth and mode and moves the
 * ring at once. From then on the late update asks FollowedPosition for the place, and hides the
 * ring when there is none.
 */
#include "ui/framework/popups/LoadingRingWidget.h"

#include "ui/framework/screens/UIManager.h"

#include "ui/framework/popups/PopupGroup.h"

#include "logic/interaction/InteractionSystem.h"

#include "core/scene/LayerHelper.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(LoadingRingWidget, _widget, _tweenAlpha, _panel);

LoadingRingWidget* LoadingRingWidget::Shared() {
    const PopupGroup* popups = UIManager::Popup();
    return popups ? popups->LoadingRing() : nullptr;
}

void LoadingRingWidget::Init() {
    // Only the first call hides the ring, so a later one does not take it from its present target.
    if (!std::exchange(_initialized, true)) Hide();
}

void LoadingRingWidget::AttachToWidget(Node* parent, Vector3 offset) {
    if (!parent) return Hide();
    // Stored before Show, which already reads it through Follow.
    _parentWidget = parent;
    // A widget that was only just made has yet to take on the layer of its panel.
    const auto* panel = parent->GetInParents<UIPanel>();
    const int layer = (panel ? panel->GetNode() : parent)->Layer;
    // One above the panel of the widget: in a panel of depth 7000 the ring gets 7001. Without a
    // panel, or outside the interface layers, it gets MinDepth.
    Show(Mode::UIWidget, offset, layer, panel && LayerHelper::IsUILayer(layer) ? panel->GetDepth() + 1 : MinDepth);
}

void LoadingRingWidget::AttachToWidget(const Node* target, Node* parent, Vector3 offset) {
    const Node& space = *_panel->GetNode();
    // Adds the way from parent to target, in the panel's space: with the target at x 120 and the
    // parent at 100, the offset grows by 20.
    if (target && parent) offset += space.ToLocal(target->Position()) - space.ToLocal(parent->Position());
    AttachToWidget(parent, offset);
}

void LoadingRingWidget::DetachFromWidget(const Node* parent) {
    // The other attachments leave _parentWidget as it was, so the node alone does not prove that
    // the ring still follows it.
    if (_mode == Mode::UIWidget && _parentWidget.Get() == parent) Hide();
}

void LoadingRingWidget::AttachToInteractionTarget(Vector3 offset) {
    Show(Mode::InteractionTarget, offset, LayerHelper::UILayer(), MinDepth);
}

void LoadingRingWidget::AttachToClientPosition(Vector3 position, Vector3 offset) {
    _worldPosition = position;
    Show(Mode::ClientPosition, offset, LayerHelper::UILayer(), MinDepth);
}

void LoadingRingWidget::Show(Mode mode, Vector3 offset, int layer, int depth) {
    _panel->GetNode()->SetLayerRecursively(layer);
    _panel->SetDepth(depth);
    // Only a hidden ring fades in; one that already shows moves to its new target without starting
    // over.
    if (!GetNode()->IsActiveSelf()) {
        GetNode()->SetActive(true);
        _widget->SetAlpha(0);
        _tweenAlpha->SetFactor(0);
        _tweenAlpha->PlayForward();
    }
    _mode = mode;
    _offset = offset;
    // Moves the ring now, so that it does not wait at its former place for the late update.
    Follow();
}

void LoadingRingWidget::Hide() {
    GetNode()->SetActive(false);
    _mode = Mode::Hide;
    _parentWidget = nullptr;
}

void LoadingRingWidget::ShowInstantly() {
    _tweenAlpha->SetEnabled(false);
    _widget->SetAlpha(1);
}

std::optional<Vector3> LoadingRingWidget::FollowedPosition() const {
    switch (_mode) {
    case Mode::UIWidget:
        // An inactive widget counts as gone, so the ring hides with it and must be attached again.
        if (!_parentWidget || !_parentWidget->IsActive()) break;
        return _panel->GetNode()->ToLocal(_parentWidget->Position());
    case Mode::InteractionTarget:
        if (!InteractionSystem::HasInstance() || !InteractionSystem::Instance()->Target()) break;
        return MainCamera::WorldToTesselPos(InteractionSystem::Instance()->Target()->Position());
    case Mode::ClientPosition: return MainCamera::WorldToTesselPos(_worldPosition);
    case Mode::Hide: break;
    }
    return std::nullopt;
}

bool LoadingRingWidget::Follow() {
    const std::optional<Vector3> position = FollowedPosition();
    if (position) GetNode()->SetLocalPosition(*position + _offset);
    return position.has_value();
}

void LoadingRingWidget::OnLateUpdate() {
    if (!Follow()) Hide();
}

} // namespace Tarvish
